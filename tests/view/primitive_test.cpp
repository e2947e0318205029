#include "view/primitive.h"

#include "tests/view/ansicht.h"
#include "view/strichprotokoll.h"

#include <cmath>
#include <vector>

namespace {

struct Strecke {
    TVektor von;
    TVektor bis;
};

void erwarte_striche(const TStrichprotokoll& protokoll, const std::vector<Strecke>& erwartet, double toleranz = 1e-5)
{
    const std::vector<TStrich>& striche = protokoll.Striche();
    ASSERT_EQ(striche.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const TStrich& s = striche[i];
        const Strecke& e = erwartet[i];
        EXPECT_NEAR(s.von.x, e.von.x, toleranz) << "stroke " << i;
        EXPECT_NEAR(s.von.y, e.von.y, toleranz) << "stroke " << i;
        EXPECT_NEAR(s.von.z, e.von.z, toleranz) << "stroke " << i;
        EXPECT_NEAR(s.bis.x, e.bis.x, toleranz) << "stroke " << i;
        EXPECT_NEAR(s.bis.y, e.bis.y, toleranz) << "stroke " << i;
        EXPECT_NEAR(s.bis.z, e.bis.z, toleranz) << "stroke " << i;
        EXPECT_TRUE(s.gezeichnet) << "stroke " << i;
    }
}

using Primitive = Ansicht;

TEST(Vektor, AddierenUndSkalieren)
{
    const TVektor s = vektor_addieren({1, -2, 0.5}, {0.25, 3, -1});
    EXPECT_EQ(s.x, 1.25);
    EXPECT_EQ(s.y, 1);
    EXPECT_EQ(s.z, -0.5);
    const TVektor k = vektor_skalieren(-2, {1, -2, 0.5});
    EXPECT_EQ(k.x, -2);
    EXPECT_EQ(k.y, 4);
    EXPECT_EQ(k.z, -1);
}

TEST_F(Primitive, LinieErreichtDieBildpunkte)
{
    grafik.Bildpuffer->Canvas().Pen.Color = clBlack;
    bild_leeren();
    ASSERT_EQ(nicht_weisse_pixel(), 0);
    linie_zeichnen(zeichnung(), -5, 0, 0, 5, 0, 0);
    EXPECT_GT(nicht_weisse_pixel(), 100);
    // It passes the projected origin (227, 292) of the default view.
    bool getroffen = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            getroffen = getroffen || pixel(grafik.Bildpuffer->Bild(), 227 + dx, 292 + dy) == schwarz;
        }
    }
    EXPECT_TRUE(getroffen);
}

TEST_F(Primitive, PfeilWaagerechtUndSenkrecht)
{
    struct Fall {
        TVektor a, b;
        TVektor e1, e2;
    };
    const Fall faelle[] = {
        {{0, 0, 0}, {1, 0, 0}, {0.70598, -0.05960, 0}, {0.70598, 0.05960, 0}},
        // Pointing left: the head turns with it.
        {{1, 0, 0}, {0, 0, 0}, {0.29402, 0.05960, 0}, {0.29402, -0.05960, 0}},
        {{0, 0, 0}, {0, 5, 0}, {0.05960, 4.70598, 0}, {-0.05960, 4.70598, 0}},
        {{0, 5, 0}, {0, 0, 0}, {-0.05960, 0.29402, 0}, {0.05960, 0.29402, 0}},
        // The head lies in the plane of the tip, whatever the shaft's z.
        {{0, 0, 0}, {1, 0, 2}, {0.70598, -0.05960, 2}, {0.70598, 0.05960, 2}},
        // Steep enough to snap to the vertical: 5 / 100 > 0.04.
        {{0, 0, 0}, {0.04, 5, 0}, {0.09960, 4.70598, 0}, {-0.01960, 4.70598, 0}},
        {{1, 1, 1}, {1.04, -4, 1}, {0.98040, -3.70598, 1}, {1.09960, -3.70598, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "to " << f.b.x << ' ' << f.b.y << ' ' << f.b.z);
        TStrichprotokoll protokoll;
        pfeil_zeichnen(zeichnung(), f.a.x, f.a.y, f.a.z, f.b.x, f.b.y, f.b.z);
        erwarte_striche(protokoll, {{f.a, f.b}, {f.b, f.e1}, {f.b, f.e2}});
    }
}

TEST_F(Primitive, PfeilKnappNichtSteil)
{
    // 5 / 100 < 0.06, and the strict test: 5 / 100 = 0.05 is not steep either.
    for (const double dx : {0.06, 0.05}) {
        SCOPED_TRACE(dx);
        const double phi = std::atan(5 / dx);
        TStrichprotokoll protokoll;
        pfeil_zeichnen(zeichnung(), 0, 0, 0, dx, 5, 0);
        const TVektor b{dx, 5, 0};
        erwarte_striche(protokoll,
                        {{{0, 0, 0}, b},
                         {b, {dx - 0.3 * std::cos(phi + 0.2), 5 - 0.3 * std::sin(phi + 0.2), 0}},
                         {b, {dx - 0.3 * std::cos(phi - 0.2), 5 - 0.3 * std::sin(phi - 0.2), 0}}},
                        1e-12);
    }
}

TEST_F(Primitive, VektorMitKopf)
{
    struct Fall {
        TVektor p, v, w;
        TVektor e1, e2;
    };
    const Fall faelle[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0.80201, 0, 0.02828}, {0.80201, 0, -0.02828}},
        // Short: the strokes reach back to the level of the tail.
        {{0, 0, 0}, {0.1, 0, 0}, {0, 0, 1}, {0, 0, 0.014286}, {0, 0, -0.014286}},
        // Only the directions of V and W count, and the tail is moved along.
        {{1, 2, 3}, {0, -2, 0}, {5, 0, 0}, {1.02828, 0.19799, 3}, {0.97172, 0.19799, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "V " << f.v.x << ' ' << f.v.y << ' ' << f.v.z);
        TStrichprotokoll protokoll;
        vektor_zeichnen(zeichnung(), f.p, f.v, f.w);
        const TVektor t = vektor_addieren(f.p, f.v);
        erwarte_striche(protokoll, {{f.p, t}, {t, f.e1}, {t, f.e2}});
    }
}

