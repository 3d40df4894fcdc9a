#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

namespace zelvano {

// Returns path's file name up to its first ".", its first character unchanged and every later letter
// lowered: "C:\x\ZAHLEN.EXE" gives "Zahlen", "my.tool.exe" gives "my".
[[nodiscard]] std::wstring TitleFromFileName(std::wstring_view path);

// Returns the title of the running program: TitleFromFileName of its executable's path.
[[nodiscard]] std::wstring ApplicationTitle();

} // namespace zelvano
