#include "view/szene.h"

#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

// Colours as they land in the bitmap, red/green/blue without alpha.
constexpr QRgb weiss = 0xFFFFFF;
constexpr QRgb aqua = 0x00FFFF;
constexpr QRgb grau_abgedunkelt = 0x7F7F7F; // white under the plane
constexpr QRgb aqua_abgedunkelt = 0x007F7F; // aqua under the plane
constexpr QRgb lila = 0x800080;             // refracted ray
constexpr QRgb kastanie = 0x800000;         // refracted field

QRgb rgb(QRgb pixel) { return pixel & 0xFFFFFF; }

std::string farbe(QRgb pixel)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb(pixel)));
    return text;
}

int anzahl(const QImage& bild, QRgb gesucht)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (rgb(bild.pixel(x, y)) == gesucht) ++n;
    return n;
}

// The reference window of the program (648 × 488 outer size), set up as the
// window sets itself up.
class Szene : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = std::make_unique<TErsatzfenster>(648, 488);
        ablauf_starten(*fenster);
    }

    void zeichnen(int winkel_position, int brechzahl_position)
    {
        eingaben_setzen(winkel_position, brechzahl_position);
        neu_berechnen(fenster.get());
    }

    const QImage& bild() const { return Bildpuffer->Bild(); }

    // The bitmap's pixel where the scene point lands.
    QRgb bei(double x, double y, double z) const
    {
        const TPoint p = punkt_projizieren(x, y, z);
        return rgb(bild().pixel(p.X, p.Y));
    }

    // Pixels of `gesucht` in the square of ±r pixels around a scene point.
    int anzahl_um(double x, double y, double z, int r, QRgb gesucht) const
    {
        const TPoint p = punkt_projizieren(x, y, z);
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (rgb(bild().pixel(p.X + dx, p.Y + dy)) == gesucht) ++n;
        return n;
    }

    std::unique_ptr<TErsatzfenster> fenster;
};

// A patch of the end face, away from every other figure: solid aqua only when
// the second medium is denser, aqua hatch on white otherwise.
TEST_F(Szene, Block_voll_ueber_Brechzahl_eins_schraffiert_bis_eins)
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
TEST_F(Szene, Einfallsebene_dunkelt_ab_was_darunter_liegt)
{
    zeichnen(450, 150);
    EXPECT_EQ(farbe(bei(-7, 3.5, 0)), farbe(grau_abgedunkelt));
    EXPECT_EQ(farbe(bei(0, 0, -3.5)), farbe(aqua_abgedunkelt));
    // Outside the plane the same surfaces keep their colours.
    EXPECT_EQ(farbe(bei(4, 6, 0)), farbe(weiss));
    EXPECT_EQ(farbe(bei(5, 0, 3)), farbe(aqua));
    EXPECT_EQ(anzahl(bild(), 0x808080), 0);
}

// The front quadrant of the reflected square that no field arrow enters: white
// while the reflected wave is drawn, the darkened background at index 1.00.
TEST_F(Szene, Keine_reflektierte_Welle_bei_Brechzahl_eins)
{
    const auto ohne_pfeile = [&] {
        const TVektor A{Einfall_x / 10 * 5.8, Einfall_y / 10 * 5.8, 0};
        const TVektor Q{-Einfall_y / 6, Einfall_x / 6, 0};
        const double W = Strahllaenge / 6;
        return bei(A.x - 0.5 * Q.x, A.y - 0.5 * Q.y, 0.5 * W);
    };
    zeichnen(450, 101);
    EXPECT_EQ(farbe(ohne_pfeile()), farbe(weiss));
    zeichnen(450, 100);
    EXPECT_EQ(farbe(ohne_pfeile()), farbe(grau_abgedunkelt));
    zeichnen(450, 99);
    EXPECT_EQ(farbe(ohne_pfeile()), farbe(weiss));
}

// The refracted ray is the only purple and its field the only maroon.
TEST_F(Szene, Gebrochene_Welle_fehlt_nur_bei_Totalreflexion)
{
    struct Fall {
        int winkel_position;
        int brechzahl_position;
        bool gebrochen;
        bool mit_feld; // transmission coefficients large enough to show
    };
    for (const Fall fall : {
             Fall{450, 150, true, true},
             Fall{450, 50, false, false},  // beyond the critical angle
             Fall{211, 36, false, false},  // sine just above 0.9999
             Fall{299, 50, true, true},    // just below the bound
             Fall{900, 100, true, true},   // equal indices, grazing
             Fall{900, 150, true, false},  // grazing: coefficients below 2e-16
             Fall{6, 1, false, false},     // smallest index
         }) {
        SCOPED_TRACE("angle position " + std::to_string(fall.winkel_position) + ", index position " +
                     std::to_string(fall.brechzahl_position));
        zeichnen(fall.winkel_position, fall.brechzahl_position);
        EXPECT_EQ(anzahl(bild(), lila) > 0, fall.gebrochen);
        EXPECT_EQ(anzahl(bild(), kastanie) > 0, fall.mit_feld);
    }
}

// Every pass leaves the canvas as it found it, whatever its path, so a pass
// after any other gives the same picture as the first.
TEST_F(Szene, Durchgang_hinterlaesst_die_Leinwand_wie_vorgefunden)
{
    zeichnen(450, 150);
    const QImage erstes = bild().copy();
    for (const auto& [winkel, brechzahl] : {std::pair{450, 50}, std::pair{450, 100}, std::pair{900, 100},
                                            std::pair{450, 150}, std::pair{300, 80}}) {
        zeichnen(winkel, brechzahl);
        const TCanvas& canvas = Bildpuffer->Canvas();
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
TEST_F(Szene, Kopie_laesst_oberste_Zeile_und_linke_Spalte_stehen)
{
    QImage& client = fenster->Client();
    client.fill(QColor(0, 0, 255));
    zeichnen(450, 150);
    int blau_oben = 0, blau_links = 0, gleich = 0;
    for (int x = 0; x < client.width(); ++x)
        if (rgb(client.pixel(x, 0)) == 0x0000FF) ++blau_oben;
    for (int y = 0; y < client.height(); ++y)
        if (rgb(client.pixel(0, y)) == 0x0000FF) ++blau_links;
    for (int y = 1; y < client.height(); ++y)
        for (int x = 1; x < client.width(); ++x)
            if (client.pixel(x, y) == bild().pixel(x, y)) ++gleich;
    EXPECT_EQ(blau_oben, client.width());
    EXPECT_EQ(blau_links, client.height());
    EXPECT_EQ(gleich, (client.width() - 1) * (client.height() - 1));
}

} // namespace
