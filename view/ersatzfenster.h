// A window surface without a window: the outer size of a window and a client
// area that is a plain image. The picture export, the tests and the benchmark
// draw into it where the program would draw into its main window.
#pragma once

#include "toolkit/fenster.h"
#include "toolkit/grafik.h"

#include <QImage>

class TErsatzfenster : public TFensterflaeche {
public:
    // A maximized window's frame: the border on each side, the caption and
    // the menu bar, here the stand-in's; a real window has a menu bar of its
    // own height.
    struct TRahmen {
        int Rand;
        int Titel;
        int Menue;

        // The client area of a window of outer size breite × hoehe whose menu
        // bar is menue_hoehe high.
        constexpr int client_breite(int breite) const { return breite - 2 * Rand; }
        constexpr int client_hoehe(int hoehe, int menue_hoehe) const { return hoehe - 2 * Rand - Titel - menue_hoehe; }
    };
    static constexpr TRahmen Rahmen{4, 22, 16};

    // A maximized window of outer size breite × hoehe, its client area
    // smaller by Rahmen.
    TErsatzfenster(int breite, int hoehe)
        : TErsatzfenster(breite, hoehe, Rahmen.client_breite(breite), Rahmen.client_hoehe(hoehe, Rahmen.Menue))
    {
    }

    // Outer size breite × hoehe, client area client_breite × client_hoehe,
    // the client area starting white.
    TErsatzfenster(int breite, int hoehe, int client_breite, int client_hoehe);

    int Width() const override { return breite_; }
    int Height() const override { return hoehe_; }
    int ClientWidth() const override { return client_.width(); }
    int ClientHeight() const override { return client_.height(); }
    TCanvas& Canvas() override { return canvas_; }

    QImage& Client() { return client_; }
    const QImage& Client() const { return client_; }

private:
    int breite_;
    int hoehe_;
    QImage client_;
    TCanvas canvas_;
};
