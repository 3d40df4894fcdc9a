// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/startup/ApplicationTitle.h"

#include <algorithm>
#include <windows.h>

namespace zelvano {

std::wstring TitleFromFileName(std::wstring_view path)
{
    const auto slash = path.find_last_of(L"\\/");
    std::wstring title(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
    title.resize(std::min(title.find(L'.'), title.size()));
    if (title.size() > 1) {
        CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
    }
    return title;
}

std::wstring ApplicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return TitleFromFileName(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace zelvano
