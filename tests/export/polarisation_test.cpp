// lumirax-export polarisation: the CSV of the polarisation and its refusals.
#include "programmlauf.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);) z.push_back(zeile);
    return z;
}

const std::string Kopf =
    "Einfall,P_reflektiert,P_gebrochen,Phase_senkrecht,Phase_parallel,Phasendifferenz,Eindringtiefe";

TEST(Polarisationsexport, ZeilenMitLeerenFeldernWoNichtsIst)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<std::string> erwartet;
    } const faelle[] = {
        // Normal incidence into glass: r⊥ = −0.2, r∥ = +0.2, unpolarised both ways.
        {{"--index", "1.50", "--angles", "0"}, {Kopf, "0.0,0.0000,0.0000,180.0,0.0,180.0,"}},
        // n = 1: no reflected light, hence no phase and no P_reflektiert.
        {{"--index", "1", "--angles", "30:60:30"}, {Kopf, "30.0,,0.0000,,,,", "60.0,,0.0000,,,,"}},
        // Total reflection at 60°, n = 0.67: κ = 0.548726, δ⊥ = 2 atan(κ / 0.5),
        // δ∥ = 2 atan(κ / (0.4489 · 0.5)), d = 1 / (2π κ).
        {{"--angles", "60", "--index", "0.67"}, {Kopf, "60.0,0.0000,,95.3,135.5,-40.2,0.290"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> argumente{"polarisation"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        const auto lauf = export_starten(argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
        EXPECT_EQ(zeilen(lauf.ausgabe), f.erwartet);
    }
    // Every angle of the control by default.
    EXPECT_EQ(zeilen(export_starten({"polarisation", "--index", "1.33"}).ausgabe).size(), 902u);
}

TEST(Polarisationsexport, FalscheEingabenEineZeileStatusZwei)
{
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"polarisation"}, "missing --index N; try --help"},
        {{"polarisation", "--index", "1.555"},
         "--index: 1.555 is off the grid (allowed: 0.01 to 3.01 in steps of 0.01)"},
        {{"polarisation", "--index", "1.5", "--angles", "91"},
         "--angles: 91 is out of range (allowed: 0 to 90° in steps of 0.1°)"},
        {{"polarisation", "--index"}, "--index needs a value; try --help"},
        {{"polarisation", "--index", "--angles"}, "--index needs a value, not the option '--angles'; try --help"},
        {{"polarisation", "--precise"}, "unknown option '--precise'; try --help"},
    };
    for (const auto& [argumente, meldung] : faelle) {
        const auto lauf = export_starten(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.ausgabe, "");
        EXPECT_EQ(lauf.fehler, "lumirax-export polarisation: " + meldung + "\n");
    }
    const auto hilfe = export_starten({"polarisation", "--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.ausgabe.find("exp(+i omega t)"), std::string::npos) << hilfe.ausgabe;
    EXPECT_NE(hilfe.ausgabe.find("opposite signs"), std::string::npos) << hilfe.ausgabe;
}

TEST(Polarisationsexport, PlotDerPhasen)
{
    const std::string datei = testing::TempDir() + "phasen-066.png";
    const auto lauf = export_starten({"plot", "--phases", "--index", "0.66", "-o", datei});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const QImage bild(QString::fromStdString(datei));
    std::remove(datei.c_str());
    ASSERT_EQ(bild.size(), QSize(800, 500));
    // The difference's purple is there, the transmittance's green of the
    // other plot is not.
    int lila = 0, gruen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y) & 0xFFFFFFu;
            lila += p == 0x800080u;
            gruen += p == 0x008000u;
        }
    EXPECT_GT(lila, 100);
    EXPECT_EQ(gruen, 0);
    // The phases have no amplitudes or inset of their own.
    for (const char* weiteres : {"--amplitudes", "--inset"}) {
        const auto falsch = export_starten({"plot", "--phases", weiteres, "--index", "0.66", "-o", datei});
        EXPECT_EQ(falsch.status, 2) << weiteres;
        EXPECT_EQ(falsch.fehler,
                  "lumirax-export plot: --phases draws neither amplitudes nor an inset; give it alone\n");
    }
}

} // namespace
