#include "conversion/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace zelvano {
namespace {

// The word-at-a-time readers and writers below take the first character from
// a word's lowest byte.
static_assert(std::endian::native == std::endian::little);

// Largest magnitude that still takes one more decimal digit without leaving
// uint32_t: 214748364 * 10 + 9 = 2147483649.
constexpr std::uint32_t kMaxDecimalBeforeDigit = 0x0CCCCCCC;
// Largest pattern that still takes one more hexadecimal digit in 32 bits.
constexpr std::uint32_t kMaxHexBeforeDigit = 0x0FFFFFFF;

[[noreturn]] void ThrowInvalidInteger(std::string_view text)
{
    // Built by appending, never by formatting, so "%" in the text stays literal.
    static constexpr std::string_view kSuffix = "' ist kein gültiger Integerwert";
    std::string message;
    message.reserve(1 + text.size() + kSuffix.size());
    message += '\'';
    message += text;
    message += kSuffix;
    throw EConvertError(std::move(message));
}

// Loads the 1 to 8 bytes at p into the low end of a word, in memory order,
// without reading past them: overlapping loads repeat bytes, never add them.
std::uint64_t LoadUpTo8(const char* p, std::size_t count)
{
    if (count >= 4) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + count - 4, 4);
        return low | (std::uint64_t{high} << (8 * (count - 4)));
    }
    const auto byte = [p](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    };
    return byte(0) | byte(count / 2) | byte(count - 1);
}

// Reads 1 to 8 decimal digits at once, so the text's length costs no branch
// per digit (measured: the digit loop lost to std::from_chars on short texts).
bool ReadUpTo8Digits(const char* p, std::size_t count, std::uint32_t& value)
{
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    // Left-pad with '0' to eight digits, first digit in the lowest byte.
    const std::uint64_t padding = count == 8 ? 0 : kZeros >> (8 * count); // a 64-bit shift is undefined
    const std::uint64_t text = (LoadUpTo8(p, count) << (8 * (8 - count))) | padding;
    const std::uint64_t digits = text - kZeros;
    // A byte below '0' borrows into its top bit; one above '9' carries there.
    if (((text + 0x4646464646464646ULL) | digits) & 0x8080808080808080ULL)
        return false;
    // Pairs, then quads, then the whole: three multiplies for eight digits.
    const std::uint64_t pairs = (digits * 10) + (digits >> 8);
    const std::uint64_t mask = 0x000000FF000000FFULL;
    value = static_cast<std::uint32_t>(
        ((pairs & mask) * 0x000F424000000064ULL + ((pairs >> 16) & mask) * 0x0000271000000001ULL) >> 32);
    return true;
}

// Accumulates decimal digits; false for no digit, a non-digit or overflow.
bool ReadDecimal(const char* p, const char* end, std::uint32_t& magnitude)
{
    const auto count = static_cast<std::size_t>(end - p);
    if (count == 0)
        return false;
    if (count <= 8)
        return ReadUpTo8Digits(p, count, magnitude);
    std::uint32_t value = 0;
    for (; p != end; ++p) {
        const auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(*p) - '0');
        if (digit > 9 || value > kMaxDecimalBeforeDigit)
            return false;
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

constexpr std::uint8_t kNotHex = 0xFF;

// Maps every byte to its hexadecimal digit value, or kNotHex.
constexpr auto kHexDigitValue = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotHex);
    for (int i = 0; i < 10; ++i)
        table['0' + i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 6; ++i) {
        table['A' + i] = static_cast<std::uint8_t>(10 + i);
        table['a' + i] = static_cast<std::uint8_t>(10 + i);
    }
    return table;
}();

// Accumulates hexadecimal digits; false for no digit, a non-digit or overflow.
bool ReadHex(const char* p, const char* end, std::uint32_t& pattern)
{
    if (p == end)
        return false;
    std::uint32_t value = 0;
    for (; p != end; ++p) {
        const std::uint32_t digit = kHexDigitValue[static_cast<unsigned char>(*p)];
        if (digit == kNotHex || value > kMaxHexBeforeDigit)
            return false;
        value = value * 16 + digit;
    }
    pattern = value;
    return true;
}

// Two upper-case digits per byte, so a 32-bit pattern takes four lookups.
constexpr auto kHexPairs = [] {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<char, 512> table{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        table[2 * byte] = kDigits[byte >> 4];
        table[2 * byte + 1] = kDigits[byte & 0xF];
    }
    return table;
}();

// Selects, in byte i of a word as it lies in memory, bit 7 - i of a byte.
constexpr std::uint64_t kBitPerByte = 0x0102040810204080ULL;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// Writes eight '0'/'1' characters for byte, most significant bit first.
void SpreadByte(std::uint32_t byte, char* out)
{
    // One multiply copies the byte into all eight lanes; each lane keeps one
    // bit, and adding 0x7F carries it to the lane's top without crossing lanes.
    const std::uint64_t kept = (byte * kOnes) & kBitPerByte;
    const std::uint64_t digits = (((kept + 0x7F * kOnes) >> 7) & kOnes) + '0' * kOnes;
    std::memcpy(out, &digits, sizeof digits);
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
    const auto bits = static_cast<std::uint32_t>(value);
    // All eight digits, leading zeros included, so padding up to eight is a
    // matter of where the text starts.
    std::array<char, 8> all;
    for (std::size_t i = 0; i < 4; ++i)
        std::memcpy(all.data() + 2 * i, kHexPairs.data() + 2 * ((bits >> (24 - 8 * i)) & 0xFF), 2);
    const auto digits =
        static_cast<std::size_t>(std::max(1, (static_cast<int>(std::bit_width(bits)) + 3) / 4));
    const auto width = std::max(digits, static_cast<std::size_t>(std::max(minDigits, 0)));
    if (width <= all.size())
        return {all.data() + (all.size() - width), width};
    std::string text(width - all.size(), '0');
    text.append(all.data(), all.size());
    return text;
}

std::string FormatBinaryText(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    std::array<char, 32> digits;
    for (std::size_t i = 0; i < 4; ++i)
        SpreadByte((bits >> (24 - 8 * i)) & 0xFF, digits.data() + 8 * i);
    return {digits.data(), digits.size()};
}

} // namespace zelvano
