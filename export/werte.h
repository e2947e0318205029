// Values given on the command line, checked against the grid and range of the
// window's controls and turned into control positions.
#pragma once

#include "optics/anzeige.h"

#include <string>
#include <vector>

struct Regler {
    const char* option;  // for messages, e.g. "--angles"
    const char* einheit; // appended to values in messages, e.g. "°"
    TRegler bereich;     // position = value × Teiler, within Min..Max
};

inline constexpr Regler Winkelwerte{"--angles", "°", Winkelregler};
inline constexpr Regler Brechzahlwerte{"--indices", "", Brechzahlregler};

// The value at `position` of a control, in its shortest form ("0.1", "90").
std::string wert_text(const TRegler& regler, int position);

// One value to a position; on failure `fehler` holds the message.
bool position_lesen(const std::string& text, const Regler& regler, int& position, std::string& fehler);

// FROM:TO:STEP (or one value) to the ascending list of positions.
bool positionen_lesen(const std::string& text, const Regler& regler, std::vector<int>& positionen,
                      std::string& fehler);

// A whole number within [kleinste, groesste].
bool ganzzahl_lesen(const std::string& text, long kleinste, long groesste, long& wert);
