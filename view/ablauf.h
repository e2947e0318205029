// The one road from the inputs to the picture and the readouts, taken by the
// window's handlers, both export commands, the tests and the benchmark.
#pragma once

class TFensterflaeche;

// The program's start for a window surface other than the main window: the
// start values, then the view prepared for the surface as the main window's
// creation prepares it for itself.
void ablauf_starten(TFensterflaeche& Form);

// What follows every change of an optics input: the optics from the inputs,
// the picture drawn onto Form (none without a Form), then the readout texts.
// The index readout's text is its callers' (brechzahltext_bilden).
void neu_berechnen(TFensterflaeche* Form);
