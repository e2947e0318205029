// The readouts as CSV: one row per setting, each column the text of a readout
// panel. Written by `lumirax-export table` and by the window's Extras menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Header and rows for every index position (outer loop) and angle position
// (inner loop), in the order given. `genau` writes round-trip values and the
// four amplitude coefficients instead of the panel texts. The text is handed
// to `schreiben` in pieces of about a megabyte, so a whole grid need not be
// held at once. Computes each row from its
// own inputs: nothing of the window's setting is touched.
void tabelle_schreiben(const std::vector<int>& brechzahl_positionen, const std::vector<int>& winkel_positionen,
                       bool genau, const std::function<void(const std::string&)>& schreiben);
