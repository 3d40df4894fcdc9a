#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

namespace zelvano {

// Returns text (UTF-8) with its letters lowered as Windows lowers them (CharLowerBuffW), everything else as
// it is. Does not fail.
[[nodiscard]] std::string LowerCase(std::string_view text);

// Returns the application title of an executable's path (UTF-16; folders, if any, after "\" or "/"): the
// shared title rule on its file name, with LowerCase. "C:\x\ZAHLEN.EXE" gives "Zahlen". Does not fail.
[[nodiscard]] std::string TitleFromPath(std::wstring_view path);

// Returns the running program's title: TitleFromPath of its executable's path.
[[nodiscard]] std::string ApplicationTitle();

} // namespace zelvano
