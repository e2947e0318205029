#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/polarisation.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

constexpr double Pi_ = 3.14159265358979323846;

double bogen(double grad)
{
    return grad * Pi_ / 180;
}

class Polarisation : public ::testing::Test {};

// The sine and tangent forms with a complex refraction angle: sin β from
// Snell's law, cos β on the branch whose wave decays into the second medium
// for exp(+iωt), i.e. with a negative imaginary part.
struct TUnabhaengig {
    TKomplex rs, rp, ts, tp;
};

TUnabhaengig sinus_tangens_form(double alpha, double n)
{
    const TKomplex sb = std::sin(alpha) / n;
    TKomplex cb = std::sqrt(TKomplex(1.0, 0.0) - sb * sb);
    if (cb.imag() > 0) cb = -cb;
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const TKomplex sin_summe = sa * cb + ca * sb, sin_diff = sa * cb - ca * sb;
    const TKomplex cos_summe = ca * cb - sa * sb, cos_diff = ca * cb + sa * sb;
    return {-sin_diff / sin_summe, (sin_diff / cos_diff) / (sin_summe / cos_summe), 2.0 * sb * ca / sin_summe,
            2.0 * sb * ca / (sin_summe * cos_diff)};
}

TEST_F(Polarisation, AmplitudenUeberDasGanzeRaster)
{
    int total = 0, verglichen = 0;
    for (int b = Brechzahlregler.Min; b <= Brechzahlregler.Max; ++b) {
        const double n = b / 100.0;
        for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) {
            const double alpha = winkel_aus_position(w);
            const TOptik o = optik_berechnen(alpha, n);
            const TAmplituden a = amplituden_berechnen(alpha, n);
            SCOPED_TRACE(testing::Message() << "n " << n << ", Winkel " << w / 10.0);
            ASSERT_EQ(a.totalreflexion, o.Brechungswinkel >= Pi_ / 2 - 1e-15 && n != 1.0);
            if (!a.totalreflexion) {
                // Wherever the readouts show a refracted beam, the very numbers they use.
                ASSERT_EQ(a.r_senkrecht, TKomplex(o.r_senkrecht, 0.0));
                ASSERT_EQ(a.r_parallel, TKomplex(o.r_parallel, 0.0));
                ASSERT_EQ(a.t_senkrecht, TKomplex(o.t_senkrecht, 0.0));
                ASSERT_EQ(a.t_parallel, TKomplex(o.t_parallel, 0.0));
            } else {
                ++total;
                ASSERT_NEAR(std::abs(a.r_senkrecht), 1.0, 1e-12);
                ASSERT_NEAR(std::abs(a.r_parallel), 1.0, 1e-12);
            }
            // The energy balance for linear light at any azimuth.
            const TEinfall einfall{false, 37};
            ASSERT_NEAR(reflektiert_stokes(a, einfall).S0 + gebrochen_stokes(a, einfall).S0, 1.0, 1e-9);

            // Normal incidence is 0/0 in the sine forms, n = 1 has no
            // interface, and within the sine bound the optics reflects
            // totally where the forms still refract.
            const double sa = std::sin(alpha);
            const bool im_band = a.totalreflexion && sa * sa <= n * n;
            if (w == 0 || n == 1.0 || im_band) continue;
            const TUnabhaengig u = sinus_tangens_form(alpha, n);
            ++verglichen;
            ASSERT_NEAR(std::abs(a.r_senkrecht - u.rs), 0, 1e-9);
            ASSERT_NEAR(std::abs(a.r_parallel - u.rp), 0, 1e-9);
            if (!a.totalreflexion) {
                ASSERT_NEAR(std::abs(a.t_senkrecht - u.ts), 0, 1e-9);
                ASSERT_NEAR(std::abs(a.t_parallel - u.tp), 0, 1e-9);
            } else {
                // The field at the surface that decays into the second medium.
                ASSERT_NEAR(std::abs(a.t_senkrecht - u.ts), 0, 1e-9 * std::abs(u.ts));
                ASSERT_NEAR(std::abs(a.t_parallel - u.tp), 0, 1e-9 * std::abs(u.tp));
            }
        }
    }
    EXPECT_GT(total, 10000);
    EXPECT_GT(verglichen, 250000);
}

// Settings worked out by hand: angle (degrees), index, what must come out.
struct TFall {
    const char* name;
    double winkel;
    double n;
    double P_r;  // NAN: none
    double P_t;  // NAN: none
    double d_s;  // δ⊥, NAN: none
    double d_p;  // δ∥
    double diff; // δ⊥ − δ∥
    double toleranz;
};

const double keins = std::nan("");

