// Each input byte names a button (byte % 8). "OK" takes the next byte: below
// 10 it names the field whose text does not convert, 1 more than it; then
// four bytes for each entry typed, typed as its decimal text.
#include "play_run.h"

#include "play.h"
#include "zahlenliste/announcements.h"
#include "zahlenliste/rules.h"
#include "zahlenliste/texte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace zahlenliste::play {

namespace {

using fuzzplay::Check;
// Ten entries, held at indexes 1 to 10, so the loops below run from 1 to kAnzahl inclusive and
// skip element 0.
constexpr int kAnzahl = Zustand::kAnzahl;

// Indexed by the click number, byte % 8. The order has to agree with kZuege and with the cases of
// the switch in Run: byte 10 gives 2, which is "Maximum" here, Zug::Maximum there and Button4Click
// in the switch. Moving one entry alone would report or announce the wrong button.
constexpr std::array<const char*, 8> kNamen{"random",        "OK",      "Maximum",      "Mittelwert",
                                            "gerade Zahlen", "Minimum", "14 in Liste?", "sort"};

// True only if the whole text is the number. from_chars takes neither leading blanks nor a plus
// sign, and the check on ende rejects trailing characters: "12" shows 12, while "12 " and "+12" do
// not. Empty text yields an error and so false.
bool ZeigtZahl(const std::string& text, std::int64_t zahl)
{
    std::int64_t gelesen = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), gelesen);
    return fehler == std::errc{} && ende == text.data() + text.size() && gelesen == zahl;
}

constexpr std::array<Zug, 8> kZuege{Zug::Random,       Zug::Ok,      Zug::Maximum,  Zug::Mittelwert,
                                    Zug::GeradeZahlen, Zug::Minimum, Zug::Vierzehn, Zug::Sort};

std::vector<std::string> Texte(std::span<const std::int32_t> zahlen)
{
    std::vector<std::string> texte;
    for (const std::int32_t zahl : zahlen)
        texte.push_back(common::IntegerToText(zahl));
    return texte;
}

// The mean of the entries as the field shows it in the C locale, which the
// play never leaves: the sum over ten has at most one decimal.
std::string Mittel(const Zustand& z)
{
    // Ten entries near the 32-bit limits add up to more than 32 bits hold, so the sum is kept in
    // 64.
    std::int64_t summe = 0;
    for (int i = 1; i <= kAnzahl; ++i)
        summe += z.Liste[i];
    // The sign is split off first because integer division drops it for small sums: -9 / 10 is 0,
    // but betrag 9 with the sign in front gives "-0.9".
    const std::int64_t betrag = summe < 0 ? -summe : summe;
    std::string text = summe < 0 ? "-" : "";
    text += std::to_string(betrag / 10);
    // A sum that divides by ten gets no decimal: 70 gives "7", 329 gives "32.9".
    if (betrag % 10 != 0) {
        text += '.';
        text += std::to_string(betrag % 10);
    }
    return text;
}

// What is said after a click names each value it wrote, as the fields show
// it, and what "OK" read; where "OK" stopped, the entry whose text failed.
void PruefeAnsage(int klick, const Zustand& z, const std::string& text, int falsch, std::size_t klicks)
{
    const auto sagt = [&](bool gesagt, const char* was) { Check(gesagt, klicks, kNamen[klick], was); };
    const auto nennt = [&](const std::vector<std::string>& zahlen, const char* was) {
        sagt(fuzzplay::NamesInTurn(text, zahlen), was);
    };
    // Without the unused element 0, which would otherwise be expected as a first number.
    const std::vector<std::string> eintraege = Texte(std::span(z.Liste).subspan(1));
    // "OK" marks nothing in Geschrieben, so the flags below would check nothing for it. It is
    // handled here by its click number and returns.
    if (klick == 1) {
        if (falsch != 0)
            nennt({common::IntegerToText(falsch)}, "the entry whose text failed is not said");
        else
            nennt(eintraege, "the entries read are not said");
        return;
    }
    if (z.Geschrieben.Eintraege)
        nennt(eintraege, "the entries drawn are not said");
    if (z.Geschrieben.Mittelwert)
        nennt({Mittel(z)}, "the mean is not said");
    if (z.Geschrieben.Maximum)
        nennt(Texte(z.Maximum), "the three largest are not said");
    if (z.Geschrieben.Minimum)
        nennt({common::IntegerToText(z.Minimum)}, "the minimum is not said");
    // The caption in the announcement already contains 14, so the answer is recognised by its word
    // and not by the number.
    if (z.Geschrieben.Vierzehn)
        sagt(text.find(z.Vierzehn ? "Ja" : "Nein") != std::string::npos, "whether 14 occurs is not said");
    if (z.Geschrieben.GeradeZahlen) {
        nennt(Texte(z.GeradeZahlen), "the even entries are not said");
        // With no even entry there is no number to look for; the announcement then has to carry
        // the word that Ergebnis puts in place of an empty text.
        if (z.GeradeZahlen.empty())
            sagt(text.find("keine") != std::string::npos, "no even entry is not said");
    }
    if (z.Geschrieben.Sortiert)
        nennt(Texte(z.Sortiert), "the sorted list is not said");
}

} // namespace

