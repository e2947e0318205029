#pragma once

#include "view/vektor.h"

struct TAnsicht;
struct TEinstellung;
struct TGrafik;

class TFensterflaeche;

struct TOptik;

// The rays of a setting, in scene units: the incident ray runs from
// (-Einfall_x, Einfall_y) to the point of incidence, the refracted one from
// there to (Brechung_x, Brechung_y).
struct TStrahlen {
    double Einfall_x;
    double Einfall_y;
    double Brechung_x;
    double Brechung_y;
};

// The rays the picture draws for an angle of incidence (radians) and its
// optics.
TStrahlen strahlen_berechnen(double einfallswinkel, const TOptik& optik);

// Draws the whole scene for a setting under `ansicht` on `grafik`'s bitmap
// and copies it into the client area of `Form` at (1, 1).
void szene_zeichnen(TFensterflaeche& Form, const TGrafik& grafik, const TAnsicht& ansicht,
                    const TEinstellung& einstellung);
