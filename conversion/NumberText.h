#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/EConvertError.h"

namespace zelvano {

// Accepts, after any leading spaces (code 32 only), either an optional "-" or
// "+" followed by decimal digits, or one of the prefixes "$", "x", "X", "0x",
// "0X" followed by hexadecimal digits of any case; leading zeros are allowed.
// Returns the decimal number, or the hexadecimal 32-bit pattern read as
// signed. Throws EConvertError "'<text>' ist kein gültiger Integerwert" with
// the whole text byte for byte when it is anything else or out of range.
std::int32_t ParseIntegerText(std::string_view text);

// Returns the 32-bit pattern of value in upper-case hexadecimal without
// leading zeros, padded with "0" to at least minDigits digits (no padding for
// minDigits <= 0). Cannot fail but for memory: a huge minDigits costs as many
// bytes.
std::string FormatHexText(std::int32_t value, int minDigits);

// Returns the 32-bit pattern of value as exactly 32 "0"/"1" digits, most
// significant bit first. Cannot fail but for memory.
std::string FormatBinaryText(std::int32_t value);

} // namespace zelvano
