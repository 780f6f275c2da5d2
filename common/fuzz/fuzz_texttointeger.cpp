// Fuzz target for TextToInteger and IntegerToText.
//
// Every input is parsed twice: by TextToInteger and by the reference below,
// which states the same rule with std::from_chars instead of a digit loop.
// They must agree on accept or reject, on the value, and on the error's
// message and text. Accepted values and the first four input bytes, taken as
// a number, go round IntegerToText and back in decimal and hex notation.
// Any disagreement prints the input and aborts.

#include "common/runtime.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

std::string Printable(std::string_view text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
    }
    return out;
}

void Check(bool ok, const char* what, std::string_view input)
{
    if (ok)
        return;
    std::fprintf(stderr, "TextToInteger check failed: %s\n  input: \"%s\" (%zu bytes)\n", what,
                 Printable(input).c_str(), input.size());
    std::abort();
}

bool FullMatch(std::from_chars_result result, const char* end)
{
    return result.ec == std::errc{} && result.ptr == end;
}

// The rule, restated: blanks, then either a hex prefix and 1..8 hex digits,
// or an optional sign and a decimal number of the signed 32-bit range.
std::optional<std::int32_t> Reference(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view s = text.substr(start);
    const char* const end = s.data() + s.size();

    for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
        if (!s.starts_with(prefix))
            continue;
        const std::string_view digits = s.substr(prefix.size());
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        // from_chars takes no sign and no prefix for an unsigned base-16 read.
        std::uint32_t pattern = 0;
        if (!FullMatch(std::from_chars(digits.data(), end, pattern, 16), end))
            return std::nullopt;
        return std::bit_cast<std::int32_t>(pattern);
    }

    // from_chars takes a leading '-' but no '+'; after a '+' a digit must come.
    std::string_view body = s;
    if (body.starts_with('+')) {
        body.remove_prefix(1);
        if (body.empty() || body.front() < '0' || body.front() > '9')
            return std::nullopt;
    }
    std::int32_t value = 0;
    if (!FullMatch(std::from_chars(body.data(), end, value, 10), end))
        return std::nullopt;
    return value;
}

// The decimal text of an accepted decimal input, by string work alone:
// no blanks, no '+', no leading zeros, and "-0" is "0".
std::string CanonicalDecimal(std::string_view s)
{
    s.remove_prefix(s.find_first_not_of(' '));
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t firstNonZero = s.find_first_not_of('0');
    if (firstNonZero == std::string_view::npos)
        return "0";
    return (negative ? "-" : "") + std::string(s.substr(firstNonZero));
}

bool IsHexForm(std::string_view s)
{
    s.remove_prefix(s.find_first_not_of(' '));
    return s.front() == '$' || s.front() == 'x' || s.front() == 'X' || s.starts_with("0x")
        || s.starts_with("0X");
}

std::optional<std::int32_t> Parse(const std::string& text, std::string_view input)
{
    try {
        return common::TextToInteger(text);
    } catch (const common::ConversionError& error) {
        const std::string message = "'" + text + "' ist kein gültiger Integerwert";
        Check(error.message() == message, "error message", input);
        Check(std::string_view(error.what()) == error.message().c_str(), "what() and message()",
              input);
        Check(error.text() == text, "error text", input);
        return std::nullopt;
    }
}

// IntegerToText gives the decimal form, and every notation of it reads back.
void RoundTrip(std::int32_t value, std::string_view input)
{
    const std::string text = common::IntegerToText(value);
    std::int32_t back = 0;
    Check(FullMatch(std::from_chars(text.data(), text.data() + text.size(), back, 10),
                    text.data() + text.size())
              && back == value,
          "IntegerToText does not read back with from_chars", input);
    const std::string_view digits = std::string_view(text).substr(value < 0 ? 1 : 0);
    Check(!digits.empty() && digits.size() <= 10 && (digits == "0" || digits.front() != '0')
              && digits.find_first_not_of("0123456789") == std::string_view::npos,
          "IntegerToText shape", input);

    Check(Parse(text, input) == value, "IntegerToText then TextToInteger", input);
    Check(Parse("   " + text, input) == value, "blanks before IntegerToText", input);
    if (value >= 0)
        Check(Parse("+00" + text, input) == value, "sign and zeros before IntegerToText", input);

    const auto pattern = std::bit_cast<std::uint32_t>(value);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(pattern));
    Check(Parse(std::string("$") + hex, input) == value, "$ hex form", input);
    std::snprintf(hex, sizeof hex, "0X%08X", static_cast<unsigned>(pattern));
    Check(Parse(hex, input) == value, "0X eight-digit hex form", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    const std::optional<std::int32_t> actual = Parse(text, text);

    Check(actual.has_value() == expected.has_value(),
          actual ? "accepted, the rule rejects it" : "rejected, the rule accepts it", text);
    if (actual) {
        Check(*actual == *expected, "value differs from the rule", text);
        if (!IsHexForm(text))
            Check(common::IntegerToText(*actual) == CanonicalDecimal(text),
                  "IntegerToText differs from the decimal input", text);
        RoundTrip(*actual, text);
    }

    if (size >= 4) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        RoundTrip(std::bit_cast<std::int32_t>(bits), text);
    }
    return 0;
}
