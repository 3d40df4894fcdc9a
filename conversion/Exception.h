#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <exception>
#include <string>
#include <utility>

namespace zelvano {

// The base of every error reported to the user: one finished, user-readable message and nothing else.
class Exception : public std::exception {
public:
    // Takes the finished message; it is kept byte for byte.
    explicit Exception(std::string message) noexcept
        : message_(std::move(message))
    {
    }

    // Returns the message in full, embedded NUL bytes included.
    [[nodiscard]] const std::string& Message() const noexcept { return message_; }

    // Returns the message as a C string; it ends at an embedded NUL, if any.
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace zelvano
