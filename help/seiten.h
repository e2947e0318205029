// The book's pages, listed here and nowhere else: each page's topic (the name
// of its template, help/Hilfe0/THEMA.html.in and help/SPRACHE/THEMA.html.in,
// and of the page, THEMA.html), its title (German, the heading and the name
// the neighbours' links give it, translated in the context "Buch") and its
// part of the book, in reading order. The filler takes the navigation from
// it, the build its templates and the pages of the handouts
// (help/CMakeLists.txt reads the table as text: one row a line, as written),
// the tests what they expect of every page.
#pragma once

#include "optics/uebersetzbar.h"

#include <array>
#include <cstddef>
#include <string_view>

enum class TSeitenart {
    Schuelerseite, // a page of the reading order
    Arbeitsblatt,  // a page of the reading order that the teachers' part answers
    Lehrerteil,    // the teachers' part: outside the reading order, no students' page links it
};

struct TBuchseite {
    const char* thema = "";
    const char* titel = "";
    TSeitenart art = TSeitenart::Schuelerseite;
};

inline constexpr TBuchseite Buchseiten[] = {
    {"Inhalt", QT_TRANSLATE_NOOP("Buch", "Inhalt"), TSeitenart::Schuelerseite},
    {"Bedienung", QT_TRANSLATE_NOOP("Buch", "Bedienung"), TSeitenart::Schuelerseite},
    {"Licht", QT_TRANSLATE_NOOP("Buch", "Warum das Licht bricht"), TSeitenart::Schuelerseite},
    {"Brechungsgesetz", QT_TRANSLATE_NOOP("Buch", "Brechungsgesetz"), TSeitenart::Schuelerseite},
    {"Fresnel", QT_TRANSLATE_NOOP("Buch", "Fresnelsche Formeln"), TSeitenart::Schuelerseite},
    {"Herleitung", QT_TRANSLATE_NOOP("Buch", "Woher die Fresnelschen Formeln kommen"), TSeitenart::Schuelerseite},
    {"Amplituden", QT_TRANSLATE_NOOP("Buch", "Amplituden und Phasensprung"), TSeitenart::Schuelerseite},
    {"Brewster", QT_TRANSLATE_NOOP("Buch", "Brewster-Winkel"), TSeitenart::Schuelerseite},
    {"Totalreflexion", QT_TRANSLATE_NOOP("Buch", "Totalreflexion"), TSeitenart::Schuelerseite},
    {"Polarisation", QT_TRANSLATE_NOOP("Buch", "Polarisation durch Reflexion"), TSeitenart::Schuelerseite},
    {"Grenzfaelle", QT_TRANSLATE_NOOP("Buch", "Grenzfälle"), TSeitenart::Schuelerseite},
    {"Bild", QT_TRANSLATE_NOOP("Buch", "Das Bild"), TSeitenart::Schuelerseite},
    {"Versuche", QT_TRANSLATE_NOOP("Buch", "Versuche"), TSeitenart::Arbeitsblatt},
    {"Aufgaben", QT_TRANSLATE_NOOP("Buch", "Aufgaben"), TSeitenart::Arbeitsblatt},
    {"Formeln", QT_TRANSLATE_NOOP("Buch", "Formelsammlung"), TSeitenart::Schuelerseite},
    {"Glossar", QT_TRANSLATE_NOOP("Buch", "Glossar"), TSeitenart::Schuelerseite},
    {"Rechnung", QT_TRANSLATE_NOOP("Buch", "Anhang: Zur Rechnung im Programm"), TSeitenart::Schuelerseite},
    {"Lehrkraefte", QT_TRANSLATE_NOOP("Buch", "Für Lehrkräfte: Beobachtungen und Lösungen"), TSeitenart::Lehrerteil},
};

// The rows of some parts, counted and picked in the list's order at compile
// time, so that the filler and the tests index fixed arrays.
constexpr std::size_t seitenzahl(bool (*gehoert_dazu)(TSeitenart))
{
    std::size_t n = 0;
    for (const TBuchseite& s : Buchseiten) n += gehoert_dazu(s.art) ? 1 : 0;
    return n;
}

template <std::size_t N>
constexpr std::array<TBuchseite, N> seiten_mit(bool (*gehoert_dazu)(TSeitenart))
{
    std::array<TBuchseite, N> auswahl{};
    std::size_t i = 0;
    for (const TBuchseite& s : Buchseiten)
        if (gehoert_dazu(s.art)) auswahl[i++] = s;
    return auswahl;
}

constexpr bool in_der_lesefolge(TSeitenart art)
{
    return art != TSeitenart::Lehrerteil;
}
constexpr bool arbeitsblatt(TSeitenart art)
{
    return art == TSeitenart::Arbeitsblatt;
}
constexpr bool lehrerteil(TSeitenart art)
{
    return art == TSeitenart::Lehrerteil;
}

// The students' pages in reading order; the first is the contents, which
// the help viewer opens by its topic "Inhalt".
inline constexpr auto Lesefolge = seiten_mit<seitenzahl(in_der_lesefolge)>(in_der_lesefolge);
// The pages' way "to the contents" leads where the viewer's own button does.
static_assert(std::string_view(Lesefolge[0].thema) == "Inhalt", "the contents come first in the reading order");
// The worksheets, which the teachers' part answers and links.
inline constexpr auto Arbeitsblaetter = seiten_mit<seitenzahl(arbeitsblatt)>(arbeitsblatt);

static_assert(seitenzahl(lehrerteil) == 1, "the book has one teachers' part");
inline constexpr TBuchseite Lehrerseite = seiten_mit<1>(lehrerteil)[0];
