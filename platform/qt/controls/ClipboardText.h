#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QString>

namespace zelvano {

// Returns what a paste can use of the clipboard's (or selection's) text: the text up to and with its first
// line break, fetched once. Returns an empty text where nothing came, and where memory ran out fetching or
// cutting it: then the paste is refused with the error box once it has ended, where memory is left for one.
[[nodiscard]] QString ClipboardText(QClipboard::Mode mode);

} // namespace zelvano
