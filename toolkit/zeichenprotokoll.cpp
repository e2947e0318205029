#include "toolkit/zeichenprotokoll.h"

#include <algorithm>
#include <cstdint>

namespace {

std::uint64_t mischen(std::uint64_t summe, std::int64_t wert)
{
    // FNV-1a over the value's bytes: cheap, and enough to tell calls apart
    // before they are compared in full.
    for (int i = 0; i < 8; ++i) {
        summe ^= std::uint64_t(wert >> (8 * i)) & 0xFF;
        summe *= 0x100000001B3ull;
    }
    return summe;
}

// Largest table of the matching, in cells; longer records are matched by
// position, which is correct too, only coarser.
constexpr std::int64_t Groesste_Tabelle = std::int64_t(1) << 20;

} // namespace

void TZeichenprotokoll::leeren()
{
    punkte_.clear();
    aufrufe_.clear();
    bestimmt_ = true;
}

void TZeichenprotokoll::aufnehmen(TAufrufart art, const TPen& stift, const TBrush& pinsel, const QPoint* punkte,
                                  int anzahl, const QRect& kasten)
{
    const int anfang = static_cast<int>(punkte_.size());
    std::uint64_t summe = 0xCBF29CE484222325ull;
    for (std::int64_t wert :
         {std::int64_t(art), std::int64_t(stift.Color), std::int64_t(stift.Style), std::int64_t(stift.Width),
          std::int64_t(stift.Mode), std::int64_t(pinsel.Color), std::int64_t(pinsel.Style), std::int64_t(kasten.left()),
          std::int64_t(kasten.top()), std::int64_t(kasten.right()), std::int64_t(kasten.bottom())})
        summe = mischen(summe, wert);
    for (int i = 0; i < anzahl; ++i) {
        punkte_.push_back(punkte[i]);
        summe = mischen(summe, (std::int64_t(punkte[i].x()) << 32) ^ std::uint32_t(punkte[i].y()));
    }
    aufrufe_.push_back({art, stift, pinsel, anfang, anzahl, kasten, summe});
}

bool TZeichenprotokoll::gleich(int i, const TZeichenprotokoll& anderes, int j) const
{
    const TAufruf& a = aufrufe_[std::size_t(i)];
    const TAufruf& b = anderes.aufrufe_[std::size_t(j)];
    if (a.pruefsumme != b.pruefsumme || a.art != b.art || a.anzahl != b.anzahl || a.kasten != b.kasten) return false;
    if (a.stift.Color != b.stift.Color || a.stift.Style != b.stift.Style || a.stift.Width != b.stift.Width ||
        a.stift.Mode != b.stift.Mode || a.pinsel.Color != b.pinsel.Color || a.pinsel.Style != b.pinsel.Style)
        return false;
    return std::equal(Punkte(a), Punkte(a) + a.anzahl, anderes.Punkte(b));
}

std::optional<std::vector<QRect>> geaenderte_kaesten(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu)
{
    if (!alt.bestimmt() || !neu.bestimmt()) return std::nullopt;
    // A pixel outside the box of every unmatched call is set by the matched
    // calls alone; they are equal and come in the same order in both
    // images, so they give it the same value in both.
    const int n = alt.Anzahl();
    const int m = neu.Anzahl();
    int vorne = 0;
    while (vorne < n && vorne < m && alt.gleich(vorne, neu, vorne)) ++vorne;
    int hinten = 0;
    while (hinten < n - vorne && hinten < m - vorne && alt.gleich(n - 1 - hinten, neu, m - 1 - hinten)) ++hinten;
    const int a = n - vorne - hinten;
    const int b = m - vorne - hinten;
    std::vector<char> alt_gepaart(std::size_t(a), 0);
    std::vector<char> neu_gepaart(std::size_t(b), 0);
    if (a > 0 && b > 0 && std::int64_t(a + 1) * (b + 1) <= Groesste_Tabelle) {
        // Longest common subsequence of the middle parts.
        const std::size_t zeile = std::size_t(b) + 1;
        std::vector<std::uint16_t> laenge((std::size_t(a) + 1) * zeile, 0);
        const auto L = [&](int i, int j) -> std::uint16_t& { return laenge[std::size_t(i) * zeile + std::size_t(j)]; };
        for (int i = a - 1; i >= 0; --i)
            for (int j = b - 1; j >= 0; --j)
                L(i, j) = alt.gleich(vorne + i, neu, vorne + j) ? std::uint16_t(L(i + 1, j + 1) + 1)
                                                                : std::max(L(i + 1, j), L(i, j + 1));
        int i = 0, j = 0;
        while (i < a && j < b) {
            if (alt.gleich(vorne + i, neu, vorne + j)) {
                alt_gepaart[std::size_t(i++)] = 1;
                neu_gepaart[std::size_t(j++)] = 1;
            } else if (L(i + 1, j) >= L(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    } else {
        for (int k = 0; k < std::min(a, b); ++k)
            if (alt.gleich(vorne + k, neu, vorne + k)) alt_gepaart[std::size_t(k)] = neu_gepaart[std::size_t(k)] = 1;
    }
    std::vector<QRect> kaesten;
    for (int i = 0; i < a; ++i)
        if (!alt_gepaart[std::size_t(i)] && !alt.Kasten(vorne + i).isEmpty()) kaesten.push_back(alt.Kasten(vorne + i));
    for (int j = 0; j < b; ++j)
        if (!neu_gepaart[std::size_t(j)] && !neu.Kasten(vorne + j).isEmpty()) kaesten.push_back(neu.Kasten(vorne + j));
    return kaesten;
}

std::optional<QRegion> unterschied(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu)
{
    const std::optional<std::vector<QRect>> kaesten = geaenderte_kaesten(alt, neu);
    if (!kaesten) return std::nullopt;
    QRegion bereich;
    for (const QRect& k : *kaesten) bereich += k;
    return bereich;
}

std::vector<QRect> rechtecke_zusammenfassen(std::vector<QRect> kaesten)
{
    // What one more rectangle costs beyond its area, in pixels: each call
    // reaching it is set up and drawn once more.
    constexpr std::int64_t Aufschlag = 32 * 1024;
    const auto flaeche = [](const QRect& r) { return std::int64_t(r.width()) * r.height(); };
    kaesten.erase(std::remove_if(kaesten.begin(), kaesten.end(), [](const QRect& r) { return r.isEmpty(); }),
                  kaesten.end());
    bool verbunden = true;
    while (verbunden) {
        verbunden = false;
        for (std::size_t i = 0; i < kaesten.size(); ++i)
            for (std::size_t j = i + 1; j < kaesten.size();) {
                const QRect beide = kaesten[i] | kaesten[j];
                if (flaeche(beide) <= flaeche(kaesten[i]) + flaeche(kaesten[j]) + Aufschlag) {
                    kaesten[i] = beide;
                    kaesten[j] = kaesten.back();
                    kaesten.pop_back();
                    verbunden = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
    }
    return kaesten;
}
