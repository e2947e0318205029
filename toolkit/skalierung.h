// Scaling of a window laid out for 120 pixels per inch, where the text "0" in
// the window font (18 pixels) is 21 pixels high. On a finer screen the window
// font grows with the screen's pixels per inch, and every position, size and
// control font by the height of "0" in that scaled font over 21. Coarser
// screens keep the design: shrunk, the 25-pixel buttons and 13-pixel labels
// would be too small to hit and to read.
#pragma once

class QFont;

inline constexpr int Entwurf_Pixel_pro_Zoll = 120;
inline constexpr int Entwurf_Fensterschrift = 18;
inline constexpr int Entwurf_Texthoehe = 21;

// a × b / c, rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

struct TSkalierung {
    int M = 1;
    int D = 1;
    int operator()(int wert) const { return MulDiv(wert, M, D); }
};

// Pixel size of the window font on a screen of this resolution.
int fensterschrift_pixel(int pixel_pro_zoll);

// The factor for a screen of this resolution, with the window font already at
// fensterschrift_pixel(pixel_pro_zoll). Up to 120 pixels per inch nothing scales.
TSkalierung skalierung_fuer(int pixel_pro_zoll, const QFont& fensterschrift);
