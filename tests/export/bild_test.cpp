#include "programmlauf.h"
#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

class Bild : public ::testing::Test {
protected:
    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }

    // Exports with the given options into a fresh file; the image when it
    // succeeded, with its output checked to be silent.
    std::optional<QImage> exportieren(std::vector<std::string> optionen)
    {
        const std::string datei = pfad(("bild" + std::to_string(++nummer) + ".png").c_str());
        optionen.insert(optionen.begin(), "picture");
        optionen.insert(optionen.end(), {"-o", datei});
        const auto lauf = export_starten(optionen);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
        EXPECT_EQ(lauf.ausgabe, "");
        QImage bild(QString::fromStdString(datei), "PNG");
        if (lauf.status != 0 || bild.isNull()) return std::nullopt;
        return bild;
    }

    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

    QTemporaryDir ordner;
    int nummer = 0;
};

TEST_F(Bild, VorgabeIstDasFensterbildIn648Mal488)
{
    const auto bild = exportieren({});
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->width(), 648);
    EXPECT_EQ(bild->height(), 488);
    // Block, darkened background and block under the plane, rays, fields.
    for (const QRgb farbe : {0x00FFFFu, 0x7F7F7Fu, 0x007F7Fu, 0xFF00FFu, 0xFF0000u, 0x800080u, 0x800000u, 0x000000u})
        EXPECT_GT(anzahl_farbe(*bild, farbe), 0) << std::hex << farbe;
    // The plane masks; its brush colour is never painted as such.
    EXPECT_EQ(anzahl_farbe(*bild, 0x808080), 0);
}

TEST_F(Bild, GroesseBestimmtDasBild)
{
    for (const auto& [groesse, breite, hoehe] :
         {std::tuple{"64x64", 64, 64}, std::tuple{"320x200", 320, 200}, std::tuple{"1000x100", 1000, 100}}) {
        const auto bild = exportieren({"--size", groesse});
        ASSERT_TRUE(bild) << groesse;
        EXPECT_EQ(bild->width(), breite);
        EXPECT_EQ(bild->height(), hoehe);
    }
}

// Spelling out the defaults gives the same picture; changing any one setting
// gives another.
TEST_F(Bild, JedeEinstellungWirkt)
{
    const auto vorgabe = exportieren({"--size", "320x240"});
    ASSERT_TRUE(vorgabe);
    const auto ausgeschrieben = exportieren({"--size", "320x240", "--angle", "45", "--index", "1.50", "--rotate",
                                             "10,-65,-10", "--shift", "0,-50", "--zoom", "0"});
    ASSERT_TRUE(ausgeschrieben);
    EXPECT_TRUE(*vorgabe == *ausgeschrieben);
    for (const auto& [option, wert] :
         {std::pair{"--angle", "44.9"}, std::pair{"--index", "1.51"}, std::pair{"--rotate", "11,-65,-10"},
          std::pair{"--rotate", "10,-64,-10"}, std::pair{"--rotate", "10,-65,-11"}, std::pair{"--shift", "1,-50"},
          std::pair{"--shift", "0,-49"}, std::pair{"--zoom", "1"}, std::pair{"--zoom", "-1"}}) {
        const auto anders = exportieren({"--size", "320x240", option, wert});
        ASSERT_TRUE(anders) << option << " " << wert;
        EXPECT_FALSE(*anders == *vorgabe) << option << " " << wert;
    }
}

// The waves the picture holds follow the optics: purple is only the refracted
// ray; aqua fills the block solid only when the second medium is denser.
TEST_F(Bild, WellenUndBlockFolgenDerOptik)
{
    const auto voll = exportieren({"--size", "320x240", "--index", "1.01"});
    const auto gleich = exportieren({"--size", "320x240", "--index", "1.00"});
    const auto total = exportieren({"--size", "320x240", "--index", "0.50"});
    const auto streifend = exportieren({"--size", "320x240", "--index", "1.00", "--angle", "90"});
    ASSERT_TRUE(voll && gleich && total && streifend);
    EXPECT_LT(anzahl_farbe(*gleich, 0x00FFFF) * 2, anzahl_farbe(*voll, 0x00FFFF));
    EXPECT_LT(anzahl_farbe(*total, 0x00FFFF) * 2, anzahl_farbe(*voll, 0x00FFFF));
    EXPECT_GT(anzahl_farbe(*voll, 0x800080), 0);
    EXPECT_GT(anzahl_farbe(*gleich, 0x800080), 0);
    EXPECT_EQ(anzahl_farbe(*total, 0x800080), 0);
    EXPECT_GT(anzahl_farbe(*streifend, 0x800080), 0);
}

