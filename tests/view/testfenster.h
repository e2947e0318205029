// A window stand-in for the view code: a fixed outer size and a canvas on
// an image, no real window.
#pragma once

#include "toolkit/fenster.h"
#include "toolkit/grafik.h"

#include <QImage>

class TTestfenster : public TFensterflaeche {
public:
    TTestfenster(int breite, int hoehe)
        : breite_(breite), hoehe_(hoehe), bild_(breite, hoehe, QImage::Format_RGB32), canvas_(&bild_)
    {
        bild_.fill(Qt::white);
    }

    int Width() const override { return breite_; }
    int Height() const override { return hoehe_; }
    int ClientWidth() const override { return breite_; }
    int ClientHeight() const override { return hoehe_; }
    TCanvas& Canvas() override { return canvas_; }

private:
    int breite_;
    int hoehe_;
    QImage bild_;
    TCanvas canvas_;
};
