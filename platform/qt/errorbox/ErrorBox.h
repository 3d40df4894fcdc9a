#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>

namespace zelvano {

// Where the keyboard focus goes as the box opens: on OK, or on the box itself, where Enter and Escape still
// close it and Ctrl+C copies the whole message.
enum class ErrorBoxFocus { OnOk, OnBox };

// Shows the modal box in which the application reports an error: message as selectable plain text, left to
// right, under caption with the error icon and an OK button, modal, centred over the active window, scrolling
// where too tall for its screen, closable only; whole up to MessageText::kShownWholeUpTo characters, else in
// SpokenMessage's short form. A message beginning with an apostrophe quotes up to its last "' " (the
// engine's form, conversion/NumberText.cpp), shown isolated, its unseen characters named under it. Copying
// gives the message exactly, Ctrl+C on OK all of it; screen readers hear an alert with the spoken message.
// Returns once dismissed, the active window and focus back where they were. Does not fail.
void ShowErrorBox(const QString& caption, const QString& message, ErrorBoxFocus focus = ErrorBoxFocus::OnOk);

} // namespace zelvano
