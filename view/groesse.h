#pragma once

// One step of the size buttons: the scale up or down by 5 pixels per scene
// unit, within Groesse_Basis − 40 to Groesse_Basis + 25. The window's buttons
// and the picture export share them, so both reach the same scales.
void groesse_erhoehen();
void groesse_verringern();
