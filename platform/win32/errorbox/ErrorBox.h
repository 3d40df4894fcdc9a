#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string_view>
#include <windows.h>

namespace zelvano {

// Shows message (UTF-8) in the system's message box with the error icon and OK, under caption (UTF-8), owned
// by owner, which it disables meanwhile; with no owner, every window of the calling thread is disabled
// meanwhile. Returns once the box is dismissed, or at once where the system cannot show it.
void ShowErrorBox(HWND owner, std::string_view message, std::string_view caption);

} // namespace zelvano
