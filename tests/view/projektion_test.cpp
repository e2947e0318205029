#include "tests/view/ansicht.h"

namespace {

TEST_F(Ansicht, VorbereitungNimmtAussengroesseDesFensters)
{
    EXPECT_EQ(grafik.Bildpuffer->Width(), 648);
    EXPECT_EQ(grafik.Bildpuffer->Height(), 488);
    EXPECT_EQ(ansicht.Groesse_Basis, 47.4609375);
    EXPECT_EQ(grafik.Bildmitte_x, 223);
    EXPECT_EQ(grafik.Bildmitte_y, 244);

    // An odd size, and a changed view that the setup must reset after it has
    // set the base scale.
    ansicht.Groesse = 1;
    ansicht.Drehung_y = 0;
    ansicht.Verschiebung_y = 7;
    TErsatzfenster gross(1001, 489);
    grafik_vorbereiten(gross, grafik, ansicht);
    EXPECT_EQ(grafik.Bildpuffer->Width(), 1001);
    EXPECT_EQ(grafik.Bildpuffer->Height(), 489);
    EXPECT_EQ(ansicht.Groesse_Basis, 73.3154296875);
    EXPECT_EQ(ansicht.Groesse, ansicht.Groesse_Basis);
    EXPECT_EQ(ansicht.Drehung_y, -65);
    EXPECT_EQ(ansicht.Verschiebung_y, -50);
    EXPECT_EQ(grafik.Bildmitte_x, 345); // 1001 / 2.9 = 345.17
    EXPECT_EQ(grafik.Bildmitte_y, 244);
}

TEST_F(Ansicht, TabellenReichenVonMinus180Bis180)
{
    EXPECT_EQ(sinustabelle()[0], 0.0);
    EXPECT_EQ(kosinustabelle()[0], 1.0);
    EXPECT_EQ(sinustabelle()[90], 1.0);
    EXPECT_EQ(sinustabelle()[-90], -1.0);
    EXPECT_EQ(kosinustabelle()[180], -1.0);
    EXPECT_EQ(kosinustabelle()[-180], -1.0);
    EXPECT_NEAR(sinustabelle()[30], 0.5, 1e-15);
    EXPECT_NEAR(sinustabelle()[-30], -0.5, 1e-15);
    EXPECT_NEAR(kosinustabelle()[60], 0.5, 1e-15);
}

struct Abbildung {
    double x, y, z;
    int X, Y;
};

TEST_F(Ansicht, OhneDrehungAchsenpunkte)
{
    ohne_drehung_und_verschiebung();
    const Abbildung faelle[] = {
        {0, 0, 0, 223, 244},
        {1, 0, 0, 270, 244},
        {0, 1, 0, 223, 197},
        {-1, -1, 0, 176, 291},
        // z' = 474.609375 brings it nearer the eye: magnified.
        {10, 0, 10, 787, 244},
    };
    for (const Abbildung& f : faelle) {
        const TPoint p = punkt_projizieren(ansicht, grafik, f.x, f.y, f.z);
        EXPECT_EQ(p.X, f.X) << f.x << ' ' << f.y << ' ' << f.z;
        EXPECT_EQ(p.Y, f.Y) << f.x << ' ' << f.y << ' ' << f.z;
    }
}

TEST_F(Ansicht, GrundansichtBildetUrsprungAb)
{
    const TPoint p = punkt_projizieren(ansicht, grafik, 0, 0, 0);
    EXPECT_EQ(p.X, 227);
    EXPECT_EQ(p.Y, 292);
}

TEST_F(Ansicht, HalbeRundenZurGeradenZahl)
{
    ohne_drehung_und_verschiebung();
    ansicht.Groesse = 1;
    const double x[] = {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 2.4999, 2.5001};
    const int dX[] = {0, 2, 2, 0, -2, -2, 2, 3};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(punkt_projizieren(ansicht, grafik, x[i], 0, 0).X, grafik.Bildmitte_x + dX[i]) << x[i];
        // Y grows downward: the offset is that of -y.
        EXPECT_EQ(punkt_projizieren(ansicht, grafik, 0, -x[i], 0).Y, grafik.Bildmitte_y + dX[i]) << x[i];
    }
}

struct Drehfall {
    std::int16_t a_x, a_y, a_z;
    TVektor vorher, nachher;
};

TEST_F(Ansicht, DrehungErstZDannXDannY)
{
    const Drehfall faelle[] = {
        {0, 0, 90, {1, 0, 0}, {0, 1, 0}},
        {90, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {0, 90, 0, {0, 0, 1}, {1, 0, 0}},
        {0, 0, -90, {1, 0, 0}, {0, -1, 0}},
        {-90, 0, 0, {0, 1, 0}, {0, 0, -1}},
        {0, 0, 180, {1, 2, 3}, {-1, -2, 3}},
        // z first: +x goes to +y, which the x rotation then takes to +z.
        {90, 0, 90, {1, 0, 0}, {0, 0, 1}},
        // Then y: +z goes on to +x.
        {90, 90, 90, {1, 0, 0}, {1, 0, 0}},
        {90, 90, 90, {0, 1, 0}, {0, 0, 1}},
    };
    for (const Drehfall& f : faelle) {
        TVektor p = f.vorher;
        punkt_drehen(p, f.a_x, f.a_y, f.a_z);
        EXPECT_NEAR(p.x, f.nachher.x, 1e-15) << f.a_x << ' ' << f.a_y << ' ' << f.a_z;
        EXPECT_NEAR(p.y, f.nachher.y, 1e-15) << f.a_x << ' ' << f.a_y << ' ' << f.a_z;
        EXPECT_NEAR(p.z, f.nachher.z, 1e-15) << f.a_x << ' ' << f.a_y << ' ' << f.a_z;
    }
}

TEST_F(Ansicht, DrehungNimmtWerteAusDenTabellen)
{
    // Every whole degree turns +x about z onto exactly the table's cosine and
    // sine, the bits today's pictures are drawn from.
    for (int grad = -180; grad <= 180; ++grad) {
        TVektor p{1, 0, 0};
        punkt_drehen(p, 0, 0, static_cast<std::int16_t>(grad));
        EXPECT_EQ(p.x, kosinustabelle()[grad]) << grad;
        EXPECT_EQ(p.y, sinustabelle()[grad]) << grad;
        EXPECT_EQ(p.z, 0.0) << grad;
    }
}

TEST_F(Ansicht, VerschiebungFolgtSkalierungUndVorDrehung)
{
    // Shift in pixels after scaling: (1, 0, 0) at scale 47.46 plus 10 pixels
    // is 57.46 pixels; turned by 90° about z it lands straight up.
    ohne_drehung_und_verschiebung();
    ansicht.Verschiebung_x = 10;
    ansicht.Drehung_z = 90;
    const TPoint p = punkt_projizieren(ansicht, grafik, 1, 0, 0);
    EXPECT_EQ(p.X, 223);
    EXPECT_EQ(p.Y, 244 - 57);
}

} // namespace
