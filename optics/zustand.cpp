#include "optics/zustand.h"

void grundeinstellung(TAnsicht& ansicht)
{
    ansicht.Groesse = ansicht.Groesse_Basis;
    ansicht.Betrachterabstand = 3000;
    ansicht.Drehung_x = Drehung_x_Vorgabe;
    ansicht.Drehung_y = Drehung_y_Vorgabe;
    ansicht.Drehung_z = Drehung_z_Vorgabe;
    ansicht.Verschiebung_x = Verschiebung_x_Vorgabe;
    ansicht.Verschiebung_y = Verschiebung_y_Vorgabe;
    ansicht.Verschiebung_z = 0;
}
