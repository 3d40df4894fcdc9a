#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>
#include <optional>
#include <string>

#include "platform/controls/TObject.h"

namespace zelvano {

// Calls handler(&sender) if it is set: the one way the layer runs a handler of the program's, on either side.
// What it throws goes no further: ShowException shows its text (RunGuarded's), and the event's handling goes
// on once the box is dismissed. Does not throw.
void CallHandler(const TNotifyEvent& handler, TObject& sender) noexcept;

// Shows message (UTF-8) in the error box under the application's title, a mouse capture or popup ended first;
// returns once the box is dismissed. Each side of the layer defines it, in its controls/TApplication.cpp.
// Does not throw.
void ShowException(const std::string& message) noexcept;

// Runs handler; returns nothing when it returns, else the error box's text for what it threw (UTF-8): an
// Exception's message byte for byte, another exception's what(), or "Unbekannter Fehler", each as
// WithFullStop makes it. Nothing it throws passes on.
[[nodiscard]] std::optional<std::string> RunGuarded(const std::function<void()>& handler) noexcept;

// Returns message with a full stop appended, unless it is empty or its last character's code is that of "."
// (46) or lower: "'abc' ist kein gültiger Integerwert" gets one, "Fertig." or "Ende:\n" stays as it is.
[[nodiscard]] std::string WithFullStop(std::string message);

} // namespace zelvano
