// Each input byte names a button (byte % 8). "OK" takes the next byte: below
// 10 it names the field whose text does not convert, 1 more than it; then
// four bytes for each entry typed.
#include "play_run.h"

#include "play.h"
#include "zahlenliste/rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

namespace zahlenliste::play {

namespace {

using fuzzplay::Check;
constexpr int kAnzahl = Listenzustand::kAnzahl;

constexpr std::array<const char*, 8> kNamen{"random",        "OK",      "Maximum",      "Mittelwert",
                                            "gerade Zahlen", "Minimum", "14 in Liste?", "sort"};

bool ZeigtZahl(const std::string& text, std::int64_t zahl)
{
    std::int64_t gelesen = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), gelesen);
    return fehler == std::errc{} && ende == text.data() + text.size() && gelesen == zahl;
}

} // namespace

std::size_t Run(const std::uint8_t* data, std::size_t size)
{
    fuzzplay::Bytes bytes(data, size);
    Listenzustand z;
    std::size_t klicks = 0;
    while (!bytes.done()) {
        const int klick = bytes.Byte() % 8;
        const Listenzustand vorher = z;
        std::array<std::int32_t, kAnzahl + 1> getippt{};
        int falsch = 0; // the field that does not convert, 0 for none
        std::uint32_t erwartet = 0; // the fields the click writes
        switch (klick) {
        case 0:
            Button1Click(z);
            erwartet = 0x7FEu;
            break;
        case 1: {
            const std::uint8_t wahl = bytes.Byte();
            falsch = wahl < kAnzahl ? wahl + 1 : 0;
            for (int i = 1; i <= kAnzahl; ++i)
                getippt[i] = static_cast<std::int32_t>(bytes.Word());
            try {
                Button2Click(z, [&](int i) {
                    if (i == falsch)
                        throw common::ConversionError("?");
                    return getippt[i];
                });
            } catch (const common::ConversionError&) {
            }
            break;
        }
        case 2:
            Button4Click(z);
            erwartet = Feld(11);
            break;
        case 3:
            Button3Click(z);
            erwartet = Feld(12);
            break;
        case 4:
            Button6Click(z);
            erwartet = Feld(15);
            break;
        case 5:
            Button5Click(z);
            erwartet = Feld(13);
            break;
        case 6:
            Button7Click(z);
            erwartet = Feld(14);
            break;
        default:
            Button8Click(z);
            erwartet = Feld(16);
            break;
        }
        ++klicks;
        const auto pruefe = [&](bool gilt, const char* was) { Check(gilt, klicks, kNamen[klick], was); };

        pruefe(z.Liste[0] == 0, "element 0 was used");
        pruefe(z.Geschrieben == erwartet, "the click wrote other fields than its own");
        for (int feld = 1; feld <= Listenzustand::kFelder; ++feld) {
            if (!(erwartet & Feld(feld)))
                pruefe(z.Feldtext[feld] == vorher.Feldtext[feld], "a field the click does not write changed");
        }
        const auto liste = [](const Listenzustand& l) { return std::array(l.Liste); };
        switch (klick) {
        case 0: {
            common::RandomGenerator zehnSchritte = vorher.Zufall;
            for (int i = 0; i < kAnzahl; ++i)
                common::RandomFraction(zehnSchritte);
            pruefe(z.Zufall == zehnSchritte, "random did not draw ten numbers");
            for (int i = 1; i <= kAnzahl; ++i) {
                pruefe(z.Liste[i] >= 0 && z.Liste[i] <= 99, "random drew outside 0..99");
                pruefe(ZeigtZahl(z.Feldtext[i], z.Liste[i]), "an input field does not show its entry");
            }
            break;
        }
        case 1:
            for (int i = 1; i <= kAnzahl; ++i) {
                const bool gelesen = falsch == 0 || i < falsch;
                pruefe(z.Liste[i] == (gelesen ? getippt[i] : vorher.Liste[i]),
                       "OK did not store the entries read before the one that failed, and only those");
            }
            break;
        case 7: {
            pruefe(std::is_sorted(z.Liste.begin() + 1, z.Liste.end()), "sort left the list unsorted");
            pruefe(std::is_permutation(z.Liste.begin() + 1, z.Liste.end(), vorher.Liste.begin() + 1),
                   "the sorted list is no permutation of the list");
            break;
        }
        case 3: {
            std::int64_t summe = 0;
            for (int i = 1; i <= kAnzahl; ++i)
                summe += z.Liste[i];
            pruefe(std::strtod(z.Feldtext[12].c_str(), nullptr) == static_cast<double>(summe) / 10.0,
                   "the mean is not the sum over ten");
            [[fallthrough]];
        }
        default:
            pruefe(liste(z) == liste(vorher), "a result changed the list");
            break;
        }
        if (klick == 5)
            pruefe(ZeigtZahl(z.Feldtext[13], *std::min_element(z.Liste.begin() + 1, z.Liste.end())),
                   "the minimum is not the smallest entry");
    }
    return klicks;
}

} // namespace zahlenliste::play
