#include "optics/polarisation.h"

#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"

#include <algorithm>
#include <cmath>

TAmplituden amplituden_berechnen(double einfallswinkel, double brechzahl_2)
{
    const TOptik o = optik_berechnen(einfallswinkel, brechzahl_2);
    const double n = o.rel_Brechzahl;
    const double c = std::cos(einfallswinkel);
    TAmplituden a{};
    a.totalreflexion = o.totalreflexion;
    if (!a.totalreflexion) {
        // The readouts' own numbers, so that nothing shown elsewhere moves.
        a.r_senkrecht = o.r_senkrecht;
        a.r_parallel = o.r_parallel;
        a.t_senkrecht = o.t_senkrecht;
        a.t_parallel = o.t_parallel;
        a.energiefaktor = c == 0.0 ? (n == 1.0 ? 1.0 : 0.0) : std::cos(o.Brechungswinkel) * n / c;
        return a;
    }
    // n cos β = −i κ: with exp(+iωt) the factor exp(−i k₀ n cos β z) then
    // decays into the second medium. Within the sine bound before the
    // critical angle κ² is not yet positive; there κ = 0 keeps |r| = 1.
    const double si = std::sin(einfallswinkel);
    const double nq = n * n;
    const double kappa = std::sqrt(std::max(0.0, si * si - nq));
    const TKomplex w(0.0, -kappa);
    a.r_senkrecht = (c - w) / (c + w);
    a.r_parallel = (nq * c - w) / (nq * c + w);
    a.t_senkrecht = 2 * c / (c + w);
    a.t_parallel = 2 * n * c / (nq * c + w);
    a.energiefaktor = 0;
    a.abklingmass = kappa;
    return a;
}

double phase_normiert(double grad)
{
    double d = std::remainder(grad, 360.0);
    if (d <= -180) d += 360;
    return d;
}

std::optional<double> phase_grad(TKomplex amplitude)
{
    if (amplitude == TKomplex(0.0, 0.0)) return std::nullopt;
    return phase_normiert(bogen_in_grad(std::arg(amplitude)));
}

TLichtzustand lichtzustand(const TStokes& s)
{
    TLichtzustand z{};
    z.intensitaet = s.S0;
    const double polarisiert = std::sqrt(s.S1 * s.S1 + s.S2 * s.S2 + s.S3 * s.S3);
    if (s.S0 > 0) z.polarisationsgrad = std::min(1.0, polarisiert / s.S0);
    double azimut = bogen_in_grad(std::atan2(s.S2, s.S1)) / 2;
    if (azimut < 0) azimut += 180;
    if (azimut >= 180) azimut -= 180;
    z.azimut_grad = azimut;
    z.elliptizitaet = polarisiert > 0 ? bogen_in_grad(std::asin(std::clamp(s.S3 / polarisiert, -1.0, 1.0))) / 2 : 0;
    return z;
}

TStokes stokes(const TJones& j)
{
    // With exp(+iωt) a lag of E⊥ behind E∥ turns the field from ∥ towards ⊥.
    const TKomplex kreuz = j.parallel * std::conj(j.senkrecht);
    return {std::norm(j.parallel) + std::norm(j.senkrecht), std::norm(j.parallel) - std::norm(j.senkrecht),
            2 * kreuz.real(), 2 * kreuz.imag()};
}

TJones reflektiert_jones(const TAmplituden& a, double psi_grad)
{
    const double psi = grad_in_bogen(psi_grad);
    return {a.r_parallel * std::cos(psi), a.r_senkrecht * std::sin(psi)};
}

TJones gebrochen_jones(const TAmplituden& a, double psi_grad)
{
    const double psi = grad_in_bogen(psi_grad);
    const double f = std::sqrt(a.energiefaktor);
    return {a.t_parallel * (f * std::cos(psi)), a.t_senkrecht * (f * std::sin(psi))};
}

namespace {

// The beam that amplitudes p (for E∥) and s (for E⊥) make of the incident light.
TStokes nach_amplituden(TKomplex p, TKomplex s, const TEinfall& einfall, double faktor)
{
    TStokes st;
    if (einfall.unpolarisiert) {
        // The average over every azimuth: the two directions alone, each half.
        st = {(std::norm(p) + std::norm(s)) / 2, (std::norm(p) - std::norm(s)) / 2, 0, 0};
    } else {
        const double psi = grad_in_bogen(einfall.psi_grad);
        st = stokes({p * std::cos(psi), s * std::sin(psi)});
    }
    st.S0 *= faktor;
    st.S1 *= faktor;
    st.S2 *= faktor;
    st.S3 *= faktor;
    return st;
}

} // namespace

TStokes einfall_stokes(const TEinfall& einfall)
{
    return nach_amplituden(1.0, 1.0, einfall, 1.0);
}

TStokes reflektiert_stokes(const TAmplituden& a, const TEinfall& einfall)
{
    return nach_amplituden(a.r_parallel, a.r_senkrecht, einfall, 1.0);
}

TStokes gebrochen_stokes(const TAmplituden& a, const TEinfall& einfall)
{
    return nach_amplituden(a.t_parallel, a.t_senkrecht, einfall, a.energiefaktor);
}

double analysator_intensitaet(const TStokes& s, double phi_grad)
{
    const double doppelt = 2 * grad_in_bogen(phi_grad);
    return std::max(0.0, (s.S0 + s.S1 * std::cos(doppelt) + s.S2 * std::sin(doppelt)) / 2);
}

double dunkelste_stellung_grad(const TStokes& s)
{
    // Across the major axis of the ellipse.
    const double azimut = lichtzustand(s).azimut_grad;
    return azimut >= 90 ? azimut - 90 : azimut + 90;
}

TPolarisation polarisation_berechnen(double einfallswinkel, double brechzahl_2)
{
    TPolarisation p{};
    p.amplituden = amplituden_berechnen(einfallswinkel, brechzahl_2);
    const TAmplituden& a = p.amplituden;
    p.phase_senkrecht = phase_grad(a.r_senkrecht);
    p.phase_parallel = phase_grad(a.r_parallel);
    if (p.phase_senkrecht && p.phase_parallel)
        p.phasendifferenz = phase_normiert(*p.phase_senkrecht - *p.phase_parallel);

    const auto grad = [](double senkrecht, double parallel) -> std::optional<double> {
        const double summe = senkrecht + parallel;
        if (!(summe > 0)) return std::nullopt;
        return std::abs(senkrecht - parallel) / summe;
    };
    p.P_reflektiert = grad(std::norm(a.r_senkrecht), std::norm(a.r_parallel));
    // The energy factor is the same for both directions and cancels.
    if (!a.totalreflexion) p.P_gebrochen = grad(std::norm(a.t_senkrecht), std::norm(a.t_parallel));
    if (a.totalreflexion && a.abklingmass > 0) p.eindringtiefe = 1 / (2 * Pi * a.abklingmass);
    return p;
}

std::string phase_text(double grad)
{
    const std::string text = zahl_formatieren(grad, 1, 1);
    if (text == "-180.0") return zahl_formatieren(180.0, 1, 1);
    if (text == "-0.0") return zahl_formatieren(0.0, 1, 1);
    return text;
}
