#pragma once

#include "view/vektor.h"

class TFensterflaeche;

// Ray geometry of the current drawing, in scene units.
extern double Einfall_x;
extern double Einfall_y;
extern double Brechung_x;
extern double Brechung_y;

// Working vectors of the field-vector drawing.
extern TVektor Ansatzpunkt;
extern TVektor Feld_parallel;
extern TVektor Feld_senkrecht;
extern TVektor Feld_parallel_reflektiert;
extern TVektor Feld_senkrecht_reflektiert;
extern TVektor Feld_parallel_gebrochen;
extern TVektor Feld_senkrecht_gebrochen;

// Draws the whole scene for the current state on Bildpuffer and copies it
// into the client area of `Form` at (1, 1).
void szene_zeichnen(TFensterflaeche& Form);
