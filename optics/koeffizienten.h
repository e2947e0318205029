#pragma once

// Snell's law and the Fresnel coefficients for the current angle of incidence
// and index of the second medium. Reads Einfallswinkel, Brechzahl_1,
// Brechzahl_2 and Pi_halbe; overwrites every computed optics value except
// Brechungswinkel_Grad, which the readouts derive.
void koeffizienten_berechnen();
