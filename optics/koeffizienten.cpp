#include "optics/koeffizienten.h"

#include "optics/zustand.h"

#include <cmath>

void koeffizienten_berechnen()
{
    // The order of the operations fixes the last bits of every result; the
    // readouts and the drawing rely on them, so keep each expression as it is.
    const double c = std::cos(Einfallswinkel);
    const double si = std::sin(Einfallswinkel);
    rel_Brechzahl = Brechzahl_2 / Brechzahl_1;
    const double n = rel_Brechzahl;
    const double nq = n * n;
    sin_Brechungswinkel = std::sin(Einfallswinkel) * (Brechzahl_1 / Brechzahl_2);
    const double s = sin_Brechungswinkel;

    if (s <= 0.9999) {
        Brechungswinkel = std::atan(s / std::sqrt(1 - s * s));
    } else if (n == 1.0 && s < 1.0) {
        // Equal indices near grazing incidence: the light goes straight on.
        // Treating this band as total reflection would show a refraction
        // angle of 90.0 degrees and a transmittance of 0 for an interface
        // that does nothing.
        Brechungswinkel = Einfallswinkel;
    } else {
        Brechungswinkel = Pi_halbe;
    }

    if (n == 1.0) {
        r_senkrecht = 0;
        r_parallel = 0;
        t_senkrecht = 1;
        t_parallel = 1;
    } else if (Brechungswinkel >= Pi_halbe) {
        r_senkrecht = 1;
        r_parallel = 1;
        t_senkrecht = 0;
        t_parallel = 0;
    } else {
        const double w = std::sqrt(nq - si * si);
        r_senkrecht = -((w - c) * (w - c)) / (nq - 1);
        r_parallel = (nq * c - w) / (w + nq * c);
        t_senkrecht = (w * 2 * c - c * c * 2) / (nq - 1);
        t_parallel = (2 * n * c) / (w + nq * c);
    }

    R_senkrecht = r_senkrecht * r_senkrecht;
    R_parallel = r_parallel * r_parallel;
    Reflexionsgrad = (R_senkrecht + R_parallel) / 2;

    Durchlaessigkeit = t_senkrecht * t_senkrecht + t_parallel * t_parallel;
    if (c == 0.0) {
        // Only an exact zero cosine could get here; the limit is what the
        // readouts show anyway.
        Durchlaessigkeit = (n == 1.0) ? 1.0 : 0.0;
    } else {
        Durchlaessigkeit = std::cos(Brechungswinkel) * (Durchlaessigkeit * n) / c / 2;
    }
    Summe_R_T = Reflexionsgrad + Durchlaessigkeit;
}
