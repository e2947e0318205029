// The readouts' side of the optics: how a control position becomes an input,
// and the texts that the readout panels show.
#pragma once

#include <string>

// A scrollbar of an optics input: position p within Min..Max stands for the
// value p / Teiler; SmallChange and LargeChange are its two steps.
struct TRegler {
    int Min;
    int Max;
    int Teiler;
    int SmallChange;
    int LargeChange;
};

// Angle of incidence, 0.0 to 90.0 degrees in tenths.
inline constexpr TRegler Winkelregler{0, 900, 10, 1, 10};
// Index of the second medium, 0.01 to 3.01 in hundredths.
inline constexpr TRegler Brechzahlregler{1, 301, 100, 1, 10};

// The position of `wert` on the control, rounded to the nearest one.
int regler_position(const TRegler& regler, double wert);

// Where the two controls stand at start and after Reset: on the default
// angle and index.
int winkel_startposition();
int brechzahl_startposition();

// Angle control position to Einfallswinkel_Grad and Einfallswinkel.
void einfallswinkel_aus_position(int position);

// The angle of incidence in radians at an angle control position, bit for bit
// the value einfallswinkel_aus_position stores.
double winkel_aus_position(int position);

// Index control position to Brechzahl_2.
void brechzahl_aus_position(int position);

// Both inputs as the two scrollbars set them.
void eingaben_setzen(int winkel_position, int brechzahl_position);

// Brechungswinkel_Grad and the texts of the angle, reflectivity, reflectance,
// transmittance and sum readouts, from the last optics computation. The index
// readout is not among them: its callers form it with brechzahltext_bilden.
void anzeigetexte_bilden();

// Text_Brechzahl, the index readout's text, for `brechzahl`.
void brechzahltext_bilden(double brechzahl);

// Caption of an angle readout: the number, a blank and the degree sign.
std::string grad_beschriftung(const std::string& zahl);

// The number formats of the readouts: an angle in degrees ("45.0"), a
// reflectivity, reflectance, transmittance or sum ("0.0920"), an index ("1.50").
std::string winkel_text(double grad);
std::string anteil_text(double wert);
std::string brechzahl_text(double brechzahl);
