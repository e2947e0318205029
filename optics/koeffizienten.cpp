#include "optics/koeffizienten.h"

#include "optics/zustand.h"

#include <cmath>

TOptik optik_berechnen(double einfallswinkel, double brechzahl_2)
{
    // The order of the operations fixes the last bits of every result; the
    // readouts and the drawing rely on them, so keep each expression as it is.
    TOptik o{};
    const double c = std::cos(einfallswinkel);
    const double si = std::sin(einfallswinkel);
    o.rel_Brechzahl = brechzahl_2 / Brechzahl_1;
    const double n = o.rel_Brechzahl;
    const double nq = n * n;
    o.sin_Brechungswinkel = std::sin(einfallswinkel) * (Brechzahl_1 / brechzahl_2);
    const double s = o.sin_Brechungswinkel;

    if (s <= Totalreflexion_ab_Sinus) {
        o.Brechungswinkel = std::atan(s / std::sqrt(1 - s * s));
    } else if (n == 1.0 && s < 1.0) {
        // Equal indices near grazing incidence: the light goes straight on.
        // Treating this band as total reflection would show a refraction
        // angle of 90.0 degrees and a transmittance of 0 for an interface
        // that does nothing.
        o.Brechungswinkel = einfallswinkel;
    } else {
        o.Brechungswinkel = Pi_halbe;
        o.totalreflexion = n != 1.0;
    }
    o.Brechungswinkel_Grad = bogen_in_grad(o.Brechungswinkel);

    if (n == 1.0) {
        o.r_senkrecht = 0;
        o.r_parallel = 0;
        o.t_senkrecht = 1;
        o.t_parallel = 1;
    } else if (o.totalreflexion) {
        o.r_senkrecht = 1;
        o.r_parallel = 1;
        o.t_senkrecht = 0;
        o.t_parallel = 0;
    } else {
        const double w = std::sqrt(nq - si * si);
        o.r_senkrecht = -((w - c) * (w - c)) / (nq - 1);
        o.r_parallel = (nq * c - w) / (w + nq * c);
        o.t_senkrecht = (w * 2 * c - c * c * 2) / (nq - 1);
        o.t_parallel = (2 * n * c) / (w + nq * c);
    }

    o.R_senkrecht = o.r_senkrecht * o.r_senkrecht;
    o.R_parallel = o.r_parallel * o.r_parallel;
    o.Reflexionsgrad = (o.R_senkrecht + o.R_parallel) / 2;

    o.Durchlaessigkeit = o.t_senkrecht * o.t_senkrecht + o.t_parallel * o.t_parallel;
    if (c == 0.0) {
        // Only an exact zero cosine could get here; the limit is what the
        // readouts show anyway.
        o.Durchlaessigkeit = (n == 1.0) ? 1.0 : 0.0;
    } else {
        o.Durchlaessigkeit = std::cos(o.Brechungswinkel) * (o.Durchlaessigkeit * n) / c / 2;
    }
    o.Summe_R_T = o.Reflexionsgrad + o.Durchlaessigkeit;
    return o;
}

std::optional<double> brewsterwinkel(double brechzahl_2)
{
    const double n = brechzahl_2 / Brechzahl_1;
    if (n == 1.0) return std::nullopt;
    return std::atan(n);
}

std::optional<double> grenzwinkel(double brechzahl_2)
{
    const double n = brechzahl_2 / Brechzahl_1;
    if (n >= 1.0) return std::nullopt;
    return std::asin(n);
}
