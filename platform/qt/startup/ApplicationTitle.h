#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

#include <QString>

namespace zelvano {

// Returns text (UTF-8) with its letters lowered as Qt lowers them (QString::toLower), everything else as it
// is. Does not fail.
[[nodiscard]] std::string LowerCase(std::string_view text);

// Returns the application title of an executable's path (folders, if any, after "/"): the shared title rule
// on its file name, with LowerCase. "/opt/v1.2/ZAHLEN.EXE" gives "Zahlen". Does not fail.
[[nodiscard]] std::string TitleFromPath(const QString& path);

// Returns the running program's title: TitleFromPath of its executable's path. Call it once Qt is up.
[[nodiscard]] std::string ApplicationTitle();

} // namespace zelvano
