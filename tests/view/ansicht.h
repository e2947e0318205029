// Shared set-up of the view tests: a 648 × 488 window's picture and view
// prepared as at program start, and helpers to switch to a plain, unrotated
// view.
#pragma once

#include "optics/zustand.h"
#include "tests/bildpruefung.h"
#include "toolkit/grafik.h"
#include "view/ersatzfenster.h"
#include "view/primitive.h"
#include "view/projektion.h"

#include <gtest/gtest.h>

class Ansicht : public ::testing::Test {
protected:
    void SetUp() override { grafik_vorbereiten(fenster, grafik, ansicht); }

    // No rotation and no shift: the scene axes are the screen axes.
    void ohne_drehung_und_verschiebung()
    {
        ansicht.Drehung_x = 0;
        ansicht.Drehung_y = 0;
        ansicht.Drehung_z = 0;
        ansicht.Verschiebung_x = 0;
        ansicht.Verschiebung_y = 0;
        ansicht.Verschiebung_z = 0;
    }

    // A pass on the fixture's picture under its view as it stands.
    TZeichnung zeichnung() { return {grafik.Bildpuffer->Canvas(), grafik, ansicht}; }

    void bild_leeren()
    {
        PatBlt(grafik.Bildpuffer->Canvas().Handle(), 0, 0, grafik.Bildpuffer->Width(), grafik.Bildpuffer->Height(),
               WHITENESS);
    }

    int nicht_weisse_pixel() { return ::nicht_weisse_pixel(grafik.Bildpuffer->Bild()); }

    TErsatzfenster fenster{648, 488};
    TGrafik grafik;
    TAnsicht ansicht;
};
