#include "zahlenliste/rules.h"

#include "common/runtime.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zahlenliste {

namespace {

constexpr int kAnzahl = Listenzustand::kAnzahl;

// Appends value to text, with ", " before it unless text is empty.
void Anhaengen(std::string& text, std::int32_t value)
{
    if (!text.empty())
        text += ", ";
    text += IntegerToText(value);
}

} // namespace

Listenzustand& Zustand()
{
    static Listenzustand zustand;
    return zustand;
}

void ZufallFuellen(Listenzustand& zustand)
{
    for (int i = 1; i <= kAnzahl; ++i)
        zustand.Liste[i] = static_cast<std::int32_t>(TruncateToWhole(RandomFraction() * 100));
}

void Einlesen(Listenzustand& zustand, const std::function<std::string(int)>& feldText)
{
    for (int i = 1; i <= kAnzahl; ++i)
        zustand.Liste[i] = TextToInteger(feldText(i));
}

std::string EintragText(const Listenzustand& zustand, int i) { return IntegerToText(zustand.Liste[i]); }

std::string Mittelwert(const Listenzustand& zustand)
{
    std::int64_t summe = 0;
    for (int i = 1; i <= kAnzahl; ++i)
        summe += zustand.Liste[i];
    // |summe| < 2^35, exact in a double; the quotient prints as its exact
    // one-decimal value within 15 significant digits.
    return RealToText(static_cast<double>(summe) / 10.0);
}

std::string Maximum(const Listenzustand& zustand)
{
    std::array<std::int32_t, 3> groesste{};
    std::partial_sort_copy(zustand.Liste.begin() + 1, zustand.Liste.end(), groesste.begin(),
                           groesste.end(), std::greater<>());
    std::string text;
    for (const std::int32_t wert : groesste)
        Anhaengen(text, wert);
    return text;
}

std::string Minimum(const Listenzustand& zustand)
{
    return IntegerToText(*std::min_element(zustand.Liste.begin() + 1, zustand.Liste.end()));
}

std::string VierzehnInListe(const Listenzustand& zustand)
{
    const bool gefunden = std::find(zustand.Liste.begin() + 1, zustand.Liste.end(), 14) != zustand.Liste.end();
    return gefunden ? "Ja" : "Nein";
}

std::string GeradeZahlen(const Listenzustand& zustand)
{
    std::string text;
    for (int i = 1; i <= kAnzahl; ++i)
        if (zustand.Liste[i] % 2 == 0)
            Anhaengen(text, zustand.Liste[i]);
    return text;
}

void Sortieren(Listenzustand& zustand)
{
    for (int durchgang = 1; durchgang <= kAnzahl - 1; ++durchgang)
        for (int i = 1; i <= kAnzahl - 1; ++i)
            if (zustand.Liste[i] > zustand.Liste[i + 1])
                std::swap(zustand.Liste[i], zustand.Liste[i + 1]);
}

std::string ListenText(const Listenzustand& zustand)
{
    std::string text;
    for (int i = 1; i <= kAnzahl; ++i)
        Anhaengen(text, zustand.Liste[i]);
    return text;
}

} // namespace zahlenliste