std::size_t Run(const std::uint8_t* data, std::size_t size)
{
    fuzzplay::Bytes bytes(data, size);
    // One state lives through the whole input, so each click meets the list, results and generator
    // that the earlier ones left behind.
    Zustand z;
    std::size_t klicks = 0;
    while (!bytes.done()) {
        const int klick = bytes.Byte() % 8;
        // A full copy, generator included, taken before the click. The checks for unchanged
        // results, kept entries and the number of draws all compare against it.
        const Zustand vorher = z;
        std::array<std::int32_t, kAnzahl + 1> getippt{};
        int falsch = 0; // the field that does not convert, 0 for none
        bool abgebrochen = false; // "OK" ended by the conversion error
        std::string gesagt; // what is said after the click
        // Starts with every flag false and stays so for "OK", which writes no field.
        Bereiche erwartet; // what the click writes
        switch (klick) {
        case 0:
            Button1Click(z);
            erwartet.Eintraege = true;
            break;
        case 1: {
            const std::uint8_t wahl = bytes.Byte();
            // Bytes 0 to 9 name fields 1 to 10, larger ones none: 3 makes field 4 fail, 200 lets
            // all ten convert.
            falsch = wahl < kAnzahl ? wahl + 1 : 0;
            Eingabetexte texte;
            for (int i = 1; i <= kAnzahl; ++i) {
                // The bytes are consumed for the failing field too, so the input keeps its layout
                // whichever field fails. That field's number is never compared, as its text is
                // "?".
                getippt[i] = static_cast<std::int32_t>(bytes.Word());
                texte[i] = i == falsch ? "?" : common::IntegerToText(getippt[i]);
            }
            try {
                Button2Click(z, texte);
            } catch (const common::ConversionError& fehler) {
                // The error text is built here because it needs both the exception and the
                // Fehleintrag that the stopped reading left in z.
                abgebrochen = true;
                gesagt = FehlerNach(Zug::Ok, z, fehler);
            }
            break;
        }
        case 2:
            Button4Click(z);
            erwartet.Maximum = true;
            break;
        case 3:
            Button3Click(z);
            erwartet.Mittelwert = true;
            break;
        case 4:
            Button6Click(z);
            erwartet.GeradeZahlen = true;
            break;
        case 5:
            Button5Click(z);
            erwartet.Minimum = true;
            break;
        case 6:
            Button7Click(z);
            erwartet.Vierzehn = true;
            break;
        // Only 7 is left, as klick is a remainder of 8.
        default:
            Button8Click(z);
            erwartet.Sortiert = true;
            break;
        }
        ++klicks;
        // After a stopped "OK" gesagt already holds the error text; AnsageNach would replace it
        // with the announcement of a completed reading.
        if (!abgebrochen)
            gesagt = AnsageNach(kZuege[static_cast<std::size_t>(klick)], vorher, z);
        const auto pruefe = [&](bool gilt, const char* was) { Check(gilt, klicks, kNamen[klick], was); };

        pruefe(z.Liste[0] == 0, "element 0 was used");
        pruefe(z.Geschrieben == erwartet, "the click wrote other fields than its own");
        // A result the click does not write stays as it was.
        const auto bleibt = [&](bool geschrieben, bool gleich) {
            // Passes if the click may write the result or the result is unchanged. Whether a
            // written value is right is left to the checks per click below.
            pruefe(geschrieben || gleich, "a field the click does not write changed");
        };
        bleibt(erwartet.Mittelwert, z.Mittelwert == vorher.Mittelwert);
        bleibt(erwartet.Maximum, z.Maximum == vorher.Maximum);
        bleibt(erwartet.Minimum, z.Minimum == vorher.Minimum);
        bleibt(erwartet.Vierzehn, z.Vierzehn == vorher.Vierzehn);
        bleibt(erwartet.GeradeZahlen, z.GeradeZahlen == vorher.GeradeZahlen);
        bleibt(erwartet.Sortiert, z.Sortiert == vorher.Sortiert);
        const auto liste = [](const Zustand& l) { return std::array(l.Liste); };
        switch (klick) {
        case 0: {
            // Ten draws on a copy of the earlier generator must end in the same generator state as
            // the click did, so a missing or an extra draw is noticed.
            common::RandomGenerator zehnSchritte = vorher.Zufall;
            for (int i = 0; i < kAnzahl; ++i)
                common::RandomFraction(zehnSchritte);
            pruefe(z.Zufall == zehnSchritte, "random did not draw ten numbers");
            for (int i = 1; i <= kAnzahl; ++i) {
                pruefe(z.Liste[i] >= 0 && z.Liste[i] <= 99, "random drew outside 0..99");
                pruefe(ZeigtZahl(EintragText(z, i), z.Liste[i]), "an input field does not show its entry");
            }
            break;
        }
        case 1:
            pruefe(abgebrochen == (falsch != 0), "OK did not stop at the text that does not convert, and only there");
            for (int i = 1; i <= kAnzahl; ++i) {
                // With falsch 4, entries 1 to 3 must hold the typed numbers and 4 to 10 their old
                // values; with falsch 0 all ten must be new.
                const bool gelesen = falsch == 0 || i < falsch;
                pruefe(z.Liste[i] == (gelesen ? getippt[i] : vorher.Liste[i]),
                       "OK did not store the entries read before the one that failed, and only those");
            }
            break;
        case 7: {
            // Both conditions are needed: ten zeros would be in order, and an untouched list would
            // be a permutation.
            pruefe(std::is_sorted(z.Liste.begin() + 1, z.Liste.end()), "sort left the list unsorted");
            pruefe(std::is_permutation(z.Liste.begin() + 1, z.Liste.end(), vorher.Liste.begin() + 1),
                   "the sorted list is no permutation of the list");
            break;
        }
        case 3: {
            std::int64_t summe = 0;
            for (int i = 1; i <= kAnzahl; ++i)
                summe += z.Liste[i];
            // Exact comparison works because the rule divides the same whole sum by 10.0. The text
            // is read back as well: a sum of 329 must show as "32.9", which strtod turns into the
            // double nearest 32.9. strtod follows the C locale, so the decimal separator matters
            // here.
            pruefe(z.Mittelwert == static_cast<double>(summe) / 10.0 &&
                       std::strtod(MittelwertText(z).c_str(), nullptr) == static_cast<double>(summe) / 10.0,
                   "the mean is not the sum over ten");
            // The mean must leave the list alone too, which the default case checks.
            [[fallthrough]];
        }
        default:
            pruefe(liste(z) == liste(vorher), "a result changed the list");
            break;
        }
        if (klick == 4) {
            // Holds for negative entries as well: -3 % 2 is -1, not 0, and -4 % 2 is 0.
            const auto gerade = [](std::int32_t wert) { return wert % 2 == 0; };
            const auto anzahl = std::count_if(z.Liste.begin() + 1, z.Liste.end(), gerade);
            pruefe(std::all_of(z.GeradeZahlen.begin(), z.GeradeZahlen.end(), gerade) &&
                       z.GeradeZahlen.size() == static_cast<std::size_t>(anzahl),
                   "gerade Zahlen are not the even entries");
        }
        if (klick == 5)
            pruefe(ZeigtZahl(MinimumText(z), *std::min_element(z.Liste.begin() + 1, z.Liste.end())),
                   "the minimum is not the smallest entry");

        // falsch is passed on only if "OK" really stopped; with 0 the announcement is expected to
        // name all the entries read.
        PruefeAnsage(klick, z, gesagt, abgebrochen ? falsch : 0, klicks);
    }
    return klicks;
}

} // namespace zahlenliste::play
