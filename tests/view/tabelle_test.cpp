// The table as the window asks for it: afterwards the window still shows its
// own setting, and the text arrives in whole rows.
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "view/ablauf.h"
#include "view/tabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> readouts()
{
    return {Text_Einfallswinkel, Text_Brechungswinkel, Text_Brechzahl,        Text_R_senkrecht,
            Text_R_parallel,     Text_Reflexionsgrad,  Text_Durchlaessigkeit, Text_Summe};
}

std::vector<double> optik()
{
    return {Brechzahl_2,         rel_Brechzahl,   Einfallswinkel_Grad,  Einfallswinkel,
            sin_Brechungswinkel, Brechungswinkel, Brechungswinkel_Grad, r_senkrecht,
            r_parallel,          t_senkrecht,     t_parallel,           R_senkrecht,
            R_parallel,          Reflexionsgrad,  Durchlaessigkeit,     Summe_R_T};
}

TEST(Tabelle, LaesstDieEinstellungDesFenstersStehen)
{
    // Totally reflecting at 0.67 and 60.0 degrees, so the table's rows at
    // other settings differ from it in every readout.
    for (bool genau : {false, true}) {
        startwerte_setzen();
        eingaben_setzen(600, 67);
        neu_berechnen(nullptr);
        brechzahltext_bilden(rel_Brechzahl);
        const std::vector<std::string> texte = readouts();
        const std::vector<double> werte = optik();

        std::string tabelle;
        tabelle_schreiben({150, 301}, {0, 450, 899}, genau, [&](const std::string& teil) { tabelle += teil; });
        EXPECT_NE(tabelle.find(genau ? "\n0,0,1.5," : "\n0.0,0.0,1.50,"), std::string::npos) << genau;

        EXPECT_EQ(readouts(), texte) << genau;
        EXPECT_EQ(optik(), werte) << genau;
    }
}

TEST(Tabelle, TeileEndenAmZeilenende)
{
    startwerte_setzen();
    std::vector<int> winkel;
    for (int w = 0; w <= 900; ++w) winkel.push_back(w);
    const std::vector<int> brechzahlen = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300};
    // Over 2 MB with the precise columns: more than one piece.
    std::vector<std::string> teile;
    tabelle_schreiben(brechzahlen, winkel, true, [&](const std::string& teil) { teile.push_back(teil); });
    ASSERT_GT(teile.size(), 1u);
    std::size_t zeilen = 0;
    for (const std::string& teil : teile) {
        ASSERT_FALSE(teil.empty());
        EXPECT_EQ(teil.back(), '\n');
        for (char c : teil) zeilen += c == '\n';
    }
    EXPECT_EQ(zeilen, 1 + brechzahlen.size() * winkel.size());
}

} // namespace
