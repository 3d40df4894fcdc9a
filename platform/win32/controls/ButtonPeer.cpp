// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/ButtonPeer.h"

#include <commctrl.h>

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

ButtonPeer::ButtonPeer(HWND parent, const ControlLayout& layout, int id)
    : ControlPeer(parent, layout, id, L"BUTTON", BS_PUSHBUTTON, 0)
{
    // Only the button: under Wine, subclassing every control made the start some 15 % slower
    // (bench/windows/startup.sh).
    SetWindowSubclass(Handle(), &ButtonPeer::KeyProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

ButtonPeer::~ButtonPeer()
{
    RemoveWindowSubclass(Handle(), &ButtonPeer::KeyProc, 0);
}

void ButtonPeer::Notify(UINT code)
{
    if (code == BN_CLICKED) {
        CallHandler(control_.OnClick, control_);
    }
}

// The dialog keys would make Enter the default button's and move the arrows through the labels too; the
// button takes both itself, and tells its form when it gets the focus.
LRESULT CALLBACK ButtonPeer::KeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                     DWORD_PTR data) noexcept
{
    auto* button = reinterpret_cast<ButtonPeer*>(data);
    switch (message) {
    case WM_GETDLGCODE:
        if (lParam != 0 && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
            (wParam == VK_RETURN || IsArrow(wParam))) {
            return DefSubclassProc(window, message, wParam, lParam) | DLGC_WANTMESSAGE;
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
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_SETFOCUS),
                     reinterpret_cast<LPARAM>(window));
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace zelvano
