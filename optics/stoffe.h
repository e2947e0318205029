// Real materials for the second medium: their refractive indices relative to
// air, at the sodium D line and, where a dispersion formula is published, at
// other colours. The first medium of the program is air (index 1.0).
#pragma once

#include <optional>
#include <span>

// n² − 1 = Σ B·λ² / (λ² − C), λ in micrometres, C in square micrometres.
struct TSellmeier {
    int Terme;
    double B[4];
    double C[4];
    // The formula gives the index against vacuum; relative to air it is
    // divided by the index of air.
    bool gegen_Vakuum;
    // The wavelengths in nanometres its source measured; outside them the
    // index counts as unknown. Zero: the whole visible range.
    double von_Nanometer = 0;
    double bis_Nanometer = 0;
};

struct TStoff {
    // German, marked for translation in the context "Stoffe".
    const char* Name;
    // At the sodium D line (589.3 nm), relative to air, as the source gives it.
    double n_D;
    // Null where only n_D is known.
    const TSellmeier* Dispersion;
};

struct TWellenlaenge {
    // German, marked for translation in the context "Stoffe".
    const char* Name;
    double Nanometer;
};

// The sodium D line, the wavelength of n_D.
inline constexpr double Natrium_D_Nanometer = 589.2938;

// Air first, then by rising index.
std::span<const TStoff> stoffe();

// The colours offered: two mercury lines, the Fraunhofer lines F, d, D and C,
// by rising wavelength.
std::span<const TWellenlaenge> wellenlaengen();

// The index of air against vacuum at the sodium D line.
double luft_gegen_vakuum();

// The formula's value as published, at a wavelength in nanometres.
double sellmeier(const TSellmeier& formel, double nanometer);

// The index of `stoff` relative to air at a wavelength in nanometres: from its
// dispersion formula, or n_D at the sodium D line; nothing where neither applies.
std::optional<double> brechzahl_bei(const TStoff& stoff, double nanometer);

// The index control's position nearest to `brechzahl`, kept within its range.
int naechste_brechzahlposition(double brechzahl);

// The smallest angle control position at which the program shows total
// reflection for the index control's position `brechzahl_position` (the optics
// puts the refraction angle at a right angle); none where the second medium
// is not the thinner one.
std::optional<int> totalreflexion_ab_position(int brechzahl_position);
