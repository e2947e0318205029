#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();

// Sets the inputs the way the two scrollbars do and computes.
void einstellen(int winkel_position, int brechzahl_position)
{
    startwerte_setzen();
    eingaben_setzen(winkel_position, brechzahl_position);
    koeffizienten_berechnen();
}

// The worked values carry 10 significant digits.
void erwarte_nahe(double erwartet, double ist, const char* name)
{
    if (std::isnan(erwartet)) return;
    const double toleranz = erwartet == 0 ? 1e-15 : std::abs(erwartet) * 6e-10;
    EXPECT_NEAR(ist, erwartet, toleranz) << name;
}

struct Fall {
    const char* name;
    int winkel;    // tenths of a degree
    int brechzahl; // hundredths
    double s, theta_t, rs, rp, ts, tp, Rs, Rp, R, T;
};

const Fall faelle[] = {
    {"Vorgabe", 450, 150, 0.4714045208, 0.4908826783, -0.3033370453, 0.09201336305, 0.6966629547, 0.7280089087,
     0.09201336305, 0.008466458979, 0.05023991101, 0.949760089},
    {"senkrecht", 0, 150, 0, 0, -0.2, 0.2, 0.8, 0.8, 0.04, 0.04, 0.04, 0.96},
    {"senkrecht groesste Brechzahl", 0, 301, 0, 0, -0.5012468828, 0.5012468828, nan_, nan_, nan_, nan_, 0.2512484375,
     0.7487515625},
    {"Brewster", 563, 150, nan_, nan_, nan_, 0.0001043087029, nan_, nan_, nan_, 1.088030549e-8, nan_, nan_},
    {"hinter Brewster", 564, 150, nan_, nan_, nan_, -0.0009481511674, nan_, nan_, nan_, nan_, nan_, nan_},
    {"Totalreflexion", 450, 50, 1.414213562, Pi / 2, 1, 1, 0, 0, 1, 1, 1, 0},
    {"Band ueber 0.9999", 211, 36, 0.9999911337, Pi / 2, 1, 1, 0, 0, 1, 1, 1, 0},
    {"knapp unter der Grenze", 299, 50, 0.9969754795, 1.49300113, 0.9141967314, 0.695923112, 1.914196731, 3.391846224,
     0.8357556637, 0.4843089778, 0.6600323207, 0.3399676793},
    {"kleinste Brechzahl gebrochen", 5, 1, 0.8726535498, 1.060610037, nan_, nan_, nan_, nan_, nan_, nan_, nan_, nan_},
    {"kleinste Brechzahl total", 6, 1, 1.047178412, Pi / 2, 1, 1, 0, 0, 1, 1, 1, 0},
    {"gleiche Brechzahlen", 450, 100, nan_, Pi / 4, 0, 0, 1, 1, 0, 0, 0, 1},
    {"streifend", 900, 150, nan_, 0.7297276562, -1, -1, nan_, nan_, 1, 1, 1, nan_},
};

TEST(Koeffizienten, DurchgerechneteFaelle)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        einstellen(f.winkel, f.brechzahl);
        EXPECT_EQ(rel_Brechzahl, Brechzahl_2);
        erwarte_nahe(f.s, sin_Brechungswinkel, "sin_Brechungswinkel");
        erwarte_nahe(f.theta_t, Brechungswinkel, "Brechungswinkel");
        erwarte_nahe(f.rs, r_senkrecht, "r_senkrecht");
        erwarte_nahe(f.rp, r_parallel, "r_parallel");
        erwarte_nahe(f.ts, t_senkrecht, "t_senkrecht");
        erwarte_nahe(f.tp, t_parallel, "t_parallel");
        erwarte_nahe(f.Rs, R_senkrecht, "R_senkrecht");
        erwarte_nahe(f.Rp, R_parallel, "R_parallel");
        erwarte_nahe(f.R, Reflexionsgrad, "Reflexionsgrad");
        erwarte_nahe(f.T, Durchlaessigkeit, "Durchlaessigkeit");
        EXPECT_NEAR(Summe_R_T, 1.0, 1e-12);
    }
}

