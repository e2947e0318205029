#include "export/werte.h"

#include <charconv>
#include <cmath>

std::string wert_text(const TRegler& regler, int position)
{
    char buf[32];
    const double wert = static_cast<double>(position) / regler.Teiler;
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

bool zahl_lesen(const std::string& text, double& wert)
{
    if (text.empty() || text.rfind("+-", 0) == 0) return false;
    const char* anfang = text.data();
    if (*anfang == '+') ++anfang;
    const auto res = std::from_chars(anfang, text.data() + text.size(), wert, std::chars_format::fixed);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(wert);
}

// The value in grid units, if it lies on the grid (up to decimal noise).
bool rasterwert(double wert, int faktor, long& einheiten)
{
    const double skaliert = wert * faktor;
    if (!(std::abs(skaliert) < 1e9)) return false;
    const double gerundet = std::nearbyint(skaliert);
    if (std::abs(skaliert - gerundet) > 1e-6) return false;
    einheiten = static_cast<long>(gerundet);
    return true;
}

} // namespace

bool position_lesen(const std::string& text, const Regler& regler, int& position, std::string& fehler)
{
    double wert = 0;
    long einheiten = 0;
    if (!zahl_lesen(text, wert)) {
        fehler = std::string(regler.option) + ": '" + text + "' is not a number (allowed: " + bereich(regler) + ")";
        return false;
    }
    if (!rasterwert(wert, regler.bereich.Teiler, einheiten)) {
        fehler = std::string(regler.option) + ": " + text + " is off the grid (allowed: " + bereich(regler) + ")";
        return false;
    }
    if (einheiten < regler.bereich.Min || einheiten > regler.bereich.Max) {
        fehler = std::string(regler.option) + ": " + text + " is out of range (allowed: " + bereich(regler) + ")";
        return false;
    }
    position = static_cast<int>(einheiten);
    return true;
}

bool positionen_lesen(const std::string& text, const Regler& regler, std::vector<int>& positionen,
                      std::string& fehler)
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
    double schritt = 0;
    long schritt_einheiten = 0;
    if (!zahl_lesen(schritt_text, schritt) || !rasterwert(schritt, regler.bereich.Teiler, schritt_einheiten) ||
        schritt_einheiten <= 0) {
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

bool ganzzahl_lesen(const std::string& text, long kleinste, long groesste, long& wert)
{
    if (text.empty() || text.rfind("+-", 0) == 0) return false;
    const char* anfang = text.data();
    if (*anfang == '+') ++anfang;
    const auto res = std::from_chars(anfang, text.data() + text.size(), wert);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && wert >= kleinste && wert <= groesste;
}
