/*
 * Converts between text and numbers, truncates reals to whole numbers and steps a random generator
 * held by the caller. Integer parsing strips leading spaces, then takes either a hex or a signed
 * decimal path, and reports bad input by throwing ConversionError with the text as it was passed
 * in. Real formatting has one routine that takes the separator; the overload without one finds the
 * locale's decimal point, converts it to UTF-8 if needed and passes it on.
 */
#include "common/runtime.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <system_error>

#include <iconv.h>
#include <langinfo.h>

namespace common {

namespace {

std::string ConversionMessage(const std::string& text)
{
    return "'" + text + "' ist kein gültiger Integerwert";
}

} // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error(ConversionMessage(text)), text_(text), message_(ConversionMessage(text))
{
}

std::string IntegerToText(std::int32_t value)
{
    // The longest value, -2147483648, takes 11 characters. to_chars writes no terminator, so the
    // string ends at result.ptr.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of a hex prefix at the start of s, or 0.
std::size_t HexPrefixLength(std::string_view s)
{
    if (s.starts_with("0x") || s.starts_with("0X"))
        return 2;
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X'))
        return 1;
    return 0;
}

} // namespace

// A sign is accepted only before decimal digits: "-$10" has no hex prefix at its start, so it
// takes the decimal path and throws at '$'. Trailing spaces throw too.
std::int32_t TextToInteger(const std::string& text)
{
    std::string_view s = text;
    while (s.starts_with(' '))
        s.remove_prefix(1);

    if (const std::size_t prefix = HexPrefixLength(s); prefix > 0) {
        const std::string_view digits = s.substr(prefix);
        // Eight digits fill the 32 bits exactly, so the shift below loses nothing. Leading zeros
        // count towards the eight.
        if (digits.empty() || digits.size() > 8)
            throw ConversionError(text);
        std::uint32_t pattern = 0;
        for (const char c : digits) {
            const int digit = HexDigitValue(c);
            if (digit < 0)
                throw ConversionError(text);
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        // The digits are a bit pattern, not a magnitude: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (s.starts_with('+') || s.starts_with('-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        throw ConversionError(text);
    // Accumulate the magnitude in 64 bits; stop as soon as it leaves the range.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (const char c : s) {
        if (!IsDecimalDigit(c))
            throw ConversionError(text);
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit product from overflowing, however long the
        // text is.
        if (magnitude > limit)
            throw ConversionError(text);
    }
    // Negating in 64 bits lets "-2147483648" through, whose magnitude does not fit in 32 bits.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::uint8_t LowByte(std::int32_t value)
{
    // Negative values wrap modulo 2^32 first: -1 gives 255, and 256 gives 0.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

std::string RealToText(double value, std::string_view decimalSeparator)
{
    char buffer[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as "0.3". Large values
    // take an exponent, as in "1e+20".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string out(buffer, result.ptr);
    // Whole numbers, infinities and NaN have no point and stay as they are. The separator may be
    // several bytes long.
    if (const auto point = out.find('.'); point != std::string::npos)
        out.replace(point, 1, decimalSeparator);
    return out;
}

namespace {

bool IsAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Text of the current LC_NUMERIC locale, in that locale's charset, as UTF-8;
// empty where it does not convert. glibc records the charset of each category;
// LC_NUMERIC's may differ from LC_CTYPE's.
std::string NumericTextToUtf8(std::string_view text)
{
    const iconv_t converter = iconv_open("UTF-8", nl_langinfo(_NL_NUMERIC_CODESET));
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    // No character takes more than four bytes in UTF-8, nor fewer than one in its charset.
    std::string out(4 * text.size(), '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const bool converted =
        iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted)
        return {};
    // outLeft counts the bytes iconv did not use; cutting them off removes the padding zeros.
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

std::string RealToText(double value)
{
    const char* point = std::localeconv()->decimal_point;
    if (!point || !*point)
        return RealToText(value, ".");
    // Every locale charset agrees with ASCII on ASCII: "," and "." need no conversion.
    if (IsAscii(point))
        return RealToText(value, point);
    const std::string utf8 = NumericTextToUtf8(point);
    return RealToText(value, utf8.empty() ? "." : utf8);
}

std::int64_t TruncateToWhole(double value)
{
    // NaN fails both comparisons below, and casting it to an integer is undefined, so it is
    // handled first.
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    // 2^63 - 1 has no exact double, so the test is against 2^63 itself, with equality included.
    if (value >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

double RandomFraction(RandomGenerator& generator)
{
    // The new state is both the result and the next input: from state 0 it becomes 1, then
    // 134775814, giving 1/2^32 and about 0.0314.
    generator.state = generator.state * 134775813u + 1u;
    return generator.state / 4294967296.0;
}

void SeedFromClock(RandomGenerator& generator, std::uint32_t millisecondsSinceMidnight)
{
    // Replaces the whole state, so equal seeds repeat the same sequence.
    generator.state = millisecondsSinceMidnight;
}

} // namespace common
