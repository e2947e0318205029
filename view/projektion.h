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

// Owned by this module and kept for the program's life; a later
// grafik_vorbereiten replaces it (and releases the old one).
extern TBitmap* Bildpuffer;
extern TGradtabelle Sinustabelle;
extern TGradtabelle Kosinustabelle;
extern std::int16_t Bildmitte_x;
extern std::int16_t Bildmitte_y;

// Window width up to which the base scale grows with the window.
inline constexpr int Groesste_Bezugsbreite = 2560;

// Once, while the main window is being created: the bitmap at the window's
// outer size, the base scale, the defaults, the tables and the screen centre.
void grafik_vorbereiten(TFensterflaeche& fenster);

void punkt_skalieren(TVektor& p, double f);
void punkt_verschieben(TVektor& p, double dx, double dy, double dz);
// About z, then x, then y, by whole degrees within -180 to 180.
void punkt_drehen(TVektor& p, std::int16_t a_x, std::int16_t a_y, std::int16_t a_z);

// Smallest distance, in pixels along the line of sight, that a transformed
// point must keep from the eye to count as in front of it.
inline constexpr double Mindestabstand_Auge = 1.0;

// Screen point of a scene point under the current view. Each coordinate is
// Bildmitte + the rounded perspective offset (halves to even); a coordinate
// that does not fit in 16 bits saturates at -32768 or 32767 instead of
// wrapping. For a point not in front of the eye (see punkt_vor_auge) the
// result is bounded but meaningless: it is projected as if it lay at
// Mindestabstand_Auge from the eye.
TPoint punkt_projizieren(double x, double y, double z);
// The same, and tells whether the point lies in front of the eye. Callers
// drawing a figure skip it when any of its corners does not.
TPoint punkt_projizieren(double x, double y, double z, bool& vor_auge);
// Whether the transformed point keeps more than Mindestabstand_Auge from the
// eye: D - z' > Mindestabstand_Auge. Only a very large accumulated shift
// makes this false; the scene never comes near it in ordinary use.
bool punkt_vor_auge(double x, double y, double z);
