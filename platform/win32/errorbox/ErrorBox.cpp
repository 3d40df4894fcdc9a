// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/errorbox/ErrorBox.h"

#include "platform/win32/text/Utf16.h"

namespace zelvano {

void ShowErrorBox(HWND owner, std::string_view message, std::string_view caption)
{
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, ToUtf16(message).c_str(), ToUtf16(caption).c_str(), MB_OK | MB_ICONERROR | modality);
}

} // namespace zelvano
