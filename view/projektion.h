// The view transform: scale, shift, rotation and perspective from scene
// coordinates to pixels of the off-screen bitmap, and its one-time setup.
#pragma once

#include "toolkit/punkt.h"
#include "view/vektor.h"

#include <cstdint>

class TBitmap;
class TFensterflaeche;

// A table indexed by whole degrees from -180 to 180.
struct TGradtabelle {
    double werte[361];
    double operator[](int grad) const { return werte[grad + 180]; }
    double& operator[](int grad) { return werte[grad + 180]; }
};

extern TBitmap* Bildpuffer;
extern TGradtabelle Sinustabelle;
extern TGradtabelle Kosinustabelle;
extern std::int16_t Bildmitte_x;
extern std::int16_t Bildmitte_y;

// Once, while the main window is being created: the bitmap at the window's
// outer size, the base scale, the defaults, the tables and the screen centre.
void grafik_vorbereiten(TFensterflaeche& fenster);

void punkt_skalieren(TVektor& p, double f);
void punkt_verschieben(TVektor& p, double dx, double dy, double dz);
// About z, then x, then y, by whole degrees within -180 to 180.
void punkt_drehen(TVektor& p, std::int16_t a_x, std::int16_t a_y, std::int16_t a_z);
TPoint punkt_projizieren(double x, double y, double z);
