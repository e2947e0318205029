#include "optics/zahlformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::string zahl_formatieren(double x, int breite, int stellen)
{
    std::string text;
    if (!std::isfinite(x)) {
        text = std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
    } else {
        // 18 significant digits, correctly rounded, in scientific form:
        // d.ddddddddddddddddde±x. std::to_chars ignores the locale.
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
        std::string s(buf, res.ptr);

        const bool negativ = x < 0; // not for -0.0
        if (s[0] == '-') s.erase(0, 1);
        const auto e = s.find('e');
        const int exponent = std::atoi(s.c_str() + e + 1);
        std::string ziffern = s.substr(0, 1) + s.substr(2, e - 2); // 18 digits

        // Digit string D with value 0.D × 10^punkt, padded so that it reaches
        // `stellen` decimals and one digit beyond for the rounding decision.
        int punkt = exponent + 1;
        if (punkt < 1) {
            ziffern.insert(0, static_cast<std::size_t>(1 - punkt), '0');
            punkt = 1;
        }
        const std::size_t behalten = static_cast<std::size_t>(punkt + stellen);
        if (ziffern.size() < behalten + 1) ziffern.append(behalten + 1 - ziffern.size(), '0');

        const bool aufrunden = ziffern[behalten] >= '5';
        ziffern.resize(behalten);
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

        std::string ganz = ziffern.substr(0, static_cast<std::size_t>(punkt));
        const std::string bruch = ziffern.substr(static_cast<std::size_t>(punkt));
        const auto erste = ganz.find_first_not_of('0');
        ganz = erste == std::string::npos ? "0" : ganz.substr(erste);

        // A negative value that rounds to zero still shows its sign.
        if (negativ) text = "-";
        text += ganz;
        if (stellen > 0) text += "." + bruch;
    }
    if (static_cast<int>(text.size()) < breite) text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    return text;
}
