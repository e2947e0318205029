#include "view/szene.h"

#include "optics/zustand.h"
#include "toolkit/fenster.h"
#include "toolkit/grafik.h"
#include "view/primitive.h"
#include "view/projektion.h"
#include "view/strichprotokoll.h"

#include <cmath>

double Einfall_x = 0.0;
double Einfall_y = 0.0;
double Brechung_x = 0.0;
double Brechung_y = 0.0;

TVektor Ansatzpunkt{};
TVektor Feld_parallel{};
TVektor Feld_senkrecht{};
TVektor Feld_parallel_reflektiert{};
TVektor Feld_senkrecht_reflektiert{};
TVektor Feld_parallel_gebrochen{};
TVektor Feld_senkrecht_gebrochen{};

namespace {

// Corners of the wave-front squares are sums (vektor_addieren) and
// differences of the centre and the two half-side vectors.
TVektor minus(const TVektor& a, const TVektor& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Screen point of a corner; `alle_vor_auge` drops to false for a corner that
// is not in front of the eye, and the figure is then left out whole.
TPoint projiziert(const TVektor& p, bool& alle_vor_auge)
{
    bool vor_auge = true;
    const TPoint s = punkt_projizieren(p.x, p.y, p.z, vor_auge);
    alle_vor_auge = alle_vor_auge && vor_auge;
    return s;
}

void rahmen_setzen(TPoint (&Rahmenpunkte)[5], TPoint p1, TPoint p2, TPoint p3, TPoint p4, TPoint p5)
{
    Rahmenpunkte[0] = p1;
    Rahmenpunkte[1] = p2;
    Rahmenpunkte[2] = p3;
    Rahmenpunkte[3] = p4;
    Rahmenpunkte[4] = p5;
}

void viereck_fuellen(TCanvas& canvas, const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4)
{
    bool vor_auge = true;
    const TPoint Eckpunkte[4] = {projiziert(p1, vor_auge), projiziert(p2, vor_auge), projiziert(p3, vor_auge),
                                 projiziert(p4, vor_auge)};
    const TVektor ecken[4] = {p1, p2, p3, p4};
    figur_melden(true, ecken, Eckpunkte, 4, vor_auge);
    if (vor_auge) {
        canvas.Polygon(Eckpunkte, 4);
    }
}

void umriss_zeichnen(TCanvas& canvas, const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4)
{
    bool vor_auge = true;
    TPoint Rahmenpunkte[5];
    const TPoint erster = projiziert(p1, vor_auge);
    const TPoint zweiter = projiziert(p2, vor_auge);
    const TPoint dritter = projiziert(p3, vor_auge);
    const TPoint vierter = projiziert(p4, vor_auge);
    rahmen_setzen(Rahmenpunkte, erster, zweiter, dritter, vierter, erster);
    const TVektor ecken[5] = {p1, p2, p3, p4, p1};
    figur_melden(false, ecken, Rahmenpunkte, 5, vor_auge);
    if (vor_auge) {
        Polyline(canvas.Handle(), Rahmenpunkte, 5);
    }
}

// One wave-front square: centre A, in-plane vector Q across the ray, and D
// across the plane of incidence. `q_vorwaerts` is +1 where the pieces start
// from A+Q (incident wave) and -1 where they start from A-Q (the other two).
struct TWellenfront {
    TVektor A;
    TVektor Q;
    TVektor D;
    bool q_vorwaerts;

    TVektor erste_seite() const { return q_vorwaerts ? vektor_addieren(A, Q) : minus(A, Q); }
    TVektor zweite_seite() const { return q_vorwaerts ? minus(A, Q) : vektor_addieren(A, Q); }
};

void hintere_haelfte_zeichnen(TCanvas& canvas, const TWellenfront& f)
{
    const TVektor a = f.A;
    const TVektor s1 = f.erste_seite();
    const TVektor s2 = f.zweite_seite();
    umriss_zeichnen(canvas, s1, a, minus(a, f.D), minus(s1, f.D));
    umriss_zeichnen(canvas, a, s2, minus(s2, f.D), minus(a, f.D));
}

void vordere_haelfte_zeichnen(TCanvas& canvas, const TWellenfront& f)
{
    const TVektor a = f.A;
    const TVektor s1 = f.erste_seite();
    const TVektor s2 = f.zweite_seite();
    viereck_fuellen(canvas, s1, a, vektor_addieren(a, f.D), vektor_addieren(s1, f.D));
    viereck_fuellen(canvas, a, s2, vektor_addieren(s2, f.D), vektor_addieren(a, f.D));
}

// A point of the incident square given as u × Einfall_quer + w × D from its
// centre.
TVektor im_einfallsquadrat(const TVektor& Einfall_Ansatz, const TVektor& Einfall_quer, const TVektor& D, double u,
                           double w)
{
    return vektor_addieren(vektor_addieren(Einfall_Ansatz, vektor_skalieren(u, Einfall_quer)), vektor_skalieren(w, D));
}

void strich(const TVektor& a, const TVektor& b)
{
    linie_zeichnen(a.x, a.y, a.z, b.x, b.y, b.z);
}

} // namespace

void szene_zeichnen(TFensterflaeche& Form)
{
    TCanvas& canvas = Bildpuffer->Canvas();
    TPen& Pen = canvas.Pen;
    TBrush& Brush = canvas.Brush;

    // 1. Clear.
    PatBlt(canvas.Handle(), 0, 0, Bildpuffer->Width(), Bildpuffer->Height(), WHITENESS);

    // 2. Derived quantities, the factors in the order they are written.
    Einfall_x = Strahllaenge * std::sin(Einfallswinkel);
    Einfall_y = Strahllaenge * std::cos(Einfallswinkel);
    const double W = Strahllaenge / 6;
    const TVektor Einfall_quer{Einfall_y / 6, Einfall_x / 6, 0.0};
    const TVektor Einfall_Ansatz{-Einfall_x / 10 * 4, Einfall_y / 10 * 4, 0.0};
    const TVektor Reflexion_Ansatz{Einfall_x / 10 * 5.8, Einfall_y / 10 * 5.8, 0.0};
    const TVektor Reflexion_quer{-Einfall_y / 6, Einfall_x / 6, 0.0};
    Brechung_x = Strahllaenge * std::sin(Brechungswinkel) / 3;
    Brechung_y = -Strahllaenge * std::cos(Brechungswinkel) / 3;
    const TVektor Brechung_quer{-Brechung_y / 2, Brechung_x / 2, 0.0};
    const TVektor Brechung_Ansatz{Brechung_x / 10 * 4, Brechung_y / 10 * 4, 0.0};

    const TVektor D{0.0, 0.0, W};
    const TWellenfront einfallend{Einfall_Ansatz, Einfall_quer, D, true};
    const TWellenfront reflektiert{Reflexion_Ansatz, Reflexion_quer, D, false};
    const TWellenfront gebrochen{Brechung_Ansatz, Brechung_quer, D, false};

    const bool mit_reflexion = rel_Brechzahl != 1.0;
    const bool mit_brechung = Brechungswinkel < Pi_halbe || rel_Brechzahl == 1.0;

    const double BHL = Block_halbe_Laenge;
    const double BT = Block_Tiefe;
    const double BHB = Block_halbe_Breite;
    const double EHL = Ebene_halbe_Laenge;
    const double EH = Ebene_Hoehe;
    const double Ez = Ebene_z;

    // 3. Block of the second medium: solid when denser, hatched otherwise.
    Pen.Mode = pmCopy;
    Pen.Color = clBlack;
    Brush.Color = clAqua;
    if (rel_Brechzahl <= 1.0) {
        Brush.Style = bsDiagCross;
    }
    viereck_fuellen(canvas, {BHL, 0, -BHB}, {BHL, 0, BHB}, {BHL, -BT, BHB}, {BHL, -BT, -BHB});
    viereck_fuellen(canvas, {-BHL, 0, BHB}, {BHL, 0, BHB}, {BHL, -BT, BHB}, {-BHL, -BT, BHB});
    viereck_fuellen(canvas, {-BHL, 0, -BHB}, {BHL, 0, -BHB}, {BHL, 0, BHB}, {-BHL, 0, BHB});

    // 4. Rear halves of the squares, dotted; the white solid brush fills the gaps.
    Brush.Style = bsSolid;
    Brush.Color = clWhite;
    Pen.Mode = pmCopy;
    Pen.Style = psDot;
    hintere_haelfte_zeichnen(canvas, einfallend);
    if (mit_reflexion) {
        hintere_haelfte_zeichnen(canvas, reflektiert);
    }
    if (mit_brechung) {
        hintere_haelfte_zeichnen(canvas, gebrochen);
    }

    // 5. Surface normal.
    Pen.Style = psDashDot;
    Pen.Color = clBlack;
    linie_zeichnen(0, EH / 2, 0, 0, -EH / 3, 0);

    // 6. Plane of incidence: masking with grey halves what lies beneath; the
    //    black pen masks nothing, so the plane has no visible border.
    Brush.Color = clGray;
    Pen.Style = psSolid;
    Pen.Mode = pmMaskNotPen;
    viereck_fuellen(canvas, {-EHL, 0, Ez}, {EHL, 0, Ez}, {EHL, EH, Ez}, {-EHL, EH, Ez});

    // 7. Incident ray.
    Pen.Mode = pmCopy;
    Pen.Width = 2;
    Pen.Color = clFuchsia;
    pfeil_zeichnen(-Einfall_x, Einfall_y, 0, 0, 0, 0);

    // 8. Front half of the incident square.
    Pen.Width = 1;
    Brush.Style = bsSolid;
    Pen.Color = clBlack;
    Brush.Color = clWhite;
    vordere_haelfte_zeichnen(canvas, einfallend);

    // 9. Incident field.
    Pen.Mode = pmCopy;
    Pen.Width = 2;
    Pen.Color = clRed;
    Ansatzpunkt = Einfall_Ansatz;
    Feld_parallel = Einfall_quer;
    Feld_senkrecht = {0.0, 0.0, -W};
    vektor_zeichnen(Ansatzpunkt, Feld_parallel, Feld_senkrecht);
    vektor_zeichnen(Ansatzpunkt, Feld_senkrecht, Feld_parallel);
    resultierende_zeichnen(Ansatzpunkt, Feld_parallel, Feld_senkrecht, Feld_parallel, Feld_senkrecht);

    // 10. Field label: an arrow over a slanted capital E, in the incident square.
    Ansatzpunkt = im_einfallsquadrat(Einfall_Ansatz, Einfall_quer, D, 0.8, 0.55);
    Feld_senkrecht = {0.0, 0.0, -W * 0.4};
    Feld_parallel = Einfall_quer;
    vektor_zeichnen(Ansatzpunkt, Feld_senkrecht, Feld_parallel);
    const auto e_punkt = [&](double u, double w) { return im_einfallsquadrat(Einfall_Ansatz, Einfall_quer, D, u, w); };
    strich(e_punkt(0.7, 0.46), e_punkt(0.7, 0.16));
    strich(e_punkt(0.55, 0.48), e_punkt(0.55, 0.18));
    strich(e_punkt(0.4, 0.5), e_punkt(0.4, 0.2));
    strich(e_punkt(0.7, 0.46), e_punkt(0.4, 0.5));
    Pen.Width = 1;

    // 11. Refracted wave.
    if (mit_brechung) {
        Pen.Mode = pmCopy;
        Pen.Color = clPurple;
        Pen.Width = 2;
        pfeil_zeichnen(0, 0, 0, Brechung_x, Brechung_y, 0);

        // White hatch lines over the block, which shows between them.
        Pen.Width = 1;
        Pen.Color = clBlack;
        Brush.Style = bsDiagCross;
        vordere_haelfte_zeichnen(canvas, gebrochen);

        Brush.Style = bsSolid;
        Pen.Mode = pmCopy;
        Pen.Width = 2;
        Pen.Color = clMaroon;
        Ansatzpunkt = Brechung_Ansatz;
        Feld_parallel = Brechung_quer;
        Feld_senkrecht = {0.0, 0.0, -W};
        Feld_parallel_gebrochen = vektor_skalieren(t_parallel, Brechung_quer);
        Feld_senkrecht_gebrochen = {0.0, 0.0, -W * t_senkrecht};
        vektor_zeichnen(Ansatzpunkt, Feld_parallel_gebrochen, Feld_senkrecht);
        vektor_zeichnen(Ansatzpunkt, Feld_senkrecht_gebrochen, Feld_parallel);
        resultierende_zeichnen(Ansatzpunkt, Feld_parallel_gebrochen, Feld_senkrecht_gebrochen, Feld_parallel,
                               Feld_senkrecht);
        Pen.Width = 1;
    }

    // 12. Reflected wave.
    if (mit_reflexion) {
        Pen.Mode = pmCopy;
        Pen.Width = 2;
        Pen.Color = clFuchsia;
        pfeil_zeichnen(0, 0, 0, Einfall_x * 2 / 3, Einfall_y * 2 / 3, 0);

        Pen.Width = 1;
        Brush.Color = clWhite;
        Pen.Mode = pmCopy;
        Pen.Color = clBlack;
        vordere_haelfte_zeichnen(canvas, reflektiert);

        Pen.Width = 2;
        Pen.Color = clRed;
        Ansatzpunkt = Reflexion_Ansatz;
        Feld_parallel = Reflexion_quer;
        Feld_senkrecht = {0.0, 0.0, -W};
        Feld_parallel_reflektiert = vektor_skalieren(r_parallel, Reflexion_quer);
        Feld_senkrecht_reflektiert = {0.0, 0.0, -W * r_senkrecht};
        vektor_zeichnen(Ansatzpunkt, Feld_parallel_reflektiert, Feld_senkrecht);
        vektor_zeichnen(Ansatzpunkt, Feld_senkrecht_reflektiert, Feld_parallel);
        resultierende_zeichnen(Ansatzpunkt, Feld_parallel_reflektiert, Feld_senkrecht_reflektiert, Feld_parallel,
                               Feld_senkrecht);
        Pen.Width = 1;
    }

    // 13. One block copy, so the window never shows a half-drawn picture.
    BitBlt(Form.Canvas().Handle(), 1, 1, Form.Width(), Form.Height(), canvas.Handle(), 1, 1, SRCCOPY);
}
