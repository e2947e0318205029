// The readouts' side of the optics: how a control position becomes an input,
// and the texts that the readout panels show.
#pragma once

#include "optics/koeffizienten.h"
#include "optics/zustand.h"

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

// The value a control position stands for: position / Teiler.
double regler_wert(const TRegler& regler, int position);

// The position of `wert` on the control, rounded to the nearest one.
int regler_position(const TRegler& regler, double wert);

// Where the two controls stand at start and after Reset: on the default
// angle and index.
int winkel_startposition();
int brechzahl_startposition();

// The angle of incidence in radians at an angle control position: the one
// conversion of an angle position, multiplied first as the position is, not
// through the degrees (whose last bit differs at many positions).
double winkel_aus_position(int position);

// Both inputs as the two scrollbars set them.
TEingaben eingaben_aus_positionen(int winkel_position, int brechzahl_position);

// The inputs at start and after Reset.
TEingaben starteingaben();

// The texts of the readout panels, under the specification's names.
struct TAnzeigetexte {
    std::string Text_Einfallswinkel;
    std::string Text_Brechungswinkel;
    std::string Text_Brechzahl;
    std::string Text_R_senkrecht;
    std::string Text_R_parallel;
    std::string Text_Reflexionsgrad;
    std::string Text_Durchlaessigkeit;
    std::string Text_Summe;
};

// The inputs, what the optics makes of them and the readouts' texts.
struct TEinstellung {
    TEingaben eingaben;
    TOptik optik;
    TAnzeigetexte texte;
};

// The readout texts for inputs and their optics.
TAnzeigetexte anzeigetexte_bilden(const TEingaben& eingaben, const TOptik& optik);

// Optics and readout texts for the inputs.
TEinstellung einstellung_berechnen(const TEingaben& eingaben);

// Caption of an angle readout: the number, a blank and the degree sign.
std::string grad_beschriftung(const std::string& zahl);

// The number formats of the readouts: an angle in degrees ("45.0"), a
// reflectivity, reflectance, transmittance or sum ("0.0920"), an index ("1.50").
std::string winkel_text(double grad);
std::string anteil_text(double wert);
std::string brechzahl_text(double brechzahl);
