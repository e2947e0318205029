#pragma once

#include <optional>

// Everything one optics computation yields, under the names of the state
// variables it fills.
struct TOptik {
    double rel_Brechzahl;
    double sin_Brechungswinkel;
    double Brechungswinkel; // radians; Pi_halbe under total reflection
    double r_senkrecht;
    double r_parallel;
    double t_senkrecht;
    double t_parallel;
    double R_senkrecht;
    double R_parallel;
    double Reflexionsgrad;
    double Durchlaessigkeit;
    double Summe_R_T;
};

// Snell's law and the Fresnel coefficients for an angle of incidence (radians)
// and an index of the second medium, with the program's Brechzahl_1 and
// Pi_halbe. Writes no state, so curves and tables can be computed beside the
// window's own setting.
TOptik optik_berechnen(double einfallswinkel, double brechzahl_2);

// optik_berechnen for Einfallswinkel and Brechzahl_2, stored into the state:
// every computed optics value except Brechungswinkel_Grad, which the readouts
// derive.
void koeffizienten_berechnen();

// Brewster's angle in radians, where r_parallel changes sign: tan = n2 / n1.
// None for equal indices, where nothing is reflected at any angle.
std::optional<double> brewsterwinkel(double brechzahl_2);

// The critical angle of total reflection in radians, sin = n2 / n1; only for
// a second medium optically thinner than the first.
std::optional<double> grenzwinkel(double brechzahl_2);

// Above this sine of the refraction angle the optics takes the wave as totally
// reflected, a little before the sine reaches 1.
inline constexpr double Totalreflexion_ab_Sinus = 0.9999;
