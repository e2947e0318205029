#include "export/werte.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::string wert_text(const TRegler& regler, int position)
{
    char buf[32];
    const double wert = regler_wert(regler, position);
    const auto res = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
}

namespace {

std::string bereich(const Regler& r)
{
    const TRegler& b = r.bereich;
    return wert_text(b, b.Min) + " to " + wert_text(b, b.Max) + r.einheit + " in steps of " +
           wert_text(b, b.SmallChange) + r.einheit;
}

} // namespace

Lesart rasterzahl_lesen(std::string_view text, int teiler, long kleinste, long groesste, long& einheiten)
{
    // Far beyond every range; saturating there keeps all sums from overflow.
    constexpr long long Grenze = 1'000'000'000'000;
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    bool ziffern = false;
    long long ganz = 0;
    for (; i < text.size() && ziffer(text[i]); ++i) {
        ziffern = true;
        if (ganz < Grenze) ganz = ganz * 10 + (text[i] - '0');
    }
    // The decimals the grid resolves go into the value; any other non-zero
    // digit leaves a remainder, however far down it comes.
    long long bruch = 0, stelle = 1;
    bool rest = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && ziffer(text[i]); ++i) {
            ziffern = true;
            if (stelle < teiler) {
                bruch = bruch * 10 + (text[i] - '0');
                stelle *= 10;
            } else if (text[i] != '0') {
                rest = true;
            }
        }
    }
    if (!ziffern || i != text.size()) return Lesart::keine_zahl;
    for (; stelle < teiler; stelle *= 10) bruch *= 10;
    const long long betrag = std::min(ganz, Grenze) * teiler + bruch;
    const long long wert = negativ ? -betrag : betrag;
    // With a remainder the value lies just beyond `wert`, away from zero.
    const bool ausserhalb = wert < kleinste || wert > groesste ||
                            (rest && (negativ ? wert == kleinste : wert == groesste));
    if (ausserhalb) return Lesart::ausserhalb;
    if (rest) return Lesart::neben_dem_raster;
    einheiten = static_cast<long>(wert);
    return Lesart::gut;
}

bool position_lesen(const std::string& text, const Regler& regler, int& position, std::string& fehler)
{
    const TRegler& b = regler.bereich;
    long einheiten = 0;
    const char* befund = nullptr;
    switch (rasterzahl_lesen(text, b.Teiler, b.Min, b.Max, einheiten)) {
    case Lesart::gut:
        position = static_cast<int>(einheiten);
        return true;
    case Lesart::keine_zahl:
        fehler = std::string(regler.option) + ": '" + text + "' is not a number (allowed: " + bereich(regler) + ")";
        return false;
    case Lesart::neben_dem_raster:
        befund = " is off the grid";
        break;
    case Lesart::ausserhalb:
        befund = " is out of range";
        break;
    }
    fehler = std::string(regler.option) + ": " + text + befund + " (allowed: " + bereich(regler) + ")";
    return false;
}

bool positionen_lesen(const std::string& text, const Regler& regler, std::vector<int>& positionen, std::string& fehler)
{
    positionen.clear();
    const auto erster = text.find(':');
    if (erster == std::string::npos) {
        int p = 0;
        if (!position_lesen(text, regler, p, fehler)) return false;
        positionen.push_back(p);
        return true;
    }
    const auto zweiter = text.find(':', erster + 1);
    if (zweiter == std::string::npos || text.find(':', zweiter + 1) != std::string::npos) {
        fehler = std::string(regler.option) + ": '" + text + "' is not FROM:TO:STEP (allowed: " + bereich(regler) + ")";
        return false;
    }
    int von = 0, bis = 0;
    if (!position_lesen(text.substr(0, erster), regler, von, fehler)) return false;
    if (!position_lesen(text.substr(erster + 1, zweiter - erster - 1), regler, bis, fehler)) return false;
    const std::string schritt_text = text.substr(zweiter + 1);
    long schritt_einheiten = 0;
    if (rasterzahl_lesen(schritt_text, regler.bereich.Teiler, 1, std::numeric_limits<long>::max(), schritt_einheiten) !=
            Lesart::gut ||
        schritt_einheiten % regler.bereich.SmallChange != 0) {
        fehler = std::string(regler.option) + ": step '" + schritt_text +
                 "' must be a positive multiple of the grid (allowed: " + bereich(regler) + ")";
        return false;
    }
    if (von > bis) {
        fehler = std::string(regler.option) + ": FROM " + text.substr(0, erster) + " lies above TO " +
                 text.substr(erster + 1, zweiter - erster - 1) + " (allowed: " + bereich(regler) + ")";
        return false;
    }
    for (long p = von; p <= bis; p += schritt_einheiten) positionen.push_back(static_cast<int>(p));
    return true;
}

Lesart ganzzahl_lesart(const std::string& text, long kleinste, long groesste, long& wert)
{
    if (text.empty() || text.rfind("+-", 0) == 0) return Lesart::keine_zahl;
    const char* anfang = text.data();
    const char* ende = text.data() + text.size();
    if (*anfang == '+') ++anfang;
    long gelesen = 0;
    const auto res = std::from_chars(anfang, ende, gelesen);
    if (res.ptr != ende) return Lesart::keine_zahl;
    if (res.ec == std::errc::result_out_of_range) return Lesart::ausserhalb;
    if (res.ec != std::errc()) return Lesart::keine_zahl;
    if (gelesen < kleinste || gelesen > groesste) return Lesart::ausserhalb;
    wert = gelesen;
    return Lesart::gut;
}

bool ganzzahl_lesen(const std::string& text, long kleinste, long groesste, long& wert)
{
    return ganzzahl_lesart(text, kleinste, groesste, wert) == Lesart::gut;
}

std::string bereich_text(const Bereich& bereich)
{
    return std::to_string(bereich.kleinste) + " to " + std::to_string(bereich.groesste);
}

bool ganzzahlen_lesen(const std::string& text, char trenner, const Bereich* bereiche, int anzahl, long* werte)
{
    std::size_t anfang = 0;
    for (int i = 0; i < anzahl; ++i) {
        const std::size_t ende = i + 1 < anzahl ? text.find(trenner, anfang) : text.size();
        if (ende == std::string::npos) return false;
        if (!ganzzahl_lesen(text.substr(anfang, ende - anfang), bereiche[i].kleinste, bereiche[i].groesste, werte[i]))
            return false;
        anfang = ende + 1;
    }
    return true;
}

std::string groesse_lesen(const std::string& text, long& breite, long& hoehe)
{
    const Bereich bereiche[2] = {Breiten, Hoehen};
    long groesse[2] = {};
    if (!ganzzahlen_lesen(text, 'x', bereiche, 2, groesse))
        return "--size: '" + text + "' is not WxH with W " + bereich_text(Breiten) + " and H " + bereich_text(Hoehen);
    breite = groesse[0];
    hoehe = groesse[1];
    return {};
}