TEST_F(Polarisation, DurchgerechneteFaelle)
{
    const double brewster = std::atan(1.5) * 180 / Pi_;
    const double grenz = std::asin(0.67) * 180 / Pi_;
    const TFall faelle[] = {
        // r⊥ = −0.2, r∥ = +0.2: equal shares, opposite signs.
        {"senkrecht", 0, 1.5, 0, 0, 180, 0, 180, 1e-12},
        // r∥ = 0: only E⊥ is reflected; t∥ = 1/n, t⊥ = 1 + cos 2α = 8/13.
        {"Brewster", brewster, 1.5, 1, 100.0 / 1252, 180, keins, keins, 1e-9},
        // Nothing reflected, so no phase and no degree of polarisation.
        {"gleich", 45, 1.0, keins, 0, keins, keins, keins, 0},
        // Just above the critical angle both phases start from 0.
        {"knapp ueber dem Grenzwinkel", grenz + 1e-6, 0.67, 0, keins, 0, 0, 0, 0.2},
        // Glass to air, the Fresnel rhomb's angles: a quarter of a quarter wave each.
        {"Rhombus 54.6", 54.6, 1 / 1.51, 0, keins, keins, keins, -45, 0.1},
        {"Rhombus 48.6", 48.6, 1 / 1.51, 0, keins, keins, keins, -45, 0.1},
        // Grazing into glass: both amplitudes −1; t∥ / t⊥ → n.
        {"streifend", 90, 1.5, 0, 1.25 / 3.25, 180, 180, 0, 1e-6},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TPolarisation p = polarisation_berechnen(bogen(f.winkel), f.n);
        const auto pruefen = [&](double erwartet, const std::optional<double>& ist, const char* was) {
            if (std::isnan(erwartet)) {
                EXPECT_FALSE(ist.has_value()) << was;
            } else {
                ASSERT_TRUE(ist.has_value()) << was;
                EXPECT_NEAR(*ist, erwartet, f.toleranz) << was;
            }
        };
        pruefen(f.P_r, p.P_reflektiert, "P reflektiert");
        pruefen(f.P_t, p.P_gebrochen, "P gebrochen");
        if (std::string(f.name) == "Brewster") {
            // r∥ vanishes only to rounding: its phase is whatever is left.
            EXPECT_NEAR(std::abs(p.amplituden.r_parallel), 0, 1e-15);
            EXPECT_NEAR(*p.phase_senkrecht, 180, 1e-9);
            continue;
        }
        if (!std::isnan(f.d_s) || std::string(f.name) == "gleich") pruefen(f.d_s, p.phase_senkrecht, "delta s");
        if (!std::isnan(f.d_p) || std::string(f.name) == "gleich") pruefen(f.d_p, p.phase_parallel, "delta p");
        pruefen(f.diff, p.phasendifferenz, "delta s - delta p");
    }
}

TEST_F(Polarisation, PhasenUnterTotalreflexionUndIhrText)
{
    // κ = √(sin²60° − 0.67²) = 0.548726; tan(δ⊥/2) = κ / cos α, tan(δ∥/2) = κ / (n² cos α).
    const TPolarisation p = polarisation_berechnen(bogen(60), 0.67);
    EXPECT_NEAR(*p.phase_senkrecht, 2 * std::atan(0.548726 / 0.5) * 180 / Pi_, 1e-3);
    EXPECT_NEAR(*p.phase_parallel, 2 * std::atan(0.548726 / (0.4489 * 0.5)) * 180 / Pi_, 1e-3);
    // n² < 1: δ∥ runs ahead of δ⊥.
    EXPECT_LT(*p.phasendifferenz, 0);
    // d / λ₀ = 1 / (2π κ).
    EXPECT_NEAR(*p.eindringtiefe, 0.290045, 1e-6);
    EXPECT_FALSE(polarisation_berechnen(bogen(30), 0.67).eindringtiefe.has_value());

    // Grazing out of glass: both phases at the end of their range, none beyond it.
    const TPolarisation streifend = polarisation_berechnen(bogen(90), 0.67);
    EXPECT_EQ(phase_text(*streifend.phase_senkrecht), "180.0");
    EXPECT_EQ(phase_text(*streifend.phase_parallel), "180.0");
    EXPECT_EQ(phase_text(-179.97), "180.0");
    EXPECT_EQ(phase_text(-0.01), "0.0");
    EXPECT_EQ(phase_text(-12.34), "-12.3");
    EXPECT_EQ(phase_normiert(-180), 180);
    EXPECT_EQ(phase_normiert(270), -90);
}

TEST_F(Polarisation, SinusschrankeHaeltDieReflexionBeiEins)
{
    // sin β between the bound and 1: the readouts reflect totally, so do the phases.
    int faelle = 0;
    for (int b = Brechzahlregler.Min; b < 100; ++b)
        for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) {
            const double alpha = winkel_aus_position(w);
            const TOptik o = optik_berechnen(alpha, b / 100.0);
            if (!(o.Brechungswinkel >= Pi_halbe) || o.sin_Brechungswinkel > 1) continue;
            const TPolarisation p = polarisation_berechnen(alpha, b / 100.0);
            ++faelle;
            EXPECT_EQ(p.amplituden.r_senkrecht, TKomplex(1.0, 0.0));
            EXPECT_EQ(*p.phasendifferenz, 0);
            EXPECT_FALSE(p.P_gebrochen.has_value());
        }
    EXPECT_GT(faelle, 0);
}

