#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string_view>
#include <windows.h>

namespace zelvano {

// Shows message (UTF-8) in the system's message box with the error icon and OK, captioned with the
// application title and owned by from's window, which it disables meanwhile. A mouse capture is cancelled
// first; the focus goes back to the control that had it. Returns once the box is dismissed.
void ShowErrorBox(HWND from, std::string_view message);

} // namespace zelvano
