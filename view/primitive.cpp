#include "view/primitive.h"

#include "optics/zustand.h"
#include "toolkit/grafik.h"
#include "view/projektion.h"
#include "view/strichprotokoll.h"

#include <cmath>

namespace {

double laenge(const TVektor& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void strich(const TZeichnung& z, const TVektor& a, const TVektor& b)
{
    linie_zeichnen(z, a.x, a.y, a.z, b.x, b.y, b.z);
}

// Shaft P→T and the two head strokes T→T+s·H1, T→T+s·H2.
void pfeil_mit_kopf(const TZeichnung& z, const TVektor& P, const TVektor& T, double s, const TVektor& H1,
                    const TVektor& H2)
{
    const TVektor E1 = vektor_addieren(T, vektor_skalieren(s, H1));
    const TVektor E2 = vektor_addieren(T, vektor_skalieren(s, H2));
    strich(z, P, T);
    strich(z, T, E1);
    strich(z, T, E2);
}

} // namespace

void linie_zeichnen(const TZeichnung& z, double x1, double y1, double z1, double x2, double y2, double z2)
{
    bool vor_auge_1 = false;
    bool vor_auge_2 = false;
    const TPoint S1 = punkt_projizieren(z.ansicht, z.grafik, x1, y1, z1, vor_auge_1);
    const TPoint S2 = punkt_projizieren(z.ansicht, z.grafik, x2, y2, z2, vor_auge_2);
    // Past the eye the perspective turns the picture inside out; such a
    // segment has no sensible image.
    const bool zeichnen = vor_auge_1 && vor_auge_2;
    strich_melden({x1, y1, z1}, {x2, y2, z2}, S1, S2, zeichnen);
    if (zeichnen) {
        z.canvas.MoveTo(S1.X, S1.Y);
        z.canvas.LineTo(S2.X, S2.Y);
    }
}

void pfeil_zeichnen(const TZeichnung& z, double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    linie_zeichnen(z, x1, y1, z1, x2, y2, z2);
    if (dx == 0 && dy == 0) {
        return;
    }

    double phi;
    if (std::fabs(dy) / 100 > std::fabs(dx)) {
        // Nearly vertical: snap, so that dy/dx never blows up.
        phi = dy < 0 ? -Pi / 2 : Pi / 2;
    } else if (dx > 0) {
        phi = std::atan(dy / dx);
    } else {
        phi = std::atan(dy / dx) + Pi;
    }

    const double L = Pfeilspitze_Laenge;
    linie_zeichnen(z, x2, y2, z2, x2 - L * std::cos(phi + 0.2), y2 - L * std::sin(phi + 0.2), z2);
    linie_zeichnen(z, x2, y2, z2, x2 - L * std::cos(phi - 0.2), y2 - L * std::sin(phi - 0.2), z2);
}

void vektor_zeichnen(const TZeichnung& z, const TVektor& P, const TVektor& V, const TVektor& W)
{
    const double betrag_W = laenge(W);
    const double betrag_V = laenge(V);
    const TVektor T = vektor_addieren(P, V);
    if (betrag_V == 0) {
        return;
    }
    if (betrag_W == 0) {
        strich(z, P, T);
        return;
    }

    const double k1 = -1 / betrag_V;
    const double k2 = (1 / betrag_W) / Spitzenbreite_Teiler;
    const double k3 = (-1 / betrag_W) / Spitzenbreite_Teiler;
    const TVektor H1 = vektor_addieren(vektor_skalieren(k1, V), vektor_skalieren(k2, W));
    const TVektor H2 = vektor_addieren(vektor_skalieren(k1, V), vektor_skalieren(k3, W));

    double s = (1 / laenge(H1)) / Spitzenlaenge_Teiler;
    // A short vector's head reaches back no further than its tail.
    if (betrag_V < s) {
        s = betrag_V;
    }
    pfeil_mit_kopf(z, P, T, s, H1, H2);
}

void resultierende_zeichnen(const TZeichnung& z, const TVektor& A, const TVektor& U, const TVektor& V,
                            const TVektor& W_U, const TVektor& W_V)
{
    const double betrag_U = laenge(U);
    const double betrag_V = laenge(V);
    const TVektor S = vektor_addieren(U, V);
    const double betrag_S = laenge(S);
    const TVektor T = vektor_addieren(A, S);

    // A vanishing component leaves the other as the resultant, with its
    // head spread along where the vanishing one would point.
    if (betrag_U < 0.02) {
        vektor_zeichnen(z, A, V, W_U);
        return;
    }
    if (betrag_V < 0.02) {
        vektor_zeichnen(z, A, U, W_V);
        return;
    }
    if (betrag_S == 0) {
        return;
    }

    const double Q = std::sqrt((betrag_V * betrag_V / (betrag_U * betrag_U)) * (U.x * U.x + U.y * U.y + U.z * U.z) +
                               (betrag_U * betrag_U / (betrag_V * betrag_V)) * (V.x * V.x + V.y * V.y + V.z * V.z));
    const double c1 = -1 / betrag_S - ((betrag_V / betrag_U) / Q) / Spitzenbreite_Teiler;
    const double c2 = -1 / betrag_S + ((betrag_V / betrag_U) / Q) / Spitzenbreite_Teiler;
    const double c3 = -1 / betrag_S + ((betrag_U / betrag_V) / Q) / Spitzenbreite_Teiler;
    const double c4 = -1 / betrag_S - ((betrag_U / betrag_V) / Q) / Spitzenbreite_Teiler;
    const TVektor H1 = vektor_addieren(vektor_skalieren(c1, U), vektor_skalieren(c3, V));
    const TVektor H2 = vektor_addieren(vektor_skalieren(c2, U), vektor_skalieren(c4, V));

    double s = (1 / laenge(H1)) / Spitzenlaenge_Teiler;
    if (betrag_S < s) {
        s = betrag_S;
    }
    pfeil_mit_kopf(z, A, T, s, H1, H2);
}
