#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>

class QWidget;

namespace zelvano {

// Sets title as the window's icon name, on X11 WM_ICON_NAME too (Qt leaves it unset), making a native window:
// the name that X11 window managers give a window while it is minimized (openbox's iconify list, the icon
// boxes of older ones), and that some task bars show instead of the caption. Task bars that show the caption
// (tint2, for one) and Wayland shells, which know no icon name, show the caption. Does not fail.
void SetTaskBarTitle(QWidget& window, const QString& title);

} // namespace zelvano
