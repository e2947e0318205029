// Views far outside ordinary use: coordinates beyond 16 bits and points at or
// behind the eye.
#include "tests/view/ansicht.h"
#include "view/ansichtsschritte.h"
#include "view/primitive.h"
#include "view/strichprotokoll.h"

#include <cmath>
#include <limits>

namespace {

struct Saettigungsfall {
    double verschiebung;
    int erwartet;
};

TEST_F(Ansicht, KoordinatenJenseits16BitSaettigen)
{
    ohne_drehung_und_verschiebung();
    ansicht.Groesse = 1;
    const Saettigungsfall faelle[] = {
        {32767 - 223, 32767},
        // One more would wrap to -32768 in 16 bits.
        {32767 - 223 + 1, 32767},
        {1e6, 32767},
        // Beyond 32 bits as well.
        {1e12, 32767},
        {1e300, 32767},
        {-32768 - 223, -32768},
        {-32768 - 223 - 1, -32768},
        {-1e6, -32768},
        {-1e12, -32768},
        {-1e300, -32768},
    };
    for (const Saettigungsfall& f : faelle) {
        ansicht.Verschiebung_x = f.verschiebung;
        ansicht.Verschiebung_y = 0;
        EXPECT_EQ(punkt_projizieren(ansicht, grafik, 0, 0, 0).X, f.erwartet) << f.verschiebung;
        // Screen Y runs against scene y, and its centre is 244.
        ansicht.Verschiebung_x = 0;
        ansicht.Verschiebung_y = -f.verschiebung + (244 - 223);
        EXPECT_EQ(punkt_projizieren(ansicht, grafik, 0, 0, 0).Y, f.erwartet) << f.verschiebung;
    }
}

TEST_F(Ansicht, PunktVorDemAuge)
{
    ohne_drehung_und_verschiebung();
    ansicht.Groesse = 1;
    // The eye sits at z' = 3000; a point must keep more than one pixel.
    const struct {
        double z;
        bool vorn;
    } faelle[] = {
        {0, true},     {2998.9, true}, {2999, false},
        {3000, false}, {3500, false},  {std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& f : faelle) {
        ansicht.Verschiebung_z = f.z;
        bool vorn = !f.vorn;
        punkt_projizieren(ansicht, grafik, 5, 5, 0, vorn);
        EXPECT_EQ(vorn, f.vorn) << f.z;
        EXPECT_EQ(punkt_vor_auge(ansicht, 5, 5, 0), f.vorn) << f.z;
    }
}

TEST_F(Ansicht, StreckeBisHinterDasAugeWirdNichtGezeichnet)
{
    ohne_drehung_und_verschiebung();
    ansicht.Groesse = 1;
    grafik.Bildpuffer->Canvas().Pen.Color = clBlack;
    bild_leeren();

    TStrichprotokoll protokoll;
    // From the picture plane through the eye (z' = 3000) to behind it.
    linie_zeichnen(zeichnung(), -100, 10, 0, 50, 20, 3200);
    linie_zeichnen(zeichnung(), -100, 10, 3000, 50, 20, 0);
    ASSERT_EQ(protokoll.Striche().size(), 2u);
    EXPECT_FALSE(protokoll.Striche()[0].gezeichnet);
    EXPECT_FALSE(protokoll.Striche()[1].gezeichnet);
    EXPECT_EQ(nicht_weisse_pixel(), 0);

    // The same segment kept in front of the eye is drawn.
    linie_zeichnen(zeichnung(), -100, 10, 0, 50, 20, 2000);
    EXPECT_TRUE(protokoll.Striche()[2].gezeichnet);
    EXPECT_GT(nicht_weisse_pixel(), 100);
}

// The corners of the block and of the plane of incidence, the scene's outermost points.
void szenenecken_zeichnen(const TZeichnung& zeichnung)
{
    const double ecken[][3] = {{8, 0, 4},   {8, 0, -4},  {8, -3, 4}, {8, -3, -4}, {-8, 0, 4},
                               {-8, -3, 4}, {-8, 0, -4}, {-8, 5, 0}, {8, 5, 0}};
    for (const auto& a : ecken) {
        for (const auto& b : ecken) {
            linie_zeichnen(zeichnung, a[0], a[1], a[2], b[0], b[1], b[2]);
        }
    }
}

TEST_F(Ansicht, VerschiebenOhneEndeBleibtHeil)
{
    // Pressing "right" again and again: with the default rotation the scene
    // swings toward the eye, grows beyond the bitmap and finally passes the
    // eye. Nothing may crash, and past the eye nothing is drawn.
    grafik.Bildpuffer->Canvas().Pen.Color = clBlack;
    int zuletzt_gezeichnet = -1;
    for (int druck = 0; druck <= 5000; ++druck) {
        ansicht.Verschiebung_x = 5.0 * druck;
        TStrichprotokoll protokoll;
        szenenecken_zeichnen(zeichnung());
        int gezeichnet = 0;
        for (const TStrich& s : protokoll.Striche()) {
            gezeichnet += s.gezeichnet ? 1 : 0;
        }
        if (druck == 0) {
            EXPECT_EQ(gezeichnet, 81);
        }
        if (gezeichnet > 0) {
            zuletzt_gezeichnet = druck;
        }
    }
    // The shift moves the scene toward the eye by about 0.88 pixel per
    // pixel; its farthest corners pass the eye a little short of 4000 pixels.
    EXPECT_GT(zuletzt_gezeichnet, 600);
    EXPECT_LT(zuletzt_gezeichnet, 800);
    bild_leeren();
    szenenecken_zeichnen(zeichnung());
    EXPECT_EQ(nicht_weisse_pixel(), 0);
}

TEST_F(Ansicht, BreiteFensterBehaltenDenMassstabVon2560)
{
    const struct {
        int breite;
        double basis;
    } faelle[] = {{2560, 187.5}, {2561, 187.5}, {3840, 187.5}, {7680, 187.5}, {2559, 2559 * 0.0732421875}};
    for (const auto& f : faelle) {
        TErsatzfenster fenster_(f.breite, 1000);
        grafik_vorbereiten(fenster_, grafik, ansicht);
        EXPECT_EQ(ansicht.Groesse_Basis, f.basis) << f.breite;
        EXPECT_EQ(grafik.Bildpuffer->Width(), f.breite);
        // the picture's centre still follows the real width
        EXPECT_EQ(grafik.Bildmitte_x, static_cast<int>(std::nearbyint(f.breite / 2.9))) << f.breite;
    }
}

TEST_F(Ansicht, GewoehnlicheAnsichtenBleibenImBereich)
{
    // Over every reachable rotation and zoom of large windows, with moderate
    // shifts, every scene corner lies in front of the eye and no coordinate
    // saturates, so the plain projection rule holds unchanged.
    const double ecken[][3] = {{8, 0, 4}, {8, -3, -4}, {-8, -3, 4}, {-8, 5, 0}, {0, 8, 0}, {8, 5, 0}};
    int geprueft = 0;
    for (const auto& [breite, hoehe] : {std::pair{1936, 1096}, {3840, 2160}, {7680, 4320}}) {
        TErsatzfenster gross(breite, hoehe);
        grafik_vorbereiten(gross, grafik, ansicht);
        const double kleinste = ansicht.Groesse_Basis - Verkleinerungen * Ansichtsschritt;
        const double groesste = ansicht.Groesse_Basis + Vergroesserungen * Ansichtsschritt;
        for (int ax = Drehbereich_x.Kleinste; ax <= Drehbereich_x.Groesste; ax += Ansichtsschritt) {
            for (int ay = Drehbereich_y.Kleinste; ay <= Drehbereich_y.Groesste; ay += Ansichtsschritt) {
                for (int az = Drehbereich_z.Kleinste; az <= Drehbereich_z.Groesste; az += Ansichtsschritt) {
                    for (const double g : {kleinste, ansicht.Groesse_Basis, groesste}) {
                        for (const double v : {-500.0, 0.0, 500.0}) {
                            ansicht.Drehung_x = static_cast<std::int16_t>(ax);
                            ansicht.Drehung_y = static_cast<std::int16_t>(ay);
                            ansicht.Drehung_z = static_cast<std::int16_t>(az);
                            ansicht.Groesse = g;
                            ansicht.Verschiebung_x = v;
                            ansicht.Verschiebung_y = -v;
                            for (const auto& e : ecken) {
                                bool vorn = false;
                                const TPoint p = punkt_projizieren(ansicht, grafik, e[0], e[1], e[2], vorn);
                                ++geprueft;
                                if (!vorn || std::abs(p.X) >= 32767 || std::abs(p.Y) >= 32767) {
                                    ADD_FAILURE()
                                        << breite << ": " << ax << ' ' << ay << ' ' << az << ' ' << g << ' ' << v;
                                    return;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(geprueft, 3 * 8 * 9 * 13 * 3 * 3 * 6);
}

} // namespace
