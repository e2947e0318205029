// The one road from the inputs to the picture and the readouts, taken by the
// window's handlers, both export commands, the tests and the benchmark.
#pragma once

#include "optics/anzeige.h"

class TFensterflaeche;

// The view prepared for a window surface other than the main window, as the
// main window's creation prepares it for itself; returns the start inputs.
TEingaben ablauf_starten(TFensterflaeche& Form);

// What follows every change of an optics input: the optics from the inputs,
// the picture drawn onto Form (none without a Form), and the readout texts.
TEinstellung neu_berechnen(TFensterflaeche* Form, const TEingaben& eingaben);
