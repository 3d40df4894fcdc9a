// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/startup/ApplicationTitle.h"

#include <windows.h>

#include "platform/common/ApplicationTitle.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

std::string LowerCase(std::string_view text)
{
    std::wstring wide = ToUtf16(text);
    if (!wide.empty()) {
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    }
    return ToUtf8(wide);
}

std::string TitleFromPath(std::wstring_view path)
{
    const auto slash = path.find_last_of(L"\\/");
    const std::wstring_view fileName = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
    return TitleFromFileName(ToUtf8(fileName), &LowerCase);
}

std::string ApplicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return TitleFromPath(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace zelvano
