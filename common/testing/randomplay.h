// Support for the randomised-play tests: a seeded generator whose seed is
// printed (and can be given back through KT_RANDOM_SEED to replay a run),
// the number of steps (KT_RANDOM_STEPS), and random texts of the kinds users
// type: digits, signs, hex prefixes, blanks, letters, umlauts, markup, very
// long text.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

#include <cstdint>
#include <random>

class QLineEdit;
class QWidget;

namespace randomplay {

class Play {
public:
    // Reads KT_RANDOM_SEED (else a fixed default) and prints the seed.
    Play();

    std::uint64_t seed() const { return seed_; }
    // Steps to run: KT_RANDOM_STEPS, else `standard`.
    static int Steps(int standard);

    // A whole number in [low, high].
    int Between(int low, int high);
    // True with the given chance in percent.
    bool Chance(int percent);
    // Text a user might type into a number field.
    QString Text();

private:
    std::uint64_t seed_;
    std::mt19937_64 generator_;
};

// The value TextToInteger gives the text, or nothing when it does not convert.
std::optional<std::int32_t> Converted(const QString& text);

} // namespace randomplay
