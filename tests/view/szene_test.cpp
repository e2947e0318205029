#include "view/szene.h"

#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "tests/bildpruefung.h"
#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

// Colours as they land in the bitmap.
constexpr std::uint32_t aqua = rgb(0, 255, 255);
constexpr std::uint32_t grau_abgedunkelt = rgb(127, 127, 127); // white under the plane
constexpr std::uint32_t aqua_abgedunkelt = rgb(0, 127, 127);   // aqua under the plane
constexpr std::uint32_t lila = rgb(128, 0, 128);               // refracted ray
constexpr std::uint32_t kastanie = rgb(128, 0, 0);             // refracted field

// The reference window of the program (648 × 488 outer size), set up as the
// window sets itself up.
class Szene : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = std::make_unique<TErsatzfenster>(648, 488);
        ablauf_starten(*fenster, ablauf);
    }

    void zeichnen(int winkel_position, int brechzahl_position)
    {
        einstellung = neu_berechnen(fenster.get(), ablauf,
                                    eingaben_aus_positionen(winkel_position, brechzahl_position));
    }

    const QImage& bild() const { return ablauf.grafik.Bildpuffer->Bild(); }

    TAblauf ablauf;
    TEinstellung einstellung{};

    // The bitmap's pixel where the scene point lands.
    std::uint32_t bei(double x, double y, double z) const
    {
        const TPoint p = punkt_projizieren(ablauf.ansicht, ablauf.grafik, x, y, z);
        return pixel(bild(), p.X, p.Y);
    }

    // Pixels of `gesucht` in the square of ±r pixels around a scene point.
    int anzahl_um(double x, double y, double z, int r, std::uint32_t gesucht) const
    {
        const TPoint p = punkt_projizieren(ablauf.ansicht, ablauf.grafik, x, y, z);
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (pixel(bild(), p.X + dx, p.Y + dy) == gesucht) ++n;
        return n;
    }

    std::unique_ptr<TErsatzfenster> fenster;
};

// A patch of the end face, away from every other figure: solid aqua only when
// the second medium is denser, aqua hatch on white otherwise.
TEST_F(Szene, BlockVollUeberBrechzahlEinsSchraffiertBisEins)
{
    struct Fall {
        int brechzahl_position;
        bool voll;
    };
    for (const Fall fall : {Fall{301, true}, Fall{101, true}, Fall{100, false}, Fall{99, false}, Fall{1, false}}) {
        SCOPED_TRACE("index position " + std::to_string(fall.brechzahl_position));
        zeichnen(450, fall.brechzahl_position);
        const int flaeche = 11 * 11;
        const int aqua_pixel = anzahl_um(8, -1.5, -1.5, 5, aqua);
        const int weisse_pixel = anzahl_um(8, -1.5, -1.5, 5, weiss);
        if (fall.voll) {
            EXPECT_EQ(aqua_pixel, flaeche);
        } else {
            EXPECT_GT(aqua_pixel, 0);
            EXPECT_GT(weisse_pixel, 0);
            EXPECT_EQ(aqua_pixel + weisse_pixel, flaeche);
        }
    }
}

// The plane masks with grey: white becomes 127 grey, the aqua top face behind
// it becomes dark teal; the plain grey brush colour itself never appears.
TEST_F(Szene, EinfallsebeneDunkeltAbWasDarunterLiegt)
{
    zeichnen(450, 150);
    EXPECT_EQ(farbtext(bei(-7, 3.5, 0)), farbtext(grau_abgedunkelt));
    EXPECT_EQ(farbtext(bei(0, 0, -3.5)), farbtext(aqua_abgedunkelt));
    // Outside the plane the same surfaces keep their colours.
    EXPECT_EQ(farbtext(bei(4, 6, 0)), farbtext(weiss));
    EXPECT_EQ(farbtext(bei(5, 0, 3)), farbtext(aqua));
    EXPECT_EQ(anzahl_mit(bild(), rgb(128, 128, 128)), 0);
}

