#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>
#include <optional>
#include <string>

namespace zelvano {

// Runs handler; returns nothing when it returns, else the error box's text for what it threw (UTF-8): an
// Exception's message byte for byte, another exception's what(), or "Unbekannter Fehler", each as
// WithFullStop makes it. Nothing it throws passes on.
[[nodiscard]] std::optional<std::string> RunGuarded(const std::function<void()>& handler) noexcept;

// Returns message with a full stop appended, unless it is empty or its last character's code is that of "."
// (46) or lower: "'abc' ist kein gültiger Integerwert" gets one, "Fertig." or "Ende:\n" stays as it is.
[[nodiscard]] std::string WithFullStop(std::string message);

} // namespace zelvano
