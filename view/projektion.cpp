#include "view/projektion.h"

#include "toolkit/fenster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Rounds to the nearest integer, halves to even, as a 32-bit value. Values
// beyond 32 bits saturate rather than overflow the conversion; NaN gives 0.
std::int32_t runden_32(double q)
{
    if (std::isnan(q)) {
        return 0;
    }
    const double r = std::nearbyint(q);
    if (r >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (r <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(r);
}

std::int16_t saettigen_16(std::int64_t wert)
{
    if (wert > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (wert < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(wert);
}

// Scale, shift and rotate: the point as the eye sees it, before perspective.
TVektor punkt_transformieren(const TAnsicht& ansicht, double x, double y, double z)
{
    TVektor p{x, y, z};
    punkt_skalieren(p, ansicht.Groesse);
    punkt_verschieben(p, ansicht.Verschiebung_x, ansicht.Verschiebung_y, ansicht.Verschiebung_z);
    punkt_drehen(p, ansicht.Drehung_x, ansicht.Drehung_y, ansicht.Drehung_z);
    return p;
}

bool vor_auge(const TAnsicht& ansicht, const TVektor& p)
{
    // Written so that NaN counts as not in front.
    return ansicht.Betrachterabstand - p.z > Mindestabstand_Auge;
}

TGradtabelle tabelle(double (*funktion)(double))
{
    TGradtabelle t;
    for (int i = -180; i <= 180; ++i) t[i] = funktion(grad_in_bogen(i));
    return t;
}

} // namespace

const TGradtabelle& sinustabelle()
{
    static const TGradtabelle t = tabelle([](double x) { return std::sin(x); });
    return t;
}

const TGradtabelle& kosinustabelle()
{
    static const TGradtabelle t = tabelle([](double x) { return std::cos(x); });
    return t;
}

void grafik_vorbereiten(TFensterflaeche& fenster, TGrafik& grafik, TAnsicht& ansicht)
{
    grafik.Bildpuffer = std::make_unique<TBitmap>();
    grafik.Bildpuffer->setWidth(fenster.Width());
    grafik.Bildpuffer->setHeight(fenster.Height());

    // The eye stands a fixed 3000 pixels before the picture, so a scale that
    // kept growing with the window would bring the scene up to the eye (from
    // about 3700 pixels wide on). Wider windows keep the scale of this width.
    ansicht.Groesse_Basis = std::min(fenster.Width(), Groesste_Bezugsbreite) * 0.0732421875;
    // Sets Groesse from Groesse_Basis, so it must follow it.
    grundeinstellung(ansicht);

    grafik.Bildmitte_x = static_cast<std::int16_t>(runden_32(fenster.Width() / 2.9));
    grafik.Bildmitte_y = static_cast<std::int16_t>(fenster.Height() / 2);
}

void punkt_skalieren(TVektor& p, double f)
{
    p.x = p.x * f;
    p.y = p.y * f;
    p.z = p.z * f;
}

void punkt_verschieben(TVektor& p, double dx, double dy, double dz)
{
    p.x = p.x + dx;
    p.y = p.y + dy;
    p.z = p.z + dz;
}

void punkt_drehen(TVektor& p, std::int16_t a_x, std::int16_t a_y, std::int16_t a_z)
{
    if (a_z != 0) {
        const double s = sinustabelle()[a_z];
        const double c = kosinustabelle()[a_z];
        const double x = p.x * c - p.y * s;
        const double y = p.x * s + p.y * c;
        p.x = x;
        p.y = y;
    }
    if (a_x != 0) {
        const double s = sinustabelle()[a_x];
        const double c = kosinustabelle()[a_x];
        const double y = p.y * c - p.z * s;
        const double z = p.y * s + p.z * c;
        p.y = y;
        p.z = z;
    }
    if (a_y != 0) {
        const double s = sinustabelle()[a_y];
        const double c = kosinustabelle()[a_y];
        const double z = p.z * c - p.x * s;
        const double x = p.z * s + p.x * c;
        p.z = z;
        p.x = x;
    }
}

TPoint punkt_projizieren(const TAnsicht& ansicht, const TGrafik& grafik, double x, double y, double z,
                         bool& vor_auge_ergebnis)
{
    const TVektor p = punkt_transformieren(ansicht, x, y, z);
    const double d = ansicht.Betrachterabstand;
    vor_auge_ergebnis = vor_auge(ansicht, p);
    const double nenner = vor_auge_ergebnis ? d - p.z : Mindestabstand_Auge;
    const std::int64_t dx = runden_32(p.x * d / nenner);
    const std::int64_t dy = runden_32(-p.y * d / nenner);
    return {saettigen_16(grafik.Bildmitte_x + dx), saettigen_16(grafik.Bildmitte_y + dy)};
}

TPoint punkt_projizieren(const TAnsicht& ansicht, const TGrafik& grafik, double x, double y, double z)
{
    bool vor_auge_ergebnis = false;
    return punkt_projizieren(ansicht, grafik, x, y, z, vor_auge_ergebnis);
}

bool punkt_vor_auge(const TAnsicht& ansicht, double x, double y, double z)
{
    return vor_auge(ansicht, punkt_transformieren(ansicht, x, y, z));
}
