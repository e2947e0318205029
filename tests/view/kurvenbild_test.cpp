#include "view/kurvenbild.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The curves hold what the window's own road computes at each position of the
// angle control, bit for bit.
TEST(Kurven, SindDieOptikDesFenstersAnJederStellung)
{
    for (int brechzahl : {1, 50, 67, 100, 133, 150, 301}) {
        const TKurven kurven = kurven_berechnen(regler_wert(Brechzahlregler, brechzahl));
        ASSERT_EQ(kurven.werte.size(), 901u);
        for (int winkel = Winkelregler.Min; winkel <= Winkelregler.Max; ++winkel) {
            const TEinstellung hier = einstellung_berechnen(eingaben_aus_positionen(winkel, brechzahl));
            const TKurvenwert& w = kurven.werte[static_cast<std::size_t>(winkel)];
            ASSERT_EQ(w.R_senkrecht, hier.optik.R_senkrecht) << winkel << " " << brechzahl;
            ASSERT_EQ(w.R_parallel, hier.optik.R_parallel) << winkel << " " << brechzahl;
            ASSERT_EQ(w.Reflexionsgrad, hier.optik.Reflexionsgrad) << winkel << " " << brechzahl;
            ASSERT_EQ(w.Durchlaessigkeit, hier.optik.Durchlaessigkeit) << winkel << " " << brechzahl;
            ASSERT_EQ(w.r_senkrecht, hier.optik.r_senkrecht) << winkel << " " << brechzahl;
            ASSERT_EQ(w.r_parallel, hier.optik.r_parallel) << winkel << " " << brechzahl;
            ASSERT_EQ(w.t_senkrecht, hier.optik.t_senkrecht) << winkel << " " << brechzahl;
            ASSERT_EQ(w.t_parallel, hier.optik.t_parallel) << winkel << " " << brechzahl;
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

// The amplitudes' axis spans every value in halves, from the most negative
// r to the largest t, and stops at 3 where t∥ = 2 / n would run off.
TEST(Kurven, WertebereichDerAmplituden)
{
    struct Fall {
        double n;
        double unten, oben;
    };
    TKurvenoptionen amplituden;
    amplituden.amplituden = true;
    for (const Fall f : {Fall{1.5, -1.0, 1.0}, Fall{0.67, -0.5, 3.0}, Fall{1.0, 0.0, 1.0}, Fall{0.1, -1.0, 3.0},
                         Fall{3.01, -1.0, 1.0}}) {
        const TKurven k = kurven_berechnen(f.n);
        EXPECT_EQ(kurven_wertebereich(k, {}), std::make_pair(0.0, 1.0)) << f.n;
        EXPECT_EQ(kurven_wertebereich(k, amplituden), std::make_pair(f.unten, f.oben)) << f.n;
        double kleinster = 0;
        for (const TKurvenwert& w : k.werte)
            kleinster = std::min({kleinster, w.r_senkrecht, w.r_parallel, w.t_senkrecht, w.t_parallel});
        EXPECT_GE(kleinster, f.unten - 1e-9) << f.n;
        EXPECT_LT(kleinster, f.unten + 0.5) << f.n;
    }
}

// The inset stands where no curve of the main plot passes, spans the rise
// before the critical angle, and is left out where there is no room or no
// critical angle.
TEST(Kurven, LupeLiegtImLeerenTeilDesFeldes)
{
    TKurvenoptionen mit_lupe;
    mit_lupe.lupe = true;
    const QRectF flaeche(0, 0, 680, 425);
    const QRectF feld = kurvenfeld(flaeche);
    for (const double n : {0.67, 0.75, 0.9}) {
        const TKurven k = kurven_berechnen(n);
        EXPECT_FALSE(kurven_lupe(flaeche, k, {}).has_value()) << n;
        const auto lupe = kurven_lupe(flaeche, k, mit_lupe);
        ASSERT_TRUE(lupe.has_value()) << n;
        EXPECT_TRUE(feld.contains(lupe->feld)) << n;
        EXPECT_LT(lupe->von_grad, *k.grenz_grad) << n;
        EXPECT_GT(lupe->bis_grad, *k.grenz_grad) << n;
        for (std::size_t p = 0; p < k.werte.size(); ++p) {
            const double x = x_bei_winkel(flaeche, p / 10.0);
            for (const double wert : {k.werte[p].R_senkrecht, k.werte[p].R_parallel, k.werte[p].Reflexionsgrad,
                                      k.werte[p].Durchlaessigkeit}) {
                const QPointF punkt(x, feld.bottom() - feld.height() * wert);
                ASSERT_FALSE(lupe->feld.contains(punkt)) << n << " at " << p / 10.0;
            }
        }
    }
    for (const double n : {1.5, 0.2, 0.5}) EXPECT_FALSE(kurven_lupe(flaeche, kurven_berechnen(n), mit_lupe)) << n;
    TKurvenoptionen beides = mit_lupe;
    beides.amplituden = true;
    EXPECT_FALSE(kurven_lupe(flaeche, kurven_berechnen(0.67), beides));
}

} // namespace
