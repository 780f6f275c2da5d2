#include "zahlenliste/rules.h"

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
    text += common::IntegerToText(value);
}

} // namespace

void ZufallFuellen(Listenzustand& zustand)
{
    for (int i = 1; i <= kAnzahl; ++i)
        zustand.Liste[i] = static_cast<std::int32_t>(common::TruncateToWhole(common::RandomFraction(zustand.Zufall) * 100));
}

void Einlesen(Listenzustand& zustand, const std::function<std::int32_t(int)>& eintrag)
{
    for (int i = 1; i <= kAnzahl; ++i)
        zustand.Liste[i] = eintrag(i);
}

std::string EintragText(const Listenzustand& zustand, int i) { return common::IntegerToText(zustand.Liste[i]); }

std::string Mittelwert(const Listenzustand& zustand)
{
    std::int64_t summe = 0;
    for (int i = 1; i <= kAnzahl; ++i)
        summe += zustand.Liste[i];
    // |summe| < 2^35, exact in a double; the quotient prints as its exact
    // one-decimal value within 15 significant digits.
    return common::RealToText(static_cast<double>(summe) / 10.0);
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
    return common::IntegerToText(*std::min_element(zustand.Liste.begin() + 1, zustand.Liste.end()));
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

namespace {

void Schreibe(Listenzustand& zustand, int edit, std::string text)
{
    zustand.Feldtext[static_cast<std::size_t>(edit)] = std::move(text);
    zustand.Geschrieben |= Feld(edit);
}

} // namespace

void SetEingabe(Listenzustand& zustand)
{
    for (int i = 1; i <= kAnzahl; ++i)
        Schreibe(zustand, i, EintragText(zustand, i));
}

void Button1Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    ZufallFuellen(zustand);
    SetEingabe(zustand);
}

void Button2Click(Listenzustand& zustand, const std::function<std::int32_t(int)>& eintrag)
{
    zustand.Geschrieben = 0;
    Einlesen(zustand, eintrag);
}

void Button4Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    Schreibe(zustand, 11, Maximum(zustand));
}

void Button6Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    Schreibe(zustand, 15, GeradeZahlen(zustand));
}

void Button3Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    Schreibe(zustand, 12, Mittelwert(zustand));
}

void Button5Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    Schreibe(zustand, 13, Minimum(zustand));
}

void Button7Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    Schreibe(zustand, 14, VierzehnInListe(zustand));
}

void Button8Click(Listenzustand& zustand)
{
    zustand.Geschrieben = 0;
    Sortieren(zustand);
    Schreibe(zustand, 16, ListenText(zustand));
}

} // namespace zahlenliste
