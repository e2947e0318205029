#include "toolkit/skalierung.h"

#include <QFont>
#include <QFontMetrics>

#include <cstdlib>

int MulDiv(int a, int b, int c)
{
    long long z = static_cast<long long>(a) * b;
    long long r = (std::llabs(z) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
    return static_cast<int>(((z < 0) != (c < 0)) ? -r : r);
}

int fensterschrift_pixel(int pixel_pro_zoll)
{
    if (pixel_pro_zoll <= Entwurf_Pixel_pro_Zoll) return Entwurf_Fensterschrift;
    return MulDiv(Entwurf_Fensterschrift, pixel_pro_zoll, Entwurf_Pixel_pro_Zoll);
}

TSkalierung skalierung_fuer(int pixel_pro_zoll, const QFont& fensterschrift)
{
    if (pixel_pro_zoll <= Entwurf_Pixel_pro_Zoll) return {};
    return {QFontMetrics(fensterschrift).height(), Entwurf_Texthoehe};
}
