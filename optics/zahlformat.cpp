#include "optics/zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string gleitkomma_text(double x, std::chars_format format, int genauigkeit)
{
    char text[40];
#if defined(__cpp_lib_to_chars)
    const auto res = std::to_chars(text, text + sizeof text, x, format, genauigkeit);
    return std::string(text, res.ptr);
#else
    // printf's %e and %g are what to_chars' scientific and general forms are
    // defined by; this C library writes a point in every locale.
    const int laenge = std::snprintf(text, sizeof text, format == std::chars_format::scientific ? "%.*e" : "%.*g",
                                     genauigkeit, x);
    return std::string(text, std::size_t(std::max(laenge, 0)));
#endif
}

std::string zahl_formatieren_genau(double x, int breite, int stellen)
{
    std::string text;
    if (!std::isfinite(x)) {
        text = std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
    } else {
        // 18 significant digits, correctly rounded, in scientific form
        // (d.ddddddddddddddddde±x); std::to_chars ignores the locale.
        const std::string text_e = gleitkomma_text(std::abs(x), std::chars_format::scientific, 17);
        const char* wissenschaftlich = text_e.c_str();
        const char* e = std::strchr(wissenschaftlich, 'e');
        const int exponent = std::atoi(e + 1);

        // Digits D with the value 0.D × 10^punkt: leading zeros for small
        // numbers, trailing zeros up to `stellen` decimals and one digit
        // beyond for the rounding decision.
        int punkt = exponent + 1;
        const int fuehrende_nullen = punkt < 1 ? 1 - punkt : 0;
        if (punkt < 1) punkt = 1;
        const int behalten = punkt + stellen;
        std::string ziffern(static_cast<std::size_t>(behalten + 2), '0');
        int pos = fuehrende_nullen;
        for (const char* c = wissenschaftlich; c < e && pos <= behalten; ++c)
            if (*c != '.') ziffern[static_cast<std::size_t>(pos++)] = *c;

        const bool aufrunden = ziffern[static_cast<std::size_t>(behalten)] >= '5';
        ziffern.resize(static_cast<std::size_t>(behalten));
        if (aufrunden) {
            std::size_t i = ziffern.size();
            while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
            if (i == 0) {
                ziffern.insert(0, 1, '1');
                ++punkt;
            } else {
                ++ziffern[i - 1];
            }
        }

        std::size_t erste = 0;
        while (erste + 1 < static_cast<std::size_t>(punkt) && ziffern[erste] == '0') ++erste;
        // A negative value that rounds to zero still shows its sign.
        if (x < 0) text.push_back('-');
        text.append(ziffern, erste, static_cast<std::size_t>(punkt) - erste);
        if (stellen > 0) {
            text.push_back('.');
            text.append(ziffern, static_cast<std::size_t>(punkt), std::string::npos);
        }
    }
    if (static_cast<int>(text.size()) < breite) text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    return text;
}

namespace {

constexpr double Zehnerpotenz[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Distance from a half below which the short road leaves the decision to
// the full expansion. |x| × 10^stellen is off by at most 2e-7 below 1e9,
// through the product's rounding and the 18-digit rounding together.
constexpr double Sicherheitsabstand = 1e-6;

} // namespace

std::string zahl_formatieren(double x, int breite, int stellen)
{
    // The short road: |x| × 10^stellen rounded to the nearest whole number,
    // which decides as the 18-digit expansion does wherever the fraction is
    // clear of a half. Elsewhere, and for large or odd values, the full one.
    if (stellen < 0 || stellen > 9) return zahl_formatieren_genau(x, breite, stellen);
    const double y = std::abs(x) * Zehnerpotenz[stellen];
    if (!(y < 1e9)) return zahl_formatieren_genau(x, breite, stellen);
    const double ganz = std::floor(y);
    const double rest = y - ganz;
    if (std::abs(rest - 0.5) <= Sicherheitsabstand) return zahl_formatieren_genau(x, breite, stellen);
    std::uint64_t wert = std::uint64_t(ganz) + (rest > 0.5 ? 1 : 0);

    // Digits from the last, at least one before the point.
    char rueckwaerts[24];
    int n = 0;
    while (wert > 0 || n <= stellen) {
        rueckwaerts[n++] = char('0' + wert % 10);
        wert /= 10;
    }
    char text[32];
    int laenge = 0;
    // A negative value that rounds to zero still shows its sign.
    if (x < 0) text[laenge++] = '-';
    for (int i = n - 1; i >= 0; --i) {
        text[laenge++] = rueckwaerts[i];
        if (i == stellen && stellen > 0) text[laenge++] = '.';
    }
    std::string ergebnis;
    if (laenge < breite) ergebnis.assign(std::size_t(breite - laenge), ' ');
    ergebnis.append(text, std::size_t(laenge));
    return ergebnis;
}
