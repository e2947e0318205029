#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(Zustand, GrundeinstellungStelltDieAnsichtZurueck)
{
    TAnsicht a{35, -80, -60, 3, 47.4609375, 1234, 5, 9, 1};

    grundeinstellung(a);

    EXPECT_EQ(a.Groesse, a.Groesse_Basis);
    EXPECT_EQ(a.Betrachterabstand, 3000);
    EXPECT_EQ((std::tuple{a.Drehung_x, a.Drehung_y, a.Drehung_z}), (std::tuple<short, short, short>{10, -65, -10}));
    EXPECT_EQ((std::tuple{a.Verschiebung_x, a.Verschiebung_y, a.Verschiebung_z}), (std::tuple{0.0, -50.0, 0.0}));
    EXPECT_EQ(a.Groesse_Basis, 47.4609375);
}

} // namespace
