#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(Zustand, GrundeinstellungStelltDieAnsichtZurueck)
{
    Groesse_Basis = 47.4609375;
    Groesse = 3;
    Betrachterabstand = 1;
    Drehung_x = 35;
    Drehung_y = -80;
    Drehung_z = -60;
    Verschiebung_x = 1234;
    Verschiebung_y = 5;
    Verschiebung_z = 9;

    grundeinstellung();

    EXPECT_EQ(Groesse, Groesse_Basis);
    EXPECT_EQ(Betrachterabstand, 3000);
    EXPECT_EQ((std::tuple{Drehung_x, Drehung_y, Drehung_z}), (std::tuple<short, short, short>{10, -65, -10}));
    EXPECT_EQ((std::tuple{Verschiebung_x, Verschiebung_y, Verschiebung_z}), (std::tuple{0.0, -50.0, 0.0}));
    EXPECT_EQ(Groesse_Basis, 47.4609375);
}

} // namespace
