#include "view/szene.h"

#include "optics/anzeige.h"
#include "toolkit/fenster.h"
#include "toolkit/grafik.h"
#include "view/primitive.h"
#include "view/projektion.h"
#include "view/strichprotokoll.h"

#include <cmath>

TStrahlen strahlen_berechnen(double einfallswinkel, const TOptik& optik)
{
    return {Strahllaenge * std::sin(einfallswinkel), Strahllaenge * std::cos(einfallswinkel),
            Strahllaenge * std::sin(optik.Brechungswinkel) / 3, -Strahllaenge * std::cos(optik.Brechungswinkel) / 3};
}

namespace {

// Corners of the wave-front squares are sums (vektor_addieren) and
// differences of the centre and the two half-side vectors.
TVektor minus(const TVektor& a, const TVektor& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Screen point of a corner; `alle_vor_auge` drops to false for a corner that
// is not in front of the eye, and the figure is then left out whole.
TPoint projiziert(const TZeichnung& z, const TVektor& p, bool& alle_vor_auge)
{
    bool vor_auge = true;
    const TPoint s = punkt_projizieren(z.ansicht, z.grafik, p.x, p.y, p.z, vor_auge);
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

void viereck_fuellen(const TZeichnung& z, const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4)
{
    bool vor_auge = true;
    const TPoint Eckpunkte[4] = {projiziert(z, p1, vor_auge), projiziert(z, p2, vor_auge), projiziert(z, p3, vor_auge),
                                 projiziert(z, p4, vor_auge)};
    const TVektor ecken[4] = {p1, p2, p3, p4};
    figur_melden(true, ecken, Eckpunkte, 4, vor_auge);
    if (vor_auge) {
        z.canvas.Polygon(Eckpunkte, 4);
    }
}

void umriss_zeichnen(const TZeichnung& z, const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4)
{
    bool vor_auge = true;
    TPoint Rahmenpunkte[5];
    const TPoint erster = projiziert(z, p1, vor_auge);
    const TPoint zweiter = projiziert(z, p2, vor_auge);
    const TPoint dritter = projiziert(z, p3, vor_auge);
    const TPoint vierter = projiziert(z, p4, vor_auge);
    rahmen_setzen(Rahmenpunkte, erster, zweiter, dritter, vierter, erster);
    const TVektor ecken[5] = {p1, p2, p3, p4, p1};
    figur_melden(false, ecken, Rahmenpunkte, 5, vor_auge);
    if (vor_auge) {
        Polyline(z.canvas.Handle(), Rahmenpunkte, 5);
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

void hintere_haelfte_zeichnen(const TZeichnung& z, const TWellenfront& f)
{
    const TVektor a = f.A;
    const TVektor s1 = f.erste_seite();
    const TVektor s2 = f.zweite_seite();
    umriss_zeichnen(z, s1, a, minus(a, f.D), minus(s1, f.D));
    umriss_zeichnen(z, a, s2, minus(s2, f.D), minus(a, f.D));
}

void vordere_haelfte_zeichnen(const TZeichnung& z, const TWellenfront& f)
{
    const TVektor a = f.A;
    const TVektor s1 = f.erste_seite();
    const TVektor s2 = f.zweite_seite();
    viereck_fuellen(z, s1, a, vektor_addieren(a, f.D), vektor_addieren(s1, f.D));
    viereck_fuellen(z, a, s2, vektor_addieren(s2, f.D), vektor_addieren(a, f.D));
}

// A point of the incident square given as u × Einfall_quer + w × D from its
// centre.
TVektor im_einfallsquadrat(const TVektor& Einfall_Ansatz, const TVektor& Einfall_quer, const TVektor& D, double u,
                           double w)
{
    return vektor_addieren(vektor_addieren(Einfall_Ansatz, vektor_skalieren(u, Einfall_quer)), vektor_skalieren(w, D));
}

void strich(const TZeichnung& z, const TVektor& a, const TVektor& b)
{
    linie_zeichnen(z, a.x, a.y, a.z, b.x, b.y, b.z);
}

// What a pass derives from its setting before it draws: the three wave-front
// squares and which of the outgoing waves exist.
struct TWellen {
    TStrahlen strahlen;
    double W; // half the side of a square across the plane of incidence
    TWellenfront einfallend;
    TWellenfront reflektiert;
    TWellenfront gebrochen;
    bool mit_reflexion;
    bool mit_brechung;
};

// What sets the refracted and the reflected wave apart.
struct TAusgehendeWelle {
    const TWellenfront& front;
    TColor strahlfarbe;
    double strahlende_x; // the ray runs from the point of incidence to here
    double strahlende_y;
    TBrushStyle frontmuster; // of the square's front half, in white
    TColor feldfarbe;
    double faktor_parallel; // the amplitude coefficients
    double faktor_senkrecht;
};

void bild_leeren(const TZeichnung& z)
{
    PatBlt(z.canvas.Handle(), 0, 0, z.grafik.Bildpuffer->Width(), z.grafik.Bildpuffer->Height(), WHITENESS);
}

// The ray extents and the squares from them, the factors in the order they
// are written.
TWellen wellen_berechnen(double Einfallswinkel, const TOptik& optik)
{
    const TStrahlen strahlen = strahlen_berechnen(Einfallswinkel, optik);
    const double Einfall_x = strahlen.Einfall_x;
    const double Einfall_y = strahlen.Einfall_y;
    const double Brechung_x = strahlen.Brechung_x;
    const double Brechung_y = strahlen.Brechung_y;
    const double W = Strahllaenge / 6;
    const TVektor Einfall_quer{Einfall_y / 6, Einfall_x / 6, 0.0};
    const TVektor Einfall_Ansatz{-Einfall_x / 10 * 4, Einfall_y / 10 * 4, 0.0};
    const TVektor Reflexion_Ansatz{Einfall_x / 10 * 5.8, Einfall_y / 10 * 5.8, 0.0};
    const TVektor Reflexion_quer{-Einfall_y / 6, Einfall_x / 6, 0.0};
    const TVektor Brechung_quer{-Brechung_y / 2, Brechung_x / 2, 0.0};
    const TVektor Brechung_Ansatz{Brechung_x / 10 * 4, Brechung_y / 10 * 4, 0.0};

    const TVektor D{0.0, 0.0, W};
    return {strahlen,
            W,
            {Einfall_Ansatz, Einfall_quer, D, true},
            {Reflexion_Ansatz, Reflexion_quer, D, false},
            {Brechung_Ansatz, Brechung_quer, D, false},
            optik.rel_Brechzahl != 1.0,
            !optik.totalreflexion};
}

// The block of the second medium: solid when denser, hatched otherwise.
void block_zeichnen(const TZeichnung& z, const TOptik& optik)
{
    TCanvas& canvas = z.canvas;
    const double BHL = Block_halbe_Laenge;
    const double BT = Block_Tiefe;
    const double BHB = Block_halbe_Breite;
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clAqua;
    if (optik.rel_Brechzahl <= 1.0) {
        canvas.Brush.Style = bsDiagCross;
    }
    viereck_fuellen(z, {BHL, 0, -BHB}, {BHL, 0, BHB}, {BHL, -BT, BHB}, {BHL, -BT, -BHB});
    viereck_fuellen(z, {-BHL, 0, BHB}, {BHL, 0, BHB}, {BHL, -BT, BHB}, {-BHL, -BT, BHB});
    viereck_fuellen(z, {-BHL, 0, -BHB}, {BHL, 0, -BHB}, {BHL, 0, BHB}, {-BHL, 0, BHB});
}

// The rear halves of the squares, dotted; the white solid brush fills the gaps.
void hintere_haelften_zeichnen(const TZeichnung& z, const TWellen& wellen)
{
    TCanvas& canvas = z.canvas;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Style = psDot;
    hintere_haelfte_zeichnen(z, wellen.einfallend);
    if (wellen.mit_reflexion) {
        hintere_haelfte_zeichnen(z, wellen.reflektiert);
    }
    if (wellen.mit_brechung) {
        hintere_haelfte_zeichnen(z, wellen.gebrochen);
    }
}

void lot_zeichnen(const TZeichnung& z)
{
    TCanvas& canvas = z.canvas;
    canvas.Pen.Style = psDashDot;
    canvas.Pen.Color = clBlack;
    linie_zeichnen(z, 0, Ebene_Hoehe / 2, 0, 0, -Ebene_Hoehe / 3, 0);
}

// The plane of incidence: masking with grey halves what lies beneath; the
// black pen masks nothing, so the plane has no visible border.
void einfallsebene_zeichnen(const TZeichnung& z)
{
    TCanvas& canvas = z.canvas;
    const double EHL = Ebene_halbe_Laenge;
    const double EH = Ebene_Hoehe;
    const double Ez = Ebene_z;
    canvas.Brush.Color = clGray;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Mode = pmMaskNotPen;
    viereck_fuellen(z, {-EHL, 0, Ez}, {EHL, 0, Ez}, {EHL, EH, Ez}, {-EHL, EH, Ez});
}

// The field at a square's centre: its two components, each with its head
// spread along the other unscaled one, and their resultant.
void feld_zeichnen(const TZeichnung& z, const TWellenfront& front, double W, const TVektor& parallel,
                   const TVektor& senkrecht)
{
    const TVektor Ansatzpunkt = front.A;
    const TVektor Feld_parallel = front.Q;
    const TVektor Feld_senkrecht{0.0, 0.0, -W};
    vektor_zeichnen(z, Ansatzpunkt, parallel, Feld_senkrecht);
    vektor_zeichnen(z, Ansatzpunkt, senkrecht, Feld_parallel);
    resultierende_zeichnen(z, Ansatzpunkt, parallel, senkrecht, Feld_parallel, Feld_senkrecht);
}

// The incident ray, the front half of its square and its field.
void einfallende_welle_zeichnen(const TZeichnung& z, const TWellen& wellen)
{
    TCanvas& canvas = z.canvas;
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clFuchsia;
    pfeil_zeichnen(z, -wellen.strahlen.Einfall_x, wellen.strahlen.Einfall_y, 0, 0, 0, 0);

    canvas.Pen.Width = 1;
    canvas.Brush.Style = bsSolid;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    vordere_haelfte_zeichnen(z, wellen.einfallend);

    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clRed;
    const TWellenfront& f = wellen.einfallend;
    feld_zeichnen(z, f, wellen.W, f.Q, {0.0, 0.0, -wellen.W});
}

// The field's label: an arrow over a slanted capital E, in the incident
// square, with the field's pen.
void feldbeschriftung_zeichnen(const TZeichnung& z, const TWellen& wellen)
{
    const TWellenfront& f = wellen.einfallend;
    const auto e_punkt = [&](double u, double w) { return im_einfallsquadrat(f.A, f.Q, f.D, u, w); };
    vektor_zeichnen(z, e_punkt(0.8, 0.55), {0.0, 0.0, -wellen.W * 0.4}, f.Q);
    strich(z, e_punkt(0.7, 0.46), e_punkt(0.7, 0.16));
    strich(z, e_punkt(0.55, 0.48), e_punkt(0.55, 0.18));
    strich(z, e_punkt(0.4, 0.5), e_punkt(0.4, 0.2));
    strich(z, e_punkt(0.7, 0.46), e_punkt(0.4, 0.5));
    z.canvas.Pen.Width = 1;
}

// The refracted or the reflected wave: its ray, the front half of its square
// and its field scaled by the amplitude coefficients.
void welle_zeichnen(const TZeichnung& z, double W, const TAusgehendeWelle& welle)
{
    TCanvas& canvas = z.canvas;
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = welle.strahlfarbe;
    pfeil_zeichnen(z, 0, 0, 0, welle.strahlende_x, welle.strahlende_y, 0);

    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = welle.frontmuster;
    vordere_haelfte_zeichnen(z, welle.front);

    canvas.Brush.Style = bsSolid;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = welle.feldfarbe;
    feld_zeichnen(z, welle.front, W, vektor_skalieren(welle.faktor_parallel, welle.front.Q),
                  {0.0, 0.0, -W * welle.faktor_senkrecht});
    canvas.Pen.Width = 1;
}

void gebrochene_welle_zeichnen(const TZeichnung& z, const TWellen& wellen, const TOptik& optik)
{
    // White hatch lines over the front half: the block shows between them.
    welle_zeichnen(z, wellen.W,
                   {wellen.gebrochen, clPurple, wellen.strahlen.Brechung_x, wellen.strahlen.Brechung_y, bsDiagCross,
                    clMaroon, optik.t_parallel, optik.t_senkrecht});
}

void reflektierte_welle_zeichnen(const TZeichnung& z, const TWellen& wellen, const TOptik& optik)
{
    welle_zeichnen(z, wellen.W,
                   {wellen.reflektiert, clFuchsia, wellen.strahlen.Einfall_x * 2 / 3, wellen.strahlen.Einfall_y * 2 / 3,
                    bsSolid, clRed, optik.r_parallel, optik.r_senkrecht});
}

// One block copy, so the window never shows a half-drawn picture.
void bild_zeigen(TFensterflaeche& Form, TCanvas& canvas)
{
    BitBlt(Form.Canvas().Handle(), 1, 1, Form.Width(), Form.Height(), canvas.Handle(), 1, 1, SRCCOPY);
}

} // namespace

void szene_zeichnen(TFensterflaeche& Form, const TGrafik& grafik, const TAnsicht& ansicht,
                    const TEinstellung& einstellung)
{
    const TOptik& optik = einstellung.optik;
    const TZeichnung z{grafik.Bildpuffer->Canvas(), grafik, ansicht};
    bild_leeren(z);
    const TWellen wellen = wellen_berechnen(einstellung.eingaben.Einfallswinkel, optik);
    block_zeichnen(z, optik);
    hintere_haelften_zeichnen(z, wellen);
    lot_zeichnen(z);
    einfallsebene_zeichnen(z);
    einfallende_welle_zeichnen(z, wellen);
    feldbeschriftung_zeichnen(z, wellen);
    if (wellen.mit_brechung) {
        gebrochene_welle_zeichnen(z, wellen, optik);
    }
    if (wellen.mit_reflexion) {
        reflektierte_welle_zeichnen(z, wellen, optik);
    }
    bild_zeigen(Form, z.canvas);
}
