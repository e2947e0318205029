// The table: each row the readouts of its own setting, the text in whole rows.
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "view/tabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row is the panels' texts at its setting, index outer, angle inner,
// whatever setting came before it (total reflection between two others).
TEST(Tabelle, RowsHoldTheReadoutsOfTheirOwnSetting)
{
    std::string tabelle;
    tabelle_schreiben({150, 67}, {450, 600}, false, [&](const std::string& teil) { tabelle += teil; });
    EXPECT_EQ(tabelle,
              "einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,"
              "durchlaessigkeit,summe\n"
              "45.0,28.1,1.50,0.0920,0.0085,0.0502,0.9498,1.0000\n"
              "60.0,35.3,1.50,0.1766,0.0018,0.0892,0.9108,1.0000\n"
              "45.0,90.0,0.67,1.0000,1.0000,1.0000,0.0000,1.0000\n"
              "60.0,90.0,0.67,1.0000,1.0000,1.0000,0.0000,1.0000\n");
    tabelle.clear();
    tabelle_schreiben({150}, {0}, true, [&](const std::string& teil) { tabelle += teil; });
    EXPECT_NE(tabelle.find(
                  "\n0,0,1.5,0.040000000000000008,0.040000000000000008,0.040000000000000008,0.96000000000000019,"),
              std::string::npos)
        << tabelle;
}

TEST(Tabelle, TeileEndenAmZeilenende)
{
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
