// The one road from the inputs to the picture and the readouts, taken by the
// window's handlers, both export commands, the tests and the benchmark.
#pragma once

#include "optics/anzeige.h"
#include "view/projektion.h"

class TFensterflaeche;

// What a picture drawn outside the main window keeps: its bitmap and its
// view, as the main window keeps its own (the view in its model).
struct TAblauf {
    TGrafik grafik;
    TAnsicht ansicht;
};

// The bitmap and the view prepared for a window surface other than the main
// window, as the main window's creation prepares its own; returns the start
// inputs.
TEingaben ablauf_starten(TFensterflaeche& Form, TAblauf& ablauf);

// What follows every change of an optics input: the optics from the inputs,
// the picture drawn onto Form under the ablauf's view (none without a Form),
// and the readout texts.
TEinstellung neu_berechnen(TFensterflaeche* Form, const TAblauf& ablauf, const TEingaben& eingaben);
