/*
 * Words the state's numbers for the fields and the announcements. The list texts share Verbunden;
 * single numbers go straight to the runtime's conversions, and nothing here changes the state.
 */
#include "zahlenliste/texte.h"

#include <cstdint>
#include <span>

namespace zahlenliste {

namespace {

std::string Verbunden(std::span<const std::int32_t> zahlen)
{
    std::string text;
    for (const std::int32_t zahl : zahlen) {
        // The text is empty only before the first number, so 9, 5 becomes "9, 5" with no comma at
        // either end. No numbers give an empty text.
        if (!text.empty())
            text += ", ";
        text += common::IntegerToText(zahl);
    }
    return text;
}

} // namespace

std::string EintragText(const Zustand& zustand, int i)
{
    return common::IntegerToText(zustand.Liste[static_cast<std::size_t>(i)]);
}

// subspan(1) leaves out the unused element 0.
std::string EintraegeText(const Zustand& zustand) { return Verbunden(std::span(zustand.Liste).subspan(1)); }

std::string MittelwertText(const Zustand& zustand) { return common::RealToText(zustand.Mittelwert); }

std::string MaximumText(const Zustand& zustand) { return Verbunden(zustand.Maximum); }

std::string MinimumText(const Zustand& zustand) { return common::IntegerToText(zustand.Minimum); }

std::string VierzehnText(const Zustand& zustand) { return zustand.Vierzehn ? "Ja" : "Nein"; }

std::string GeradeZahlenText(const Zustand& zustand) { return Verbunden(zustand.GeradeZahlen); }

std::string SortiertText(const Zustand& zustand) { return Verbunden(zustand.Sortiert); }

} // namespace zahlenliste
