#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string_view>
#include <windows.h>

namespace zelvano {

// Shows message (UTF-8) in a modal box of the system's dialog class under caption (UTF-8), laid out as the
// system's message box is: the system's error icon, the text in the message font, one OK button, which has
// the focus and is the default. The box lies on the work area of the owner's monitor, centred; the text
// wraps, at a word where it can, within 80 average characters, and scrolls where the work area is too low for
// it; screen readers read it as the system box's text. Enter, Escape, Alt+F4, the close button and Space on
// OK dismiss it; Ctrl+C copies the whole message. Owned by owner, which it disables meanwhile; with no owner,
// every window of the calling thread is disabled meanwhile. Returns once the box is dismissed, or at once
// where the system cannot show it.
void ShowErrorBox(HWND owner, std::string_view message, std::string_view caption);

} // namespace zelvano
