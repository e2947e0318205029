#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();

// The setting of the last einstellen.
TEinstellung hier{};

// Sets the inputs the way the two scrollbars do and computes.
void einstellen(int winkel_position, int brechzahl_position)
{
    hier = einstellung_berechnen(eingaben_aus_positionen(winkel_position, brechzahl_position));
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
        EXPECT_EQ(hier.optik.rel_Brechzahl, hier.eingaben.Brechzahl_2);
        erwarte_nahe(f.s, hier.optik.sin_Brechungswinkel, "sin_Brechungswinkel");
        erwarte_nahe(f.theta_t, hier.optik.Brechungswinkel, "Brechungswinkel");
        erwarte_nahe(f.rs, hier.optik.r_senkrecht, "r_senkrecht");
        erwarte_nahe(f.rp, hier.optik.r_parallel, "r_parallel");
        erwarte_nahe(f.ts, hier.optik.t_senkrecht, "t_senkrecht");
        erwarte_nahe(f.tp, hier.optik.t_parallel, "t_parallel");
        erwarte_nahe(f.Rs, hier.optik.R_senkrecht, "R_senkrecht");
        erwarte_nahe(f.Rp, hier.optik.R_parallel, "R_parallel");
        erwarte_nahe(f.R, hier.optik.Reflexionsgrad, "Reflexionsgrad");
        erwarte_nahe(f.T, hier.optik.Durchlaessigkeit, "Durchlaessigkeit");
        EXPECT_NEAR(hier.optik.Summe_R_T, 1.0, 1e-12);
    }
}

TEST(Koeffizienten, TotalreflexionSetztGenauPiHalbe)
{
    for (auto [winkel, brechzahl] : {std::pair{450, 50}, {211, 36}, {300, 50}, {6, 1}}) {
        einstellen(winkel, brechzahl);
        EXPECT_EQ(hier.optik.Brechungswinkel, Pi_halbe) << winkel << " " << brechzahl;
        EXPECT_EQ(hier.optik.Summe_R_T, 1.0);
    }
}

TEST(Koeffizienten, StreifenderEinfallIstEndlich)
{
    einstellen(900, 150);
    EXPECT_NEAR(bogen_in_grad(hier.optik.Brechungswinkel), 41.8103149, 1e-7);
    EXPECT_LT(std::abs(hier.optik.t_senkrecht), 2e-16);
    EXPECT_LT(std::abs(hier.optik.t_parallel), 2e-16);
    EXPECT_GT(hier.optik.Durchlaessigkeit, 0.0);
    EXPECT_LT(hier.optik.Durchlaessigkeit, 1e-15);
}

// With equal indices the interface does nothing, up to grazing incidence.
TEST(Koeffizienten, GleicheBrechzahlenBisZumStreifendenEinfall)
{
    for (int winkel = 0; winkel <= 899; ++winkel) {
        einstellen(winkel, 100);
        ASSERT_NEAR(hier.optik.Brechungswinkel, hier.eingaben.Einfallswinkel, 1e-12) << winkel;
        ASSERT_EQ(hier.optik.r_senkrecht, 0.0);
        ASSERT_EQ(hier.optik.t_parallel, 1.0);
        ASSERT_NEAR(hier.optik.Durchlaessigkeit, 1.0, 1e-12) << winkel;
        ASSERT_NEAR(hier.optik.Summe_R_T, 1.0, 1e-12) << winkel;
    }
    // At exactly 90 degrees the sine is 1, the ray runs along the interface.
    einstellen(900, 100);
    EXPECT_EQ(hier.optik.sin_Brechungswinkel, 1.0);
    EXPECT_EQ(hier.optik.Brechungswinkel, Pi_halbe);
    EXPECT_EQ(hier.optik.Durchlaessigkeit, 1.0);
    EXPECT_EQ(hier.optik.Summe_R_T, 1.0);
}

TEST(Koeffizienten, RPlusTIstEinsUeberall)
{
    double groesste_abweichung = 0;
    for (int brechzahl = 1; brechzahl <= 301; ++brechzahl) {
        for (int winkel = 0; winkel <= 900; ++winkel) {
            einstellen(winkel, brechzahl);
            groesste_abweichung = std::max(groesste_abweichung, std::abs(hier.optik.Summe_R_T - 1.0));
            ASSERT_TRUE(std::isfinite(hier.optik.Summe_R_T)) << winkel << " " << brechzahl;
        }
    }
    EXPECT_LT(groesste_abweichung, 1e-12);
}