TEST(Koeffizienten, TotalreflexionSetztGenauPiHalbe)
{
    for (auto [winkel, brechzahl] : {std::pair{450, 50}, {211, 36}, {300, 50}, {6, 1}}) {
        einstellen(winkel, brechzahl);
        EXPECT_EQ(Brechungswinkel, Pi_halbe) << winkel << " " << brechzahl;
        EXPECT_EQ(Summe_R_T, 1.0);
    }
}

TEST(Koeffizienten, StreifenderEinfallIstEndlich)
{
    einstellen(900, 150);
    EXPECT_NEAR(bogen_in_grad(Brechungswinkel), 41.8103149, 1e-7);
    EXPECT_LT(std::abs(t_senkrecht), 2e-16);
    EXPECT_LT(std::abs(t_parallel), 2e-16);
    EXPECT_GT(Durchlaessigkeit, 0.0);
    EXPECT_LT(Durchlaessigkeit, 1e-15);
}

// With equal indices the interface does nothing, up to grazing incidence.
TEST(Koeffizienten, GleicheBrechzahlenBisZumStreifendenEinfall)
{
    for (int winkel = 0; winkel <= 899; ++winkel) {
        einstellen(winkel, 100);
        ASSERT_NEAR(Brechungswinkel, Einfallswinkel, 1e-12) << winkel;
        ASSERT_EQ(r_senkrecht, 0.0);
        ASSERT_EQ(t_parallel, 1.0);
        ASSERT_NEAR(Durchlaessigkeit, 1.0, 1e-12) << winkel;
        ASSERT_NEAR(Summe_R_T, 1.0, 1e-12) << winkel;
    }
    // At exactly 90 degrees the sine is 1, the ray runs along the interface.
    einstellen(900, 100);
    EXPECT_EQ(sin_Brechungswinkel, 1.0);
    EXPECT_EQ(Brechungswinkel, Pi_halbe);
    EXPECT_EQ(Durchlaessigkeit, 1.0);
    EXPECT_EQ(Summe_R_T, 1.0);
}

TEST(Koeffizienten, RPlusTIstEinsUeberall)
{
    double groesste_abweichung = 0;
    for (int brechzahl = 1; brechzahl <= 301; ++brechzahl) {
        brechzahl_aus_position(brechzahl);
        for (int winkel = 0; winkel <= 900; ++winkel) {
            einfallswinkel_aus_position(winkel);
            koeffizienten_berechnen();
            groesste_abweichung = std::max(groesste_abweichung, std::abs(Summe_R_T - 1.0));
            ASSERT_TRUE(std::isfinite(Summe_R_T)) << winkel << " " << brechzahl;
        }
    }
    EXPECT_LT(groesste_abweichung, 1e-12);
}

TEST(Koeffizienten, VorzeichenBeiSenkrechtemEinfall)
{
    for (int brechzahl : {2, 50, 99, 101, 150, 301}) {
        einstellen(0, brechzahl);
        const double n = brechzahl / 100.0;
        EXPECT_NEAR(r_senkrecht, (1 - n) / (1 + n), 1e-15);
        EXPECT_NEAR(r_parallel, (n - 1) / (n + 1), 1e-15);
        EXPECT_GT(t_senkrecht, 0);
        EXPECT_GT(t_parallel, 0);
    }
}

TEST(Koeffizienten, HaengtNichtVonDerVorigenRechnungAb)
{
    einstellen(450, 50); // total reflection first
    eingaben_setzen(450, 150);
    koeffizienten_berechnen();
    const double rs = r_senkrecht, T = Durchlaessigkeit;
    einstellen(450, 150);
    EXPECT_EQ(r_senkrecht, rs);
    EXPECT_EQ(Durchlaessigkeit, T);
}

} // namespace

