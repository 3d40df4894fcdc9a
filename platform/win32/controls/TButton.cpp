// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/TButton.h"

#include <commctrl.h>

#include "platform/common/ExceptionBoundary.h"
#include "platform/win32/errorbox/ErrorBox.h"

namespace zelvano {

namespace {

bool IsDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

TButton::TButton(HWND parent, const ControlLayout& layout, int id)
    : TControl(parent, layout, id, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0)
{
    SetWindowSubclass(Handle(), &TButton::KeyProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

TButton::~TButton()
{
    RemoveWindowSubclass(Handle(), &TButton::KeyProc, 0);
}

void TButton::Click()
{
    if (const auto message = RunGuarded([this] {
            if (OnClick) {
                OnClick(this);
            }
        })) {
        ShowErrorBox(Handle(), *message);
    }
}

// The dialog keys would make Enter the default button's and move the arrows through the labels too; the
// button takes both itself.
LRESULT CALLBACK TButton::KeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                  DWORD_PTR data)
{
    switch (message) {
    case WM_GETDLGCODE:
        if (lParam != 0 && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
            (wParam == VK_RETURN || wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_UP ||
             wParam == VK_DOWN)) {
            return DefSubclassProc(window, message, wParam, lParam) | DLGC_WANTMESSAGE;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            if (!IsDown(VK_SHIFT) && !IsDown(VK_CONTROL) && !IsDown(VK_MENU)) {
                reinterpret_cast<TButton*>(data)->Click();
            }
            return 0;
        }
        if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_UP || wParam == VK_DOWN) {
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
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace zelvano
