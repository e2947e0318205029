// The readouts' side of the optics: how a control position becomes an input,
// and the texts that the readout panels show.
#pragma once

#include <string>

// Angle control position in tenths of a degree (0 to 900) to
// Einfallswinkel_Grad and Einfallswinkel.
void einfallswinkel_aus_position(int position);

// Index control position in hundredths (1 to 301) to Brechzahl_2.
void brechzahl_aus_position(int position);

// Brechungswinkel_Grad and the texts of the angle, reflectivity, reflectance,
// transmittance and sum readouts, from the last optics computation. The index
// readout is not among them: its callers write it.
void anzeigetexte_bilden();

// Caption of an angle readout: the number, a blank and the degree sign.
std::string grad_beschriftung(const std::string& zahl);
