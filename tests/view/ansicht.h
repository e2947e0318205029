// Shared set-up of the view tests: a 648 × 488 window prepared as at
// program start, and helpers to switch to a plain, unrotated view.
#pragma once

#include "optics/zustand.h"
#include "tests/bildpruefung.h"
#include "toolkit/grafik.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"

#include <gtest/gtest.h>

class Ansicht : public ::testing::Test {
protected:
    void SetUp() override { grafik_vorbereiten(fenster); }

    // No rotation and no shift: the scene axes are the screen axes.
    static void ohne_drehung_und_verschiebung()
    {
        Drehung_x = 0;
        Drehung_y = 0;
        Drehung_z = 0;
        Verschiebung_x = 0;
        Verschiebung_y = 0;
        Verschiebung_z = 0;
    }

    static void bild_leeren()
    {
        PatBlt(Bildpuffer->Canvas().Handle(), 0, 0, Bildpuffer->Width(), Bildpuffer->Height(), WHITENESS);
    }

    static int nicht_weisse_pixel() { return ::nicht_weisse_pixel(Bildpuffer->Bild()); }

    TErsatzfenster fenster{648, 488};
};
