#pragma once

#include <optional>

// Everything one optics computation yields, under the specification's names.
struct TOptik {
    double rel_Brechzahl;
    double sin_Brechungswinkel;
    double Brechungswinkel; // radians; Pi_halbe under total reflection
    double Brechungswinkel_Grad;
    // The one decision of total reflection: a second medium of another index
    // and the sine of the refraction angle above Totalreflexion_ab_Sinus.
    bool totalreflexion;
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
// and an index of the second medium, with the program's Brechzahl_1.
TOptik optik_berechnen(double einfallswinkel, double brechzahl_2);

// Brewster's angle in radians, where r_parallel changes sign: tan = n2 / n1.
// None for equal indices, where nothing is reflected at any angle.
std::optional<double> brewsterwinkel(double brechzahl_2);

// The critical angle of total reflection in radians, sin = n2 / n1; only for
// a second medium optically thinner than the first.
std::optional<double> grenzwinkel(double brechzahl_2);

// Above this sine of the refraction angle the optics takes the wave as totally
// reflected, a little before the sine reaches 1.
inline constexpr double Totalreflexion_ab_Sinus = 0.9999;
