#include "optics/zahlformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

std::string zahl_formatieren(double x, int breite, int stellen)
{
    std::string text;
    if (!std::isfinite(x)) {
        text = std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
    } else {
        // 18 significant digits, correctly rounded, in scientific form
        // (d.ddddddddddddddddde±x); std::to_chars ignores the locale.
        char wissenschaftlich[40];
        const auto res = std::to_chars(wissenschaftlich, wissenschaftlich + sizeof wissenschaftlich, std::abs(x),
                                       std::chars_format::scientific, 17);
        *res.ptr = '\0';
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
