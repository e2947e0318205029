// The view transform: scale, shift, rotation and perspective from scene
// coordinates to pixels of the off-screen bitmap, and its one-time setup.
#pragma once

#include "optics/zustand.h"
#include "toolkit/grafik.h"
#include "toolkit/punkt.h"
#include "view/vektor.h"

#include <cstdint>
#include <memory>

class TFensterflaeche;

// The off-screen picture of whoever draws (the main window, the export, a
// test): the bitmap at the window's outer size and the screen point the
// scene's origin is projected around.
struct TGrafik {
    std::unique_ptr<TBitmap> Bildpuffer;
    std::int16_t Bildmitte_x = 0;
    std::int16_t Bildmitte_y = 0;
};

// A table indexed by whole degrees from -180 to 180.
struct TGradtabelle {
    double werte[361];
    double operator[](int grad) const { return werte[grad + 180]; }
    double& operator[](int grad) { return werte[grad + 180]; }
};

// sin and cos of every whole degree, worked out once on first use.
const TGradtabelle& sinustabelle();
const TGradtabelle& kosinustabelle();

// Window width up to which the base scale grows with the window.
inline constexpr int Groesste_Bezugsbreite = 2560;

// For a window surface: a new bitmap at its outer size and its screen centre
// into `grafik`, and the default view at the base scale of its width into
// `ansicht`.
void grafik_vorbereiten(TFensterflaeche& fenster, TGrafik& grafik, TAnsicht& ansicht);

void punkt_skalieren(TVektor& p, double f);
void punkt_verschieben(TVektor& p, double dx, double dy, double dz);
// About z, then x, then y, by whole degrees within -180 to 180.
void punkt_drehen(TVektor& p, std::int16_t a_x, std::int16_t a_y, std::int16_t a_z);

// Smallest distance, in pixels along the line of sight, that a transformed
// point must keep from the eye to count as in front of it.
inline constexpr double Mindestabstand_Auge = 1.0;

// Screen point of a scene point under `ansicht` on `grafik`'s bitmap. Each coordinate is
// Bildmitte + the rounded perspective offset (halves to even); a coordinate
// that does not fit in 16 bits saturates at -32768 or 32767 instead of
// wrapping. For a point not in front of the eye (see punkt_vor_auge) the
// result is bounded but meaningless: it is projected as if it lay at
// Mindestabstand_Auge from the eye.
TPoint punkt_projizieren(const TAnsicht& ansicht, const TGrafik& grafik, double x, double y, double z);
// The same, and tells whether the point lies in front of the eye. Callers
// drawing a figure skip it when any of its corners does not.
TPoint punkt_projizieren(const TAnsicht& ansicht, const TGrafik& grafik, double x, double y, double z, bool& vor_auge);
// Whether the transformed point keeps more than Mindestabstand_Auge from the
// eye: D - z' > Mindestabstand_Auge. Only a very large accumulated shift
// makes this false; the scene never comes near it in ordinary use.
bool punkt_vor_auge(const TAnsicht& ansicht, double x, double y, double z);
