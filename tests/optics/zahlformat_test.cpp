#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

struct Fall {
    double x;
    int breite, stellen;
    const char* text;
};

TEST(Zahlformat, Regeln)
{
    const Fall faelle[] = {
        // rounding and carries
        {0.99995, 1, 4, "1.0000"},
        {0.9999999999999996, 1, 4, "1.0000"},
        {89.96, 2, 1, "90.0"},
        {9.96, 2, 1, "10.0"},
        {0.99994, 1, 4, "0.9999"},
        // exact ties go away from zero (printf would round 0.125 to even)
        {0.125, 1, 2, "0.13"},
        {-0.125, 1, 2, "-0.13"},
        {2.5, 1, 0, "3"},
        {0.5, 1, 0, "1"},
        {-2.5, 1, 0, "-3"},
        // judged on 18 significant digits: the exact binary value of 0.01405
        // lies below the tie, its 18-digit form is the tie itself
        {0.01405, 1, 4, "0.0141"},
        {0.02265, 1, 4, "0.0227"},
        // 0.15 is 0.1499999999999999944... which stays below the tie at 18 digits
        {0.15, 1, 1, "0.1"},
        // padding and the integer part
        {0.0, 2, 1, "0.0"},
        {5.0, 2, 1, "5.0"},
        {45.0, 2, 1, "45.0"},
        {3.0, 6, 2, "  3.00"},
        {1.5, 1, 2, "1.50"},
        {0.01, 1, 2, "0.01"},
        {123456.789, 1, 1, "123456.8"},
        {7.0, 1, 0, "7"},
        {3.6e-16, 1, 4, "0.0000"},
        {1e-300, 1, 4, "0.0000"},
        {-0.00001, 1, 4, "-0.0000"},
        {-0.0, 1, 4, "0.0000"},
        {1e20, 1, 1, "100000000000000000000.0"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(zahl_formatieren(f.x, f.breite, f.stellen), f.text) << f.x;
        EXPECT_EQ(zahl_formatieren_genau(f.x, f.breite, f.stellen), f.text) << f.x;
    }
}

// The short road must give the full expansion's text for every value: plain
// ones of every size and sign, values of any bit pattern, and values within
// a few steps of a half, where the two roads part.
TEST(Zahlformat, ShortRoadGivesTheFullExpansionsText)
{
    std::mt19937_64 zufall(20261225);
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    std::uniform_int_distribution<int> stellenwahl(0, 9);
    int verglichen = 0;
    const auto vergleichen = [&](double x, int stellen) {
        ++verglichen;
        const int breite = stellen % 3;
        ASSERT_EQ(zahl_formatieren(x, breite, stellen), zahl_formatieren_genau(x, breite, stellen))
            << std::hexfloat << x << " with " << stellen << " decimals";
    };
    for (int i = 0; i < 1000000; ++i) {
        const int stellen = stellenwahl(zufall) % 5;
        // Readout-like values, then any magnitude up to 10^10.
        vergleichen(anteil(zufall) * (i % 2 ? 1.0 : 100.0), stellen);
        vergleichen(-anteil(zufall) * std::pow(10.0, anteil(zufall) * 20 - 10), stellenwahl(zufall));
        std::uint64_t bits = zufall();
        double beliebig;
        std::memcpy(&beliebig, &bits, sizeof beliebig);
        vergleichen(beliebig, stellenwahl(zufall));
    }
    for (int stellen = 0; stellen <= 9; ++stellen)
        for (int i = 0; i < 20000; ++i) {
            const double skala = std::pow(10.0, stellen);
            const double halb = (std::floor(anteil(zufall) * 1e5 * (i % 3 ? 1 : 1e3)) + 0.5) / skala;
            double x = halb;
            for (int schritt = 0; schritt < 4; ++schritt) x = std::nextafter(x, 0.0);
            for (int schritt = 0; schritt < 8; ++schritt, x = std::nextafter(x, 1e300)) {
                vergleichen(x, stellen);
                vergleichen(-x, stellen);
            }
        }
    // Every value of the whole table as the scrollbars set it.
    for (int w = 0; w <= 900; ++w) {
        vergleichen(w / 10.0, 1);
        for (int b = 1; b <= 301; b += 7) {
            const TEinstellung hier = einstellung_berechnen(eingaben_aus_positionen(w, b));
            for (double wert : {hier.optik.Brechungswinkel / Pi * 180, hier.optik.R_senkrecht, hier.optik.R_parallel,
                                hier.optik.Reflexionsgrad, hier.optik.Durchlaessigkeit, hier.optik.Summe_R_T})
                vergleichen(wert, 4);
            vergleichen(hier.optik.rel_Brechzahl, 2);
        }
    }
    EXPECT_GT(verglichen, 3000000);
}

// Under a German locale, whose decimal separator is a comma, the readouts
// keep the point.
TEST(Zahlformat, PunktAuchImDeutschenGebietsschema)
{
    struct Zurueck {
        ~Zurueck() { std::setlocale(LC_ALL, "C"); }
    } zurueck;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed here (scripts/deps.sh generates it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(zahl_formatieren(28.1255057, 2, 1), "28.1");
    EXPECT_EQ(zahl_formatieren(1234.5, 1, 2), "1234.50");
}

struct Anzeige {
    int winkel, brechzahl;
    const char *einfall, *ausfall, *Rs, *Rp, *R, *T, *summe;
};

// What the panels show for the worked settings.
TEST(Zahlformat, Anzeigetexte)
{
    const Anzeige faelle[] = {
        {450, 150, "45.0", "28.1", "0.0920", "0.0085", "0.0502", "0.9498", "1.0000"},
        {450, 50, "45.0", "90.0", "1.0000", "1.0000", "1.0000", "0.0000", "1.0000"},
        {563, 150, "56.3", "33.7", "0.1479", "0.0000", "0.0739", "0.9261", "1.0000"},
        {900, 150, "90.0", "41.8", "1.0000", "1.0000", "1.0000", "0.0000", "1.0000"},
        {0, 301, "0.0", "0.0", "0.2512", "0.2512", "0.2512", "0.7488", "1.0000"},
        {50, 150, "5.0", "3.3", nullptr, nullptr, nullptr, nullptr, "1.0000"},
        // equal indices near grazing incidence: straight through
        {895, 100, "89.5", "89.5", "0.0000", "0.0000", "0.0000", "1.0000", "1.0000"},
        {900, 100, "90.0", "90.0", "0.0000", "0.0000", "0.0000", "1.0000", "1.0000"},
    };
    for (const Anzeige& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.winkel << " " << f.brechzahl);
        const TEinstellung hier = einstellung_berechnen(eingaben_aus_positionen(f.winkel, f.brechzahl));
        EXPECT_EQ(hier.texte.Text_Einfallswinkel, f.einfall);
        EXPECT_EQ(hier.texte.Text_Brechungswinkel, f.ausfall);
        if (f.Rs) {
            EXPECT_EQ(hier.texte.Text_R_senkrecht, f.Rs);
            EXPECT_EQ(hier.texte.Text_R_parallel, f.Rp);
            EXPECT_EQ(hier.texte.Text_Reflexionsgrad, f.R);
            EXPECT_EQ(hier.texte.Text_Durchlaessigkeit, f.T);
        }
        EXPECT_EQ(hier.texte.Text_Summe, f.summe);
    }
    EXPECT_EQ(grad_beschriftung("45.0"), "45.0 \u00B0");
    EXPECT_EQ(zahl_formatieren(0.01, 1, 2), "0.01");
    EXPECT_EQ(zahl_formatieren(301 / 100.0, 1, 2), "3.01");
}

} // namespace
