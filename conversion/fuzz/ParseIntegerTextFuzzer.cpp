// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte string: ParseIntegerText must agree with a plain reference
// reading, its values must survive a round trip through their decimal text,
// and every rejection must carry exactly the message for that text.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "conversion/NumberText.h"

namespace {

// Reads the text by whole-token rules instead of digit by digit: strip,
// classify, count significant digits, convert in 64 bits.
std::optional<std::int32_t> ReferenceValue(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(first);
    bool negative = false;
    int base = 10;
    if (rest.front() == '-' || rest.front() == '+') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    } else if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    }
    const std::string_view digits = base == 10 ? "0123456789" : "0123456789abcdefABCDEF";
    if (rest.empty() || rest.find_first_not_of(digits) != std::string_view::npos)
        return std::nullopt;
    rest.remove_prefix(std::min(rest.find_first_not_of('0'), rest.size() - 1));
    if (rest.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    if (std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base).ec != std::errc())
        std::abort();
    if (base == 16)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ReferenceValue(text);
    try {
        const std::int32_t value = zelvano::ParseIntegerText(text);
        Check(expected == value);
        char decimal[12];
        const auto end = std::to_chars(decimal, decimal + sizeof decimal, value).ptr;
        Check(zelvano::ParseIntegerText(std::string_view(decimal, static_cast<std::size_t>(end - decimal))) ==
              value);
    } catch (const zelvano::EConvertError& e) {
        Check(!expected);
        std::string message = "'";
        message.append(text).append("' ist kein gültiger Integerwert");
        Check(e.Message() == message);
    }
    return 0;
}
