// The polarisation of reflected and transmitted light: the Fresnel amplitudes
// as complex numbers, so that total reflection, too, has its phases and its
// evanescent wave.
//
// Time dependence exp(+iωt): a field is Re(A · exp(i(ωt − k·r))), so a
// positive phase of A is an advance of the wave in time, the phase shift the
// book's pages on total reflection name δ. The reference
// directions are those of the picture and the book: E⊥ against one direction
// across the plane of incidence for all three waves, E∥ in that plane, turned
// from each wave's direction of travel by 90° in the same sense, so that
//   r⊥ = (cos α − n cos β) / (cos α + n cos β),  r∥ = (n cos α − cos β) / (n cos α + cos β),
//   t⊥ = 2 cos α / (cos α + n cos β),            t∥ = 2 cos α / (n cos α + cos β),
// and at normal incidence r⊥ = (1 − n)/(1 + n), r∥ = (n − 1)/(n + 1).
// Under total reflection n cos β = −i √(sin²α − n²): the transmitted field
// exp(−k₀ z √(sin²α − n²)) decays into the second medium, |r⊥| = |r∥| = 1,
// and the phases grow from 0 at the critical angle to 180° at grazing incidence.
#pragma once

#include <complex>
#include <optional>
#include <string>

using TKomplex = std::complex<double>;

struct TAmplituden {
    TKomplex r_senkrecht;
    TKomplex r_parallel;
    TKomplex t_senkrecht;
    TKomplex t_parallel;
    // Where the optics reflects totally, as the readouts show it.
    bool totalreflexion;
    // n · cos β / cos α: what turns |t|² into a transmitted share; 0 under
    // total reflection.
    double energiefaktor;
    // √(sin²α − n²) under total reflection, the decay constant of the
    // evanescent wave in units of k₀; 0 elsewhere.
    double abklingmass;
};

// The complex amplitudes at an angle of incidence (radians) and an index of
// the second medium. Outside total reflection they are the real coefficients
// of optik_berechnen bit for bit. Where the optics takes the wave as totally
// reflected although sin²α ≤ n² (the sine bound just before the critical
// angle), both reflected amplitudes are 1 as in the readouts.
TAmplituden amplituden_berechnen(double einfallswinkel, double brechzahl_2);

// The phase of an amplitude in degrees in (−180°, 180°]; none for a zero
// amplitude, which has no phase.
std::optional<double> phase_grad(TKomplex amplitude);

// A difference of two phases, brought into (−180°, 180°].
double phase_normiert(double grad);

// Stokes parameters of a light state (E∥ as x, E⊥ as y), intensities
// relative to the incident light's. S3 > 0: the field turns from E∥ towards
// E⊥ in time.
struct TStokes {
    double S0 = 0;
    double S1 = 0;
    double S2 = 0;
    double S3 = 0;
};

// The state of one beam read from its Stokes parameters.
struct TLichtzustand {
    double intensitaet;                      // S0
    std::optional<double> polarisationsgrad; // √(S1² + S2² + S3²) / S0; none without light
    double azimut_grad;                      // the ellipse's major axis from E∥ towards E⊥, in [0°, 180°)
    double elliptizitaet; // the ellipticity angle χ in degrees, tan χ = ± minor/major axis, sign of S3
};

TLichtzustand lichtzustand(const TStokes& s);

// The incident light: unpolarised, or linear at the azimuth ψ from the plane
// of incidence (0° = E∥, 90° = E⊥), of intensity 1.
struct TEinfall {
    bool unpolarisiert = true;
    double psi_grad = 0;
};

// The field of a fully polarised beam as a Jones vector (E∥, E⊥), relative
// to the incident amplitude.
struct TJones {
    TKomplex parallel;
    TKomplex senkrecht;
};

// Linear incident light at ψ after reflection and after refraction; the
// transmitted vector is scaled by √(n · cos β / cos α), so that its squared
// length is the transmitted share. Unpolarised light has no Jones vector.
TJones reflektiert_jones(const TAmplituden& a, double psi_grad);
TJones gebrochen_jones(const TAmplituden& a, double psi_grad);
TStokes stokes(const TJones& j);

TStokes einfall_stokes(const TEinfall& einfall);
// The reflected and the transmitted beam; the transmitted intensities carry
// the energy factor n · cos β / cos α, so that the two add up to 1.
TStokes reflektiert_stokes(const TAmplituden& a, const TEinfall& einfall);
TStokes gebrochen_stokes(const TAmplituden& a, const TEinfall& einfall);

// Behind an analyser at φ from the plane of incidence:
// I(φ) = |cos φ · E∥ + sin φ · E⊥|², for unpolarised light averaged over ψ.
double analysator_intensitaet(const TStokes& s, double phi_grad);
// Where that intensity is least, in [0°, 180°).
double dunkelste_stellung_grad(const TStokes& s);

// All the window and the export show at one setting.
struct TPolarisation {
    TAmplituden amplituden;
    std::optional<double> phase_senkrecht; // δ⊥ in degrees
    std::optional<double> phase_parallel;  // δ∥
    std::optional<double> phasendifferenz; // δ⊥ − δ∥ in (−180°, 180°]
    // For unpolarised incident light: |I⊥ − I∥| / (I⊥ + I∥); reflected none
    // without reflection (n = 1), transmitted none under total reflection.
    std::optional<double> P_reflektiert;
    std::optional<double> P_gebrochen;
    // The evanescent wave's penetration depth d / λ₁ = 1 / (2π √(sin²α − n²))
    // in wavelengths λ₁ of the first medium (the program's n₁ = 1), where the
    // field's amplitude has fallen to 1/e (its intensity at d / 2); only under
    // total reflection with sin²α > n².
    std::optional<double> eindringtiefe;
};

TPolarisation polarisation_berechnen(double einfallswinkel, double brechzahl_2);

// A phase with one decimal in the readouts' format, "−180.0" shown as its
// equal "180.0" so that the text stays within (−180°, 180°].
std::string phase_text(double grad);