TEST(Koeffizienten, VorzeichenBeiSenkrechtemEinfall)
{
    for (int brechzahl : {2, 50, 99, 101, 150, 301}) {
        einstellen(0, brechzahl);
        const double n = brechzahl / 100.0;
        EXPECT_NEAR(hier.optik.r_senkrecht, (1 - n) / (1 + n), 1e-15);
        EXPECT_NEAR(hier.optik.r_parallel, (n - 1) / (n + 1), 1e-15);
        EXPECT_GT(hier.optik.t_senkrecht, 0);
        EXPECT_GT(hier.optik.t_parallel, 0);
    }
}

// Total reflection is one flag of the optics, and every coefficient agrees
// with it: an unequal index and the sine of the refraction angle above the
// bound, nowhere else, and there all light reflected at a right angle.
TEST(Koeffizienten, TotalReflectionIsOneFlagThatEveryCoefficientFollows)
{
    int gesetzt = 0;
    for (int brechzahl = Brechzahlregler.Min; brechzahl <= Brechzahlregler.Max; ++brechzahl) {
        for (int winkel = Winkelregler.Min; winkel <= Winkelregler.Max; ++winkel) {
            einstellen(winkel, brechzahl);
            const TOptik& o = hier.optik;
            const double n = brechzahl / 100.0;
            const bool erwartet = brechzahl != 100 && std::sin(winkel * Pi / 1800) / n > Totalreflexion_ab_Sinus;
            ASSERT_EQ(o.totalreflexion, erwartet) << winkel << " " << brechzahl;
            if (!o.totalreflexion) continue;
            ++gesetzt;
            ASSERT_EQ(o.Brechungswinkel, Pi_halbe);
            ASSERT_EQ((std::tuple{o.r_senkrecht, o.r_parallel, o.t_senkrecht, o.t_parallel}),
                      (std::tuple{1.0, 1.0, 0.0, 0.0}));
            ASSERT_EQ(o.Durchlaessigkeit, 0.0);
        }
    }
    // Grazing incidence into an equal medium reaches a right angle too, but
    // nothing is reflected there.
    einstellen(900, 100);
    EXPECT_EQ(hier.optik.Brechungswinkel, Pi_halbe);
    EXPECT_FALSE(hier.optik.totalreflexion);
    EXPECT_GT(gesetzt, 10000);
}

} // namespace

namespace {

// An angle position becomes radians multiplied first (position × pi / 1800),
// not through its degrees: the two differ in the last bit at many positions,
// and the table's round-trip values show the first.
TEST(Eingaben, TheAnglePositionBecomesRadiansMultipliedFirst)
{
    int anders = 0;
    for (int p = Winkelregler.Min; p <= Winkelregler.Max; ++p) {
        const TEingaben e = eingaben_aus_positionen(p, 150);
        ASSERT_EQ(e.Einfallswinkel, p * Pi / 1800) << p;
        ASSERT_EQ(e.Einfallswinkel_Grad, p / 10.0) << p;
        if (grad_in_bogen(p / 10.0) != e.Einfallswinkel) ++anders;
    }
    EXPECT_GT(anders, 300);
    EXPECT_EQ(eingaben_aus_positionen(0, 301).Brechzahl_2, 3.01);
    EXPECT_EQ(eingaben_aus_positionen(0, 1).Brechzahl_2, 0.01);
    EXPECT_EQ(regler_wert(Brechzahlregler, 133), 1.33);
    EXPECT_EQ(regler_wert(Winkelregler, 451), 45.1);
    // Inverse of regler_position over the whole control.
    for (int p = Brechzahlregler.Min; p <= Brechzahlregler.Max; ++p)
        ASSERT_EQ(regler_position(Brechzahlregler, regler_wert(Brechzahlregler, p)), p);
}

// The start and Reset inputs are the default angle and index.
TEST(Eingaben, StartAtTheDefaultAngleAndIndex)
{
    const TEingaben e = starteingaben();
    EXPECT_EQ(e.Einfallswinkel_Grad, 45.0);
    EXPECT_EQ(e.Einfallswinkel, 0.7853981633974483);
    EXPECT_EQ(e.Brechzahl_2, 1.5);
    const TAnzeigetexte t = einstellung_berechnen(e).texte;
    EXPECT_EQ((std::vector<std::string>{t.Text_Einfallswinkel, t.Text_Brechungswinkel, t.Text_Brechzahl,
                                        t.Text_R_senkrecht, t.Text_R_parallel, t.Text_Reflexionsgrad,
                                        t.Text_Durchlaessigkeit, t.Text_Summe}),
              (std::vector<std::string>{"45.0", "28.1", "1.50", "0.0920", "0.0085", "0.0502", "0.9498", "1.0000"}));
}

// Brewster's angle is where the optics' hier.optik.r_parallel changes sign, for every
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