TEST_F(Bild, LaeuftOhneBildschirm)
{
    const char* namen[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::optional<std::string>> vorher;
    for (const char* name : namen) {
        const char* wert = std::getenv(name);
        vorher.push_back(wert ? std::optional<std::string>(wert) : std::nullopt);
        unsetenv(name);
    }
    const auto bild = exportieren({"--size", "100x80"});
    for (std::size_t i = 0; i < vorher.size(); ++i)
        if (vorher[i]) setenv(namen[i], vorher[i]->c_str(), 1);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->size(), QSize(100, 80));
}

TEST_F(Bild, FalscheEingabenSchreibenNichts)
{
    struct Falsch {
        std::vector<std::string> argumente;
        const char* erwartet; // must appear in the message
    };
    const std::string datei = pfad("falsch.png");
    const Falsch faelle[] = {
        {{"--angle", "90.1"}, "--angle"},
        {{"--angle", "45.05"}, "45.05"},
        {{"--index", "0"}, "--index"},
        {{"--index", "3.02"}, "3.02"},
        {{"--size", "63x100"}, "--size"},
        {{"--size", "100x63"}, "--size"},
        {{"--size", "7681x100"}, "--size"},
        {{"--size", "100x4321"}, "--size"},
        {{"--size", "100"}, "--size"},
        {{"--size", "100x100x1"}, "--size"},
        {{"--size", "100,100"}, "--size"},
        {{"--rotate", "36,-65,-10"}, "--rotate"},
        {{"--rotate", "-1,-65,-10"}, "--rotate"},
        {{"--rotate", "10,-81,-10"}, "--rotate"},
        {{"--rotate", "10,-39,-10"}, "--rotate"},
        {{"--rotate", "10,-65,1"}, "--rotate"},
        {{"--rotate", "10,-65,-61"}, "--rotate"},
        {{"--rotate", "10,-65"}, "--rotate"},
        {{"--rotate", "10.5,-65,-10"}, "--rotate"},
        {{"--shift", "1"}, "--shift"},
        {{"--shift", "a,b"}, "--shift"},
        {{"--zoom", "6"}, "--zoom"},
        {{"--zoom", "-9"}, "--zoom"},
        {{"--zoom", "1.5"}, "--zoom"},
        {{"--zoom"}, "needs a value"},
        {{"--colour", "red"}, "--colour"},
    };
    for (const Falsch& f : faelle) {
        std::vector<std::string> argumente{"picture"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        if (f.argumente.size() > 1) argumente.insert(argumente.end(), {"-o", datei});
        const auto lauf = export_starten(argumente);
        std::string aufruf;
        for (const auto& a : argumente) aufruf += a + " ";
        EXPECT_EQ(lauf.status, 2) << aufruf;
        EXPECT_EQ(lauf.ausgabe, "") << aufruf;
        EXPECT_NE(lauf.fehler.find(f.erwartet), std::string::npos) << aufruf << "-> " << lauf.fehler;
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << aufruf;
        EXPECT_TRUE(dateien().isEmpty()) << aufruf;
    }
    const auto ohne_datei = export_starten({"picture", "--size", "100x80"});
    EXPECT_EQ(ohne_datei.status, 2);
    EXPECT_NE(ohne_datei.fehler.find("-o"), std::string::npos);
}

// A target that cannot be written: status 1 and nothing left in its folder.
TEST_F(Bild, SchreibfehlerHinterlaesstKeineDatei)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir("besetzt.png"));
    for (const std::string& ziel : {pfad("besetzt.png"), pfad("fehlt/bild.png")}) {
        const auto lauf = export_starten({"picture", "--size", "100x80", "-o", ziel});
        EXPECT_EQ(lauf.status, 1) << ziel;
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << lauf.fehler;
        EXPECT_EQ(dateien(), QStringList{"besetzt.png"}) << ziel;
        EXPECT_TRUE(QDir(QString::fromStdString(pfad("besetzt.png"))).isEmpty());
    }
}

} // namespace
