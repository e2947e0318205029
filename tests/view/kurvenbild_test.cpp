#include "view/kurvenbild.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The curves hold what the window's own road computes at each position of the
// angle control, bit for bit.
TEST(Kurven, SindDieOptikDesFenstersAnJederStellung)
{
    for (int brechzahl : {1, 50, 67, 100, 133, 150, 301}) {
        startwerte_setzen();
        brechzahl_aus_position(brechzahl);
        const TKurven kurven = kurven_berechnen(Brechzahl_2);
        ASSERT_EQ(kurven.werte.size(), 901u);
        for (int winkel = Winkelregler.Min; winkel <= Winkelregler.Max; ++winkel) {
            eingaben_setzen(winkel, brechzahl);
            koeffizienten_berechnen();
            const TKurvenwert& w = kurven.werte[static_cast<std::size_t>(winkel)];
            ASSERT_EQ(w.R_senkrecht, R_senkrecht) << winkel << " " << brechzahl;
            ASSERT_EQ(w.R_parallel, R_parallel) << winkel << " " << brechzahl;
            ASSERT_EQ(w.Reflexionsgrad, Reflexionsgrad) << winkel << " " << brechzahl;
            ASSERT_EQ(w.Durchlaessigkeit, Durchlaessigkeit) << winkel << " " << brechzahl;
        }
    }
}

// The marks against the textbook forms tan θB = n and sin θc = n.
TEST(Kurven, SonderwinkelNachLehrbuch)
{
    struct Fall {
        double n;
        bool brewster;
        bool grenz;
    };
    for (const Fall f : {Fall{1.33, true, false}, Fall{1.5, true, false}, Fall{0.67, true, true},
                         Fall{1.0, false, false}, Fall{0.01, true, true}, Fall{3.01, true, false}}) {
        const TKurven k = kurven_berechnen(f.n);
        ASSERT_EQ(k.brewster_grad.has_value(), f.brewster) << f.n;
        ASSERT_EQ(k.grenz_grad.has_value(), f.grenz) << f.n;
        if (f.brewster) {
            EXPECT_NEAR(std::tan(*k.brewster_grad * Pi / 180), f.n, 1e-12) << f.n;
        }
        if (f.grenz) {
            EXPECT_NEAR(std::sin(*k.grenz_grad * Pi / 180), f.n, 1e-12) << f.n;
        }
    }
    EXPECT_EQ(brewster_beschriftung(56.3099), QStringLiteral("Brewster-Winkel 56.3 \u00B0"));
    EXPECT_EQ(grenzwinkel_beschriftung(42.0670), QStringLiteral("Grenzwinkel 42.1 \u00B0"));
}

// A click maps back to the angle under it, on the control's grid, for plots
// of any size; beyond the axes it keeps to the ends.
TEST(Kurven, KlickTrifftDenWinkelDarunter)
{
    for (const QRectF flaeche : {QRectF(0, 0, 800, 500), QRectF(30, 40, 1920, 1080), QRectF(0, 0, 120, 90)}) {
        const QRectF feld = kurvenfeld(flaeche);
        ASSERT_TRUE(flaeche.contains(feld)) << flaeche.width();
        EXPECT_DOUBLE_EQ(x_bei_winkel(flaeche, 0), feld.left());
        EXPECT_DOUBLE_EQ(x_bei_winkel(flaeche, 90), feld.right());
        for (int position = Winkelregler.Min; position <= Winkelregler.Max; ++position) {
            const double grad = position / 10.0;
            ASSERT_EQ(winkel_bei(flaeche, x_bei_winkel(flaeche, grad)), grad) << flaeche.width();
        }
        // Half a step to the right of 45.0° still belongs to 45.0° or 45.1°.
        const double mitte = x_bei_winkel(flaeche, 45.04);
        EXPECT_EQ(winkel_bei(flaeche, mitte), 45.0);
        EXPECT_EQ(winkel_bei(flaeche, flaeche.left() - 5), 0.0);
        EXPECT_EQ(winkel_bei(flaeche, flaeche.right() + 5), 90.0);
    }
}

} // namespace
