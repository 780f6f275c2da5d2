// What the random-play targets share: the input read as a sequence of
// clicks and their arguments, the check that stops a run at the first
// broken invariant, naming the click, and the numbers a text names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzplay {

// The input, byte by byte; past its end every byte reads as 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return next_ >= size_; }
    std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
    std::uint32_t Word()
    {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | Byte();
        return word;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// Stops the run where an invariant does not hold: the click's number in the
// sequence, its name and what broke.
inline void Check(bool holds, std::size_t click, const char* name, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "after click %zu (%s): %s\n", click, name, what);
    std::abort();
}

// The numbers a text names, in order, as written: each run of digits, with
// a minus sign right before it and a point between digits kept ("-0.9").
inline std::vector<std::string> Numbers(std::string_view text)
{
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(i) && !(text[i] == '-' && digit(i + 1))) {
            ++i;
            continue;
        }
        const std::size_t start = i++;
        while (digit(i) || (digit(i + 1) && text[i] == '.'))
            ++i;
        numbers.emplace_back(text.substr(start, i - start));
    }
    return numbers;
}

// Whether a text names the numbers one after the other, none between them.
inline bool NamesInTurn(std::string_view text, const std::vector<std::string>& numbers)
{
    if (numbers.empty())
        return true;
    const std::vector<std::string> named = Numbers(text);
    return std::search(named.begin(), named.end(), numbers.begin(), numbers.end()) != named.end();
}

} // namespace fuzzplay
