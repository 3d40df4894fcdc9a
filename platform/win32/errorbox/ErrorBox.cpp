// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/errorbox/ErrorBox.h"

#include "platform/win32/startup/ApplicationTitle.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

void ShowErrorBox(HWND from, std::string_view message)
{
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    }
    ReleaseCapture();
    HWND focus = GetFocus();
    HWND owner = GetAncestor(from, GA_ROOT);
    MessageBoxW(owner, ToUtf16(message).c_str(), ApplicationTitle().c_str(),
                MB_OK | MB_ICONERROR | MB_APPLMODAL);
    if (focus != nullptr && IsWindow(focus) && GetAncestor(focus, GA_ROOT) == GetActiveWindow()) {
        SetFocus(focus);
    }
}

} // namespace zelvano
