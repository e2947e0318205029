// Values given on the command line, checked against the grid and range of the
// window's controls and turned into control positions.
#pragma once

#include "optics/anzeige.h"

#include <string>
#include <string_view>
#include <vector>

struct Regler {
    const char* option;  // for messages, e.g. "--angles"
    const char* einheit; // appended to values in messages, e.g. "°"
    TRegler bereich;     // position = value × Teiler, within Min..Max
};

inline constexpr Regler Winkelwerte{"--angles", "°", Winkelregler};
inline constexpr Regler Brechzahlwerte{"--indices", "", Brechzahlregler};
// One angle or index, as the picture and the plot take it: the scrollbars'
// grids under their own option names.
inline constexpr Regler Einzelwinkel{"--angle", Winkelwerte.einheit, Winkelwerte.bereich};
inline constexpr Regler Einzelbrechzahl{"--index", Brechzahlwerte.einheit, Brechzahlwerte.bereich};

// The value at `position` of a control, in its shortest form ("0.1", "90").
std::string wert_text(const TRegler& regler, int position);

// How a decimal text fared against a grid of 1/teiler and a range of grid
// units.
enum class Lesart { gut, keine_zahl, neben_dem_raster, ausserhalb };

// A decimal number ("-12", "+0.5", "45.000") read exactly as written: it lies
// on the grid only if its digits do, whatever a double would round them to.
// `teiler` is a power of ten; `einheiten` receives value × teiler when gut.
// A value beyond the range is ausserhalb, on the grid or not.
Lesart rasterzahl_lesen(std::string_view text, int teiler, long kleinste, long groesste, long& einheiten);

// One value to a position; on failure `fehler` holds the message.
bool position_lesen(const std::string& text, const Regler& regler, int& position, std::string& fehler);

// FROM:TO:STEP (or one value) to the ascending list of positions.
bool positionen_lesen(const std::string& text, const Regler& regler, std::vector<int>& positionen, std::string& fehler);

// A whole number within [kleinste, groesste]; `wert` is set only when gut.
// Never neben_dem_raster: a fraction is keine_zahl here.
Lesart ganzzahl_lesart(const std::string& text, long kleinste, long groesste, long& wert);
bool ganzzahl_lesen(const std::string& text, long kleinste, long groesste, long& wert);

// A range of whole numbers, both ends included.
struct Bereich {
    long kleinste;
    long groesste;
};

// "64 to 7680".
std::string bereich_text(const Bereich& bereich);

// The sizes in pixels the picture and the plot accept.
inline constexpr Bereich Breiten{64, 7680};
inline constexpr Bereich Hoehen{64, 4320};

// Whole numbers separated by `trenner`, one per range.
bool ganzzahlen_lesen(const std::string& text, char trenner, const Bereich* bereiche, int anzahl, long* werte);

// The value of --size, WxH within Breiten and Hoehen; sets both only when
// good. Returns the message, empty when good.
std::string groesse_lesen(const std::string& text, long& breite, long& hoehe);