// The front quadrant of the reflected square that no field arrow enters: white
// while the reflected wave is drawn, the darkened background at index 1.00.
TEST_F(Szene, KeineReflektierteWelleBeiBrechzahlEins)
{
    const auto ohne_pfeile = [&] {
        const TStrahlen s = strahlen_berechnen(einstellung.eingaben.Einfallswinkel, einstellung.optik);
        const TVektor A{s.Einfall_x / 10 * 5.8, s.Einfall_y / 10 * 5.8, 0};
        const TVektor Q{-s.Einfall_y / 6, s.Einfall_x / 6, 0};
        const double W = Strahllaenge / 6;
        return bei(A.x - 0.5 * Q.x, A.y - 0.5 * Q.y, 0.5 * W);
    };
    zeichnen(450, 101);
    EXPECT_EQ(farbtext(ohne_pfeile()), farbtext(weiss));
    zeichnen(450, 100);
    EXPECT_EQ(farbtext(ohne_pfeile()), farbtext(grau_abgedunkelt));
    zeichnen(450, 99);
    EXPECT_EQ(farbtext(ohne_pfeile()), farbtext(weiss));
}

// The refracted ray is the only purple and its field the only maroon.
TEST_F(Szene, GebrocheneWelleFehltNurBeiTotalreflexion)
{
    struct Fall {
        int winkel_position;
        int brechzahl_position;
        bool gebrochen;
        bool mit_feld; // transmission coefficients large enough to show
    };
    for (const Fall fall : {
             Fall{450, 150, true, true}, Fall{450, 50, false, false}, // beyond the critical angle
             Fall{211, 36, false, false},                             // sine just above 0.9999
             Fall{299, 50, true, true},                               // just below the bound
             Fall{900, 100, true, true},                              // equal indices, grazing
             Fall{900, 150, true, false},                             // grazing: coefficients below 2e-16
             Fall{6, 1, false, false},                                // smallest index
         }) {
        SCOPED_TRACE("angle position " + std::to_string(fall.winkel_position) + ", index position " +
                     std::to_string(fall.brechzahl_position));
        zeichnen(fall.winkel_position, fall.brechzahl_position);
        EXPECT_EQ(anzahl_mit(bild(), lila) > 0, fall.gebrochen);
        EXPECT_EQ(anzahl_mit(bild(), kastanie) > 0, fall.mit_feld);
    }
}

// Every pass leaves the canvas as it found it, whatever its path, so a pass
// after any other gives the same picture as the first.
TEST_F(Szene, DurchgangHinterlaesstDieLeinwandWieVorgefunden)
{
    zeichnen(450, 150);
    const QImage erstes = bild().copy();
    for (const auto& [winkel, brechzahl] :
         {std::pair{450, 50}, std::pair{450, 100}, std::pair{900, 100}, std::pair{450, 150}, std::pair{300, 80}}) {
        zeichnen(winkel, brechzahl);
        const TCanvas& canvas = ablauf.grafik.Bildpuffer->Canvas();
        EXPECT_EQ(canvas.Pen.Style, psSolid);
        EXPECT_EQ(canvas.Pen.Width, 1);
        EXPECT_EQ(canvas.Brush.Style, bsSolid);
    }
    zeichnen(450, 150);
    EXPECT_TRUE(bild() == erstes);
}

// The copy starts at (1, 1) in both: the client's top row and left column stay
// as they were, every other client pixel is the bitmap's pixel at the same
// place.
TEST_F(Szene, KopieLaesstObersteZeileUndLinkeSpalteStehen)
{
    QImage& client = fenster->Client();
    client.fill(QColor(0, 0, 255));
    zeichnen(450, 150);
    int blau_oben = 0, blau_links = 0, gleich = 0;
    for (int x = 0; x < client.width(); ++x)
        if (pixel(client, x, 0) == rgb(0, 0, 255)) ++blau_oben;
    for (int y = 0; y < client.height(); ++y)
        if (pixel(client, 0, y) == rgb(0, 0, 255)) ++blau_links;
    for (int y = 1; y < client.height(); ++y)
        for (int x = 1; x < client.width(); ++x)
            if (client.pixel(x, y) == bild().pixel(x, y)) ++gleich;
    EXPECT_EQ(blau_oben, client.width());
    EXPECT_EQ(blau_links, client.height());
    EXPECT_EQ(gleich, (client.width() - 1) * (client.height() - 1));
}

} // namespace
