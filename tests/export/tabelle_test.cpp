#include "programmlauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const std::string kopf =
    "einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,durchlaessigkeit,summe";

std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

TEST(Tabelle, VorgabeZeigtDieTexteDerAnzeigen)
{
    const auto lauf = export_starten({"table", "--angles", "45"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, kopf + "\n45.0,28.1,1.50,0.0920,0.0085,0.0502,0.9498,1.0000\n");
    EXPECT_EQ(lauf.fehler, "");
}

// The columns are named in the language of the run; the rows are the same
// texts in both. --language stands anywhere and wins over the locale.
TEST(Tabelle, ColumnNamesFollowTheLanguageAndTheRowsDoNot)
{
    const std::string zeile = "\n45.0,28.1,1.50,0.0920,0.0085,0.0502,0.9498,1.0000\n";
    const std::string englisch =
        "angle_of_incidence,angle_of_refraction,index,R_perpendicular,R_parallel,reflectance,transmittance,sum";
    struct Fall {
        std::vector<std::string> argumente;
        std::string kopf;
    };
    const Fall faelle[] = {
        {{"--language", "en", "table", "--angles", "45"}, englisch},
        {{"table", "--angles", "45", "--language=en"}, englisch},
        {{"table", "--language", "de", "--angles", "45"}, kopf},
    };
    for (const Fall& fall : faelle) {
        const auto lauf = export_starten(fall.argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, fall.kopf + zeile);
    }
    const auto genau = export_starten({"table", "--angles", "45", "--precise", "--language", "en"});
    EXPECT_EQ(genau.ausgabe.substr(0, genau.ausgabe.find('\n')),
              englisch + ",r_perpendicular,r_parallel,t_perpendicular,t_parallel");
    const auto falsch = export_starten({"table", "--language", "fr"});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.fehler, "lumirax-export: --language takes de or en, not 'fr'\n");
}

TEST(Tabelle, SchleifenUndBereiche)
{
    const auto lauf = export_starten({"table", "--angles", "44.9:45.1:0.1", "--indices", "0.50:1.50:0.5"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto z = zeilen(lauf.ausgabe);
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0], kopf);
    // indices outer, angles inner
    EXPECT_EQ(z[1].substr(0, 14), "44.9,90.0,0.50");
    EXPECT_EQ(z[3].substr(0, 14), "45.1,90.0,0.50");
    EXPECT_EQ(z[4], "44.9,44.9,1.00,0.0000,0.0000,0.0000,1.0000,1.0000");
    EXPECT_EQ(z[8], "45.0,28.1,1.50,0.0920,0.0085,0.0502,0.9498,1.0000");
}

TEST(Tabelle, GanzeTabelle)
{
    const auto lauf = export_starten({"table", "--angles", "0:90:0.1", "--indices", "0.01:3.01:0.01"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto z = zeilen(lauf.ausgabe);
    ASSERT_EQ(z.size(), 1u + 301u * 901u);
    EXPECT_EQ(z[1], "0.0,0.0,0.01,0.9608,0.9608,0.9608,0.0392,1.0000");
    EXPECT_EQ(z.back(), "90.0,19.4,3.01,1.0000,1.0000,1.0000,0.0000,1.0000");
    // every sum reads 1.0000
    EXPECT_TRUE(std::all_of(z.begin() + 1, z.end(), [](const std::string& zeile) {
        return zeile.size() > 7 && zeile.compare(zeile.size() - 7, 7, ",1.0000") == 0;
    }));
}

TEST(Tabelle, genau)
{
    const auto lauf = export_starten({"table", "--angles", "0", "--precise"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto z = zeilen(lauf.ausgabe);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], kopf + ",r_senkrecht,r_parallel,t_senkrecht,t_parallel");
    double werte[12];
    std::istringstream ein(z[1]);
    char komma;
    for (int i = 0; i < 12; ++i) {
        ein >> werte[i];
        if (i < 11) ein >> komma;
    }
    ASSERT_FALSE(ein.fail());
    EXPECT_EQ(werte[2], 1.5);
    EXPECT_NEAR(werte[3], 0.04, 1e-16);
    EXPECT_NEAR(werte[6], 0.96, 1e-15);
    EXPECT_NEAR(werte[8], -0.2, 1e-16);
    EXPECT_NEAR(werte[11], 0.8, 1e-16);
}

TEST(Tabelle, Hilfe)
{
    const auto lauf = export_starten({"table", "--help"});
    EXPECT_EQ(lauf.status, 0);
    for (const char* option : {"--angles", "--indices", "--precise"})
        EXPECT_NE(lauf.ausgabe.find(option), std::string::npos) << option;
}

struct Falsch {
    std::vector<std::string> argumente;
    const char* erwartet; // must appear in the message
};

TEST(Tabelle, FalscheEingaben)
{
    const Falsch faelle[] = {
        {{"table", "--angles", "45.05"}, "45.05"},
        {{"table", "--angles", "90.1"}, "0 to 90"},
        {{"table", "--angles", "-0.1"}, "-0.1"},
        {{"table", "--angles", "50:40:1"}, "50"},
        {{"table", "--angles", "0:90:0"}, "step"},
        {{"table", "--angles", "0:90:-1"}, "step"},
        {{"table", "--angles", "0:90:0.05"}, "step"},
        {{"table", "--angles", "abc"}, "abc"},
        {{"table", "--angles", "nan"}, "nan"},
        {{"table", "--angles", "inf"}, "inf"},
        {{"table", "--angles", "1e1"}, "1e1"},
        {{"table", "--angles", ""}, "number"},
        {{"table", "--angles", "1:2"}, "FROM:TO:STEP"},
        {{"table", "--angles", "1:2:3:4"}, "FROM:TO:STEP"},
        {{"table", "--indices", "0"}, "0.01 to 3.01"},
        {{"table", "--indices", "3.02"}, "3.02"},
        {{"table", "--indices", "1.505"}, "1.505"},
        {{"table", "--indices", "+-1"}, "+-1"},
        {{"table", "--angles"}, "needs a value"},
        {{"table", "--bogus"}, "--bogus"},
        {{"bogus"}, "bogus"},
        {{}, "command"},
    };
    for (const Falsch& f : faelle) {
        const auto lauf = export_starten(f.argumente);
        std::string aufruf;
        for (const auto& a : f.argumente) aufruf += a + " ";
        EXPECT_EQ(lauf.status, 2) << aufruf;
        EXPECT_EQ(lauf.ausgabe, "") << aufruf;
        EXPECT_NE(lauf.fehler.find(f.erwartet), std::string::npos) << aufruf << "-> " << lauf.fehler;
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << aufruf;
    }
}

} // namespace
