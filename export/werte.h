// Values given on the command line, checked against the grid and range of the
// window's controls and turned into control positions.
#pragma once

#include <string>
#include <vector>

struct Regler {
    const char* option;  // for messages, e.g. "--angles"
    const char* einheit; // appended to values in messages, e.g. "°"
    int faktor;          // position = value × faktor
    int kleinste;        // smallest position
    int groesste;        // largest position
};

inline constexpr Regler Winkelregler{"--angles", "°", 10, 0, 900};
inline constexpr Regler Brechzahlregler{"--indices", "", 100, 1, 301};

// One value to a position; on failure `fehler` holds the message.
bool position_lesen(const std::string& text, const Regler& regler, int& position, std::string& fehler);

// FROM:TO:STEP (or one value) to the ascending list of positions.
bool positionen_lesen(const std::string& text, const Regler& regler, std::vector<int>& positionen,
                      std::string& fehler);

// A whole number within [kleinste, groesste].
bool ganzzahl_lesen(const std::string& text, long kleinste, long groesste, long& wert);
