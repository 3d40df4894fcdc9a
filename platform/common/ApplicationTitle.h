#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

namespace zelvano {

// Returns the application title of an executable's file name (UTF-8, without its folder): the name up to its
// first ".", its first character unchanged and the rest as lower returns it, lower being the platform's
// lowering of UTF-8 text. "ZAHLEN.EXE" gives "Zahlen", "my.tool.exe" "my", ".x" nothing. Does not fail.
[[nodiscard]] std::string TitleFromFileName(std::string_view fileName,
                                            std::string (*lower)(std::string_view));

} // namespace zelvano
