// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace zelvano {
namespace {

[[noreturn]] void ThrowInvalidInteger(std::string_view text)
{
    // Built by appending, never by formatting, so "%" in the text stays literal.
    // The Linux error box relies on this form: it quotes up to the last "' ", so none may follow the text.
    static constexpr std::string_view kSuffix = "' ist kein gültiger Integerwert";
    std::string message;
    message.reserve(1 + text.size() + kSuffix.size());
    message += '\'';
    message += text;
    message += kSuffix;
    throw EConvertError(std::move(message));
}

// Accumulates decimal digits; false for no digit, a non-digit or overflow,
// leaving magnitude as it was.
bool ReadDecimal(const char* p, const char* end, std::uint32_t& magnitude)
{
    if (p == end)
        return false;
    std::uint32_t value = 0;
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        // 214748364 * 10 + 9 still fits in 32 bits and already passes every
        // signed 32-bit magnitude, so a larger one cannot take another digit.
        if (value > 0x0CCCCCCCU)
            return false;
        value = value * 10 + static_cast<std::uint32_t>(*p - '0');
    }
    magnitude = value;
    return true;
}

// Returns the value of a hexadecimal digit of either case, or 16 for any
// other character.
std::uint32_t HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    return 16;
}

// Accumulates hexadecimal digits; false for no digit, a non-digit or
// overflow, leaving pattern as it was.
bool ReadHex(const char* p, const char* end, std::uint32_t& pattern)
{
    if (p == end)
        return false;
    std::uint32_t value = 0;
    for (; p != end; ++p) {
        const std::uint32_t digit = HexDigitValue(*p);
        if (digit > 15)
            return false;
        // Above 0x0FFFFFFF the top digit is taken, so another one would
        // shift bits out of 32.
        if (value > 0x0FFFFFFFU)
            return false;
        value = value * 16 + digit;
    }
    pattern = value;
    return true;
}

} // namespace

std::int32_t ParseIntegerText(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ')
        ++p;

    std::uint32_t bits = 0;
    if (p != end && (*p == '-' || *p == '+')) {
        const bool negative = *p == '-';
        std::uint32_t magnitude = 0;
        if (!ReadDecimal(p + 1, end, magnitude) || magnitude > (negative ? 0x80000000U : 0x7FFFFFFFU))
            ThrowInvalidInteger(text);
        bits = negative ? 0U - magnitude : magnitude;
    } else if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        if (!ReadHex(p + 1, end, bits))
            ThrowInvalidInteger(text);
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        if (!ReadHex(p + 2, end, bits))
            ThrowInvalidInteger(text);
    } else {
        if (!ReadDecimal(p, end, bits) || bits > 0x7FFFFFFFU)
            ThrowInvalidInteger(text);
    }
    // Two's complement: the pattern read as signed is exactly the value.
    return static_cast<std::int32_t>(bits);
}

std::string FormatHexText(std::int32_t value, int minDigits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint32_t>(value);
    char digits[8];
    char* first = std::end(digits);
    do {
        *--first = kDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    const auto count = static_cast<int>(std::end(digits) - first);
    // max first: minDigits - count could overflow for the most negative int.
    std::string text(static_cast<std::size_t>(std::max(minDigits, count) - count), '0');
    text.append(first, std::end(digits));
    return text;
}

std::string FormatBinaryText(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    std::string text(32, '0');
    for (std::size_t i = 0; i < 32; ++i)
        text[i] = static_cast<char>('0' + ((bits >> (31 - i)) & 1U));
    return text;
}

} // namespace zelvano
