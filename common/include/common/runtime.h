// Runtime services shared by all four programs: number/text conversion,
// the pseudo-random generator and its clock seed, truncation.
// Plain C++ without Qt, so every program's rules can use them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// Raised by TextToInteger. message() is the user-facing message, whole;
// what() carries the same as a C string, so it ends at a NUL in the text.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    // The text that failed to convert, unchanged.
    const std::string& text() const noexcept { return text_; }
    // "'<text>' ist kein gültiger Integerwert", UTF-8, NUL bytes included.
    const std::string& message() const noexcept { return message_; }

private:
    std::string text_;
    std::string message_;
};

// Decimal text: "-" before negatives, no leading zeros, no separators.
std::string IntegerToText(std::int32_t value);

// Leading plain spaces are skipped. Then either an optional '+'/'-' and
// decimal digits within the signed 32-bit range, or, unsigned, one of the
// prefixes "$", "x", "X", "0x", "0X" and one to eight hex digits taken as a
// 32-bit pattern. Nothing may follow. Anything else throws ConversionError
// with "'<text>' ist kein gültiger Integerwert". Text is UTF-8.
std::int32_t TextToInteger(const std::string& text);

// The low eight bits of a number, as an 8-bit seat number keeps what is typed.
std::uint8_t LowByte(std::int32_t value);

// General format with at most 15 significant digits, no trailing zeros, no
// group separators. The first form takes the decimal separator from the
// current C locale (LC_NUMERIC), converted from that locale's charset to
// UTF-8 ("." where it does not convert); the second is given it (UTF-8, any
// length).
std::string RealToText(double value);
std::string RealToText(double value, std::string_view decimalSeparator);

// Toward zero; -0.7 gives 0. NaN gives 0, values beyond the 64-bit range
// saturate (no caller gets near them).
std::int64_t TruncateToWhole(double value);

// The pseudo-random generator: a value, held by the state that draws from it.
// Its state is 0 at program start.
struct RandomGenerator {
    std::uint32_t state = 0;
    bool operator==(const RandomGenerator&) const = default;
};

// state := state * 134775813 + 1 (mod 2^32); returns state / 2^32, in [0, 1).
double RandomFraction(RandomGenerator& generator);

// state := the clock's reading, milliseconds since midnight UTC.
void SeedFromClock(RandomGenerator& generator, std::uint32_t millisecondsSinceMidnight);

} // namespace common