namespace {

// The pure computation and the state's road give the same bits, and the pure
// one leaves every state variable as it was.
TEST(Optik, RechnetWieDerZustandUndLaesstIhnInRuhe)
{
    for (int brechzahl : {1, 36, 50, 67, 99, 100, 101, 133, 150, 301}) {
        for (int winkel = 0; winkel <= 900; winkel += 7) {
            einstellen(winkel, brechzahl);
            const double vorher[] = {rel_Brechzahl, sin_Brechungswinkel, Brechungswinkel,  r_senkrecht,
                                     r_parallel,    t_senkrecht,         t_parallel,       R_senkrecht,
                                     R_parallel,    Reflexionsgrad,      Durchlaessigkeit, Summe_R_T};
            // Another setting, computed beside the state.
            optik_berechnen(winkel_aus_position(900 - winkel), (302 - brechzahl) / 100.0);
            const double nachher[] = {rel_Brechzahl, sin_Brechungswinkel, Brechungswinkel,  r_senkrecht,
                                      r_parallel,    t_senkrecht,         t_parallel,       R_senkrecht,
                                      R_parallel,    Reflexionsgrad,      Durchlaessigkeit, Summe_R_T};
            for (std::size_t i = 0; i < std::size(vorher); ++i) ASSERT_EQ(vorher[i], nachher[i]) << i;

            const TOptik hier = optik_berechnen(winkel_aus_position(winkel), brechzahl / 100.0);
            const double rein[] = {hier.rel_Brechzahl,  hier.sin_Brechungswinkel, hier.Brechungswinkel,
                                   hier.r_senkrecht,    hier.r_parallel,          hier.t_senkrecht,
                                   hier.t_parallel,     hier.R_senkrecht,         hier.R_parallel,
                                   hier.Reflexionsgrad, hier.Durchlaessigkeit,    hier.Summe_R_T};
            for (std::size_t i = 0; i < std::size(vorher); ++i)
                ASSERT_EQ(rein[i], vorher[i]) << i << " at " << winkel << " " << brechzahl;
        }
    }
}

// Brewster's angle is where the optics' r_parallel changes sign, for every
// index the control reaches; it reflects the parallel field not at all there.
// Only at the smallest index does the sine bound 0.9999 start total
// reflection just before it, so that the zero is never shown.
TEST(Sonderwinkel, BrewsterIstDieNullstelleVonRParallel)
{
    EXPECT_FALSE(brewsterwinkel(1.0));
    for (int position = 1; position <= 301; ++position) {
        if (position == 100) continue;
        const double n = position / 100.0;
        const auto b = brewsterwinkel(n);
        ASSERT_TRUE(b) << n;
        EXPECT_NEAR(std::tan(*b), n, 1e-12 * n);
        const double davor = optik_berechnen(*b - 1e-4, n).r_parallel;
        const double dahinter = optik_berechnen(*b + 1e-4, n).r_parallel;
        EXPECT_LT(davor * dahinter, 0) << n;
        if (std::sin(*b) / n > Totalreflexion_ab_Sinus) {
            EXPECT_EQ(position, 1);
            EXPECT_EQ(optik_berechnen(*b, n).R_parallel, 1.0) << n;
        } else {
            EXPECT_LT(optik_berechnen(*b, n).R_parallel, 1e-20) << n;
        }
    }
}

// At the critical angle the optics turns to total reflection: the switch lies
// between the sine bound 0.9999 and the angle itself.
TEST(Sonderwinkel, GrenzwinkelIstDerBeginnDerTotalreflexion)
{
    for (double n : {1.0, 1.5, 3.01}) EXPECT_FALSE(grenzwinkel(n)) << n;
    for (int position = 1; position <= 99; ++position) {
        const double n = position / 100.0;
        const auto g = grenzwinkel(n);
        ASSERT_TRUE(g) << n;
        EXPECT_NEAR(std::sin(*g), n, 1e-15);
        const TOptik dahinter = optik_berechnen(*g + 1e-9, n);
        EXPECT_EQ(dahinter.Brechungswinkel, Pi_halbe) << n;
        EXPECT_EQ(dahinter.Reflexionsgrad, 1.0) << n;
        const TOptik davor = optik_berechnen(std::asin(Totalreflexion_ab_Sinus * n) - 1e-9, n);
        EXPECT_LT(davor.Brechungswinkel, Pi_halbe) << n;
        EXPECT_LT(davor.Reflexionsgrad, 1.0) << n;
    }
}

} // namespace
