// The program's one model: the two optics inputs as positions of their
// controls, the setting they make, and the view of the 3D picture. The main
// window and the Extras windows take it by reference, set it and follow its
// one change signal.
#pragma once

#include "optics/anzeige.h"
#include "optics/zustand.h"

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
    bool positionen_setzen(int winkel_position, int brechzahl_position)
    {
        return setzen(winkel_position, brechzahl_position, ansicht_);
    }
    bool winkel_setzen(int winkel_position) { return positionen_setzen(winkel_position, brechzahl_position_); }
    bool brechzahl_setzen(int brechzahl_position) { return positionen_setzen(winkel_position_, brechzahl_position); }

    // The view the picture is drawn under. The main window sets it first
    // while it is created (grafik_vorbereiten gives its base scale).
    const TAnsicht& ansicht() const { return ansicht_; }
    // A new view; signals geaendert when it differs, returns that.
    bool ansicht_setzen(const TAnsicht& ansicht) { return setzen(winkel_position_, brechzahl_position_, ansicht); }

    // Reset: the view to its defaults (keeping its base scale) and both
    // controls to their start positions; one signal when anything moved,
    // returns that.
    bool zuruecksetzen();

    // A plot's key on the angle: the angle scrollbar's own steps and ends
    // (arrows also right and left); false for any other key.
    bool winkeltaste(const QKeyEvent& taste);

signals:
    void geaendert();

private:
    // Everything the model holds at once; the positions clamped, the setting
    // computed only for new positions, one signal for any change.
    bool setzen(int winkel_position, int brechzahl_position, const TAnsicht& ansicht);

    int winkel_position_;
    int brechzahl_position_;
    TEinstellung einstellung_;
    TAnsicht ansicht_;
};
