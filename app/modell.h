// The program's one model: the two optics inputs as positions of their
// controls and the setting they make. The main window and the Extras windows
// take it by reference, set it and follow its one change signal.
#pragma once

#include "optics/anzeige.h"

#include <QObject>

class QKeyEvent;

class TModell : public QObject {
    Q_OBJECT
public:
    // At the start positions of both controls.
    TModell();

    int winkel_position() const { return winkel_position_; }
    int brechzahl_position() const { return brechzahl_position_; }
    // The inputs, their optics and the readout texts at these positions.
    const TEinstellung& einstellung() const { return einstellung_; }

    // New positions, each clamped to its control's range. Computes the
    // setting and signals geaendert when one of them moved; returns that.
    bool positionen_setzen(int winkel_position, int brechzahl_position);
    bool winkel_setzen(int winkel_position) { return positionen_setzen(winkel_position, brechzahl_position_); }
    bool brechzahl_setzen(int brechzahl_position) { return positionen_setzen(winkel_position_, brechzahl_position); }

    // A plot's key on the angle: the angle scrollbar's own steps and ends
    // (arrows also right and left); false for any other key.
    bool winkeltaste(const QKeyEvent& taste);

signals:
    void geaendert();

private:
    int winkel_position_;
    int brechzahl_position_;
    TEinstellung einstellung_;
};