TEST_F(Primitive, VektorDerLaengeNullZeichnetNichts)
{
    TStrichprotokoll protokoll;
    vektor_zeichnen(zeichnung(), {1, 1, 1}, {0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(protokoll.Striche().empty());
}

TEST_F(Primitive, Resultierende)
{
    TStrichprotokoll protokoll;
    resultierende_zeichnen(zeichnung(), {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1});
    erwarte_striche(protokoll, {{{0, 0, 0}, {1, 0, 1}}, {{1, 0, 1}, {0.84, 0, 0.88}}, {{1, 0, 1}, {0.88, 0, 0.84}}});
}

TEST_F(Primitive, ResultierendeFaelltAufEineKomponenteZurueck)
{
    struct Fall {
        const char* name;
        TVektor u, v;
        std::vector<Strecke> erwartet;
    };
    const TVektor a{0, 0, 0};
    const TVektor w_u{1, 0, 0};
    const TVektor w_v{0, 0, 1};
    const Fall faelle[] = {
        {"U short",
         {0.01, 0, 0},
         {0, 0, 1},
         {{a, {0, 0, 1}}, {{0, 0, 1}, {0.02828, 0, 0.80201}}, {{0, 0, 1}, {-0.02828, 0, 0.80201}}}},
        {"V short",
         {1, 0, 0},
         {0, 0, 0.01},
         {{a, {1, 0, 0}}, {{1, 0, 0}, {0.80201, 0, 0.02828}}, {{1, 0, 0}, {0.80201, 0, -0.02828}}}},
        // Both short: the first rule wins and V is drawn with W_U.
        {"both short",
         {0.01, 0, 0},
         {0, 0, 0.015},
         {{a, {0, 0, 0.015}}, {{0, 0, 0.015}, {0.015 / 7, 0, 0}}, {{0, 0, 0.015}, {-0.015 / 7, 0, 0}}}},
        {"both short, V zero", {0.01, 0, 0}, {0, 0, 0}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TStrichprotokoll protokoll;
        resultierende_zeichnen(zeichnung(), a, f.u, f.v, w_u, w_v);
        erwarte_striche(protokoll, f.erwartet);
    }
}

TEST_F(Primitive, ResultierendeMitKomponenteGenau002)
{
    // Exactly 0.02 is not short: the resultant itself is drawn.
    const struct {
        TVektor u, v;
    } faelle[] = {{{0.02, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 0.02}}};
    for (const auto& f : faelle) {
        TStrichprotokoll protokoll;
        resultierende_zeichnen(zeichnung(), {2, 0, 0}, f.u, f.v, {1, 0, 0}, {0, 0, 1});
        ASSERT_EQ(protokoll.Striche().size(), 3u);
        const TVektor t = protokoll.Striche()[0].bis;
        EXPECT_EQ(t.x, 2 + f.u.x);
        EXPECT_EQ(t.z, f.v.z);
    }
}

TEST_F(Primitive, EntarteteEingabenOhneKopf)
{
    TStrichprotokoll pfeil;
    pfeil_zeichnen(zeichnung(), 1, 2, 0, 1, 2, 5);
    erwarte_striche(pfeil, {{{1, 2, 0}, {1, 2, 5}}});

    TStrichprotokoll vektor;
    vektor_zeichnen(zeichnung(), {0, 0, 0}, {1, 0, 0}, {0, 0, 0});
    erwarte_striche(vektor, {{{0, 0, 0}, {1, 0, 0}}});

    TStrichprotokoll aufgehoben;
    resultierende_zeichnen(zeichnung(), {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 1});
    EXPECT_TRUE(aufgehoben.Striche().empty());
}

} // namespace
