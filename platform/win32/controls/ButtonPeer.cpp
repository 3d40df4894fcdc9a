// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/ButtonPeer.h"

#include "platform/common/ExceptionBoundary.h"

namespace zelvano {

namespace {

bool IsDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

bool IsArrow(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

} // namespace

ButtonPeer::ButtonPeer(HWND parent, const ControlLayout& layout, int id, const ControlScale& scale)
    : ControlPeer(parent, layout, id, L"BUTTON", BS_PUSHBUTTON, 0, Scaled(layout, scale), scale.font)
{
    // Subclassed by its window procedure, the peer in the window's user data: SetWindowSubclass reads a
    // window property for every message, a request to Wine's server each (23 while the window opens).
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    buttonProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonPeer::KeyProc)));
}

ButtonPeer::~ButtonPeer()
{
    SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProc_));
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
}

void ButtonPeer::Notify(UINT code)
{
    if (code == BN_CLICKED) {
        CallHandler(control_.OnClick, control_);
    }
}

// The dialog keys would make Enter the default button's and move the arrows through the labels too; the
// button takes both itself, and tells its form when it gets the focus.
LRESULT CALLBACK ButtonPeer::KeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* button = reinterpret_cast<ButtonPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto base = [&] { return CallWindowProcW(button->buttonProc_, window, message, wParam, lParam); };
    switch (message) {
    case WM_GETDLGCODE:
        if (lParam != 0 && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
            (wParam == VK_RETURN || IsArrow(wParam))) {
            return base() | DLGC_WANTMESSAGE;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            if (!IsDown(VK_SHIFT) && !IsDown(VK_CONTROL) && !IsDown(VK_MENU)) {
                CallHandler(button->control_.OnClick, button->control_);
            }
            return 0;
        }
        if (IsArrow(wParam)) {
            const BOOL previous = wParam == VK_LEFT || wParam == VK_UP;
            SendMessageW(GetParent(window), WM_NEXTDLGCTL, static_cast<WPARAM>(previous), 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L'\r') {
            return 0;
        }
        break;
    case WM_SETFOCUS: {
        // BN_SETFOCUS, which BS_NOTIFY would send, told here: with BS_NOTIFY the second press of a double
        // click only reports BN_DOUBLECLICKED, and neither takes the focus nor clicks.
        const LRESULT result = base();
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_SETFOCUS),
                     reinterpret_cast<LPARAM>(window));
        return result;
    }
    default:
        break;
    }
    return base();
}

} // namespace zelvano