TEST_F(Polarisation, AnalysatorNachMalus)
{
    struct {
        double psi, phi;
    } const stellungen[] = {{0, 0}, {0, 90}, {30, 75}, {45, 0}, {120, 10}, {90, 33}};
    // n = 1 lets everything through unchanged.
    const TAmplituden gleich = amplituden_berechnen(bogen(40), 1.0);
    // Totally reflected E∥ stays linear whatever its phase.
    const TAmplituden total = amplituden_berechnen(bogen(70), 0.67);
    for (const auto& s : stellungen) {
        SCOPED_TRACE(testing::Message() << "psi " << s.psi << ", phi " << s.phi);
        const double malus = std::pow(std::cos(bogen(s.phi - s.psi)), 2);
        EXPECT_NEAR(analysator_intensitaet(gebrochen_stokes(gleich, {false, s.psi}), s.phi), malus, 1e-12);
        EXPECT_NEAR(analysator_intensitaet(reflektiert_stokes(total, {false, 0}), s.phi),
                    std::pow(std::cos(bogen(s.phi)), 2), 1e-12);
        // Unpolarised light through one analyser: half, at any angle.
        EXPECT_NEAR(analysator_intensitaet(gebrochen_stokes(gleich, {}), s.phi), 0.5, 1e-12);
    }
    EXPECT_NEAR(dunkelste_stellung_grad(gebrochen_stokes(gleich, {false, 30})), 120, 1e-9);
}

TEST_F(Polarisation, BrewsterImAnalysator)
{
    const TAmplituden a = amplituden_berechnen(std::atan(1.5), 1.5);
    for (const TEinfall einfall : {TEinfall{}, TEinfall{false, 30}, TEinfall{false, 80}}) {
        const TStokes r = reflektiert_stokes(a, einfall);
        // An analyser passing only E∥ sees nothing of the reflected beam.
        EXPECT_NEAR(analysator_intensitaet(r, 0), 0, 1e-15);
        EXPECT_GT(analysator_intensitaet(r, 90), 0.01);
        EXPECT_NEAR(dunkelste_stellung_grad(r), 0, 1e-6);
        EXPECT_NEAR(*lichtzustand(r).polarisationsgrad, 1, 1e-12);
        EXPECT_NEAR(lichtzustand(r).azimut_grad, 90, 1e-6);
    }
}

TEST_F(Polarisation, EllipseNachEinerTotalreflexion)
{
    // At 45° azimuth both directions come back with equal amplitude and the
    // rhomb's 45° between them, E⊥ behind: axes at ±45°, tan χ = tan 22.5°,
    // turning from ∥ towards ⊥.
    const TStokes r = reflektiert_stokes(amplituden_berechnen(bogen(54.6), 1 / 1.51), {false, 45});
    const TLichtzustand z = lichtzustand(r);
    EXPECT_NEAR(z.intensitaet, 1, 1e-12);
    EXPECT_NEAR(*z.polarisationsgrad, 1, 1e-12);
    EXPECT_NEAR(z.azimut_grad, 45, 1e-9);
    EXPECT_NEAR(z.elliptizitaet, 22.5, 0.1);
    // The rhomb's second reflection: 90° between the components, a circle.
    const TAmplituden rhombus = amplituden_berechnen(bogen(54.6), 1 / 1.51);
    const TJones einmal = reflektiert_jones(rhombus, 45);
    EXPECT_NEAR(std::abs(einmal.parallel), std::sqrt(0.5), 1e-12);
    const TJones zweimal{einmal.parallel * rhombus.r_parallel, einmal.senkrecht * rhombus.r_senkrecht};
    EXPECT_NEAR(lichtzustand(stokes(zweimal)).elliptizitaet, 45, 0.1);
    // Jones vectors carry the shares: reflected and transmitted add up to 1.
    const TAmplituden glas = amplituden_berechnen(bogen(50), 1.5);
    const TJones rj = reflektiert_jones(glas, 30), gj = gebrochen_jones(glas, 30);
    EXPECT_NEAR(std::norm(rj.parallel) + std::norm(rj.senkrecht) + std::norm(gj.parallel) + std::norm(gj.senkrecht), 1,
                1e-12);
    // Linear light in, linear light out, outside total reflection.
    const TLichtzustand g = lichtzustand(gebrochen_stokes(amplituden_berechnen(bogen(50), 1.5), {false, 45}));
    EXPECT_NEAR(g.elliptizitaet, 0, 1e-12);
    // t∥ > t⊥: the transmitted plane turns towards E∥.
    EXPECT_LT(g.azimut_grad, 45);
    // Unpolarised reflected light at normal incidence stays unpolarised.
    EXPECT_NEAR(*lichtzustand(reflektiert_stokes(amplituden_berechnen(0, 1.5), {})).polarisationsgrad, 0, 1e-15);
}

} // namespace
