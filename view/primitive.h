// 3D drawing primitives on the canvas of a pass, with the pen the caller has
// set. Every stroke is one linie_zeichnen.
#pragma once

#include "view/projektion.h"
#include "view/vektor.h"

// One pass of the picture: the canvas of `grafik`'s bitmap, drawn on under
// `ansicht`.
struct TZeichnung {
    TCanvas& canvas;
    const TGrafik& grafik;
    const TAnsicht& ansicht;
};

// A segment with an end that is not in front of the eye is left out whole.
void linie_zeichnen(const TZeichnung& z, double x1, double y1, double z1, double x2, double y2, double z2);
// Arrow A→B whose head lies in the plane z = z2. A shaft without extent in
// x and y has no head direction: only the shaft is drawn.
void pfeil_zeichnen(const TZeichnung& z, double x1, double y1, double z1, double x2, double y2, double z2);
// Arrow from P to P + V, its head spread along W. Nothing for a zero V; only
// the shaft for a zero W.
void vektor_zeichnen(const TZeichnung& z, const TVektor& P, const TVektor& V, const TVektor& W);
// Arrow from A to A + U + V; falls back to one component when the other is
// shorter than 0.02. Nothing when the components cancel.
void resultierende_zeichnen(const TZeichnung& z, const TVektor& A, const TVektor& U, const TVektor& V,
                            const TVektor& W_U, const TVektor& W_V);
