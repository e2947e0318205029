#include "optics/koeffizienten.h"
#include "optics/zustand.h"

#include <gtest/gtest.h>

namespace {

// Captured before main runs, so before any test has touched the state.
struct Beim_Laden {
    double pi_halbe = Pi_halbe, n1 = Brechzahl_1, n2 = Brechzahl_2, n = rel_Brechzahl, n2_vorgabe = Brechzahl_2_Vorgabe;
    int winkel_vorgabe = Einfallswinkel_Vorgabe;
    double winkel_grad = Einfallswinkel_Grad, pfeil = Pfeilspitze_Laenge;
    int laenge_teiler = Spitzenlaenge_Teiler, breite_teiler = Spitzenbreite_Teiler;
    double winkel = Einfallswinkel, r = r_senkrecht, groesse = Groesse, strahl = Strahllaenge;
    int drehung_y = Drehung_y;
    bool text_leer = Text_Summe.empty();
};
const Beim_Laden beim_laden;

TEST(Zustand, WerteBeimLaden)
{
    EXPECT_EQ(beim_laden.pi_halbe, 1.5707963267948966);
    EXPECT_EQ(beim_laden.n1, 1.0);
    EXPECT_EQ(beim_laden.n2, 1.5);
    EXPECT_EQ(beim_laden.n, 1.5);
    EXPECT_EQ(beim_laden.n2_vorgabe, 1.5);
    EXPECT_EQ(beim_laden.winkel_vorgabe, 45);
    EXPECT_EQ(beim_laden.winkel_grad, 45.0);
    EXPECT_EQ(beim_laden.pfeil, 0.3);
    EXPECT_EQ(beim_laden.laenge_teiler, 5);
    EXPECT_EQ(beim_laden.breite_teiler, 7);
    // computed values, the view and the scene start at zero
    EXPECT_EQ(beim_laden.winkel, 0.0);
    EXPECT_EQ(beim_laden.r, 0.0);
    EXPECT_EQ(beim_laden.groesse, 0.0);
    EXPECT_EQ(beim_laden.strahl, 0.0);
    EXPECT_EQ(beim_laden.drehung_y, 0);
    EXPECT_TRUE(beim_laden.text_leer);
}

TEST(Zustand, StartwerteSetzen)
{
    startwerte_setzen();
    EXPECT_EQ(Pi_halbe, 1.5707963267948966);
    EXPECT_EQ(Einfallswinkel_Grad, 45.0);
    EXPECT_EQ(Einfallswinkel, 0.7853981633974483);
}

TEST(Zustand, GrundeinstellungStelltAllesZurueck)
{
    Groesse_Basis = 47.4609375;
    Brechzahl_2 = 0.37;
    Einfallswinkel_Grad = 12.3;
    Einfallswinkel = 0.2;
    Groesse = 3;
    Betrachterabstand = 1;
    Drehung_x = 35;
    Drehung_y = -80;
    Drehung_z = -60;
    Verschiebung_x = 1234;
    Verschiebung_y = 5;
    Verschiebung_z = 9;
    Strahllaenge = 1;
    Block_Tiefe = 1;
    Ebene_z = 2;

    grundeinstellung();

    EXPECT_EQ(Brechzahl_2, 1.5);
    EXPECT_EQ(Einfallswinkel_Grad, 45.0);
    EXPECT_EQ(Einfallswinkel, 0.7853981633974483);
    EXPECT_EQ(Groesse, Groesse_Basis);
    EXPECT_EQ(Betrachterabstand, 3000);
    EXPECT_EQ((std::tuple{Drehung_x, Drehung_y, Drehung_z}), (std::tuple<short, short, short>{10, -65, -10}));
    EXPECT_EQ((std::tuple{Verschiebung_x, Verschiebung_y, Verschiebung_z}), (std::tuple{0.0, -50.0, 0.0}));
    EXPECT_EQ((std::tuple{Block_halbe_Laenge, Block_Tiefe, Block_halbe_Breite}), (std::tuple{8.0, 3.0, 4.0}));
    EXPECT_EQ((std::tuple{Ebene_halbe_Laenge, Ebene_Hoehe, Ebene_z}), (std::tuple{8.0, 5.0, 0.0}));
    EXPECT_EQ(Strahllaenge, 8);
    EXPECT_EQ(Groesse_Basis, 47.4609375);
}

TEST(Zustand, GrundeinstellungRechnetNicht)
{
    startwerte_setzen();
    Brechzahl_2 = 0.5;
    koeffizienten_berechnen();
    const double rs = r_senkrecht;
    grundeinstellung();
    EXPECT_EQ(rel_Brechzahl, 0.5);
    EXPECT_EQ(r_senkrecht, rs);
    EXPECT_EQ(Brechungswinkel, Pi_halbe);
}

} // namespace
