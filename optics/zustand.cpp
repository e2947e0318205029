#include "optics/zustand.h"

std::int16_t Drehung_x;
std::int16_t Drehung_y;
std::int16_t Drehung_z;
double Groesse;
double Groesse_Basis;
double Verschiebung_x;
double Verschiebung_y;
double Verschiebung_z;
double Betrachterabstand;

void grundeinstellung()
{
    Groesse = Groesse_Basis;
    Betrachterabstand = 3000;
    Drehung_x = Drehung_x_Vorgabe;
    Drehung_y = Drehung_y_Vorgabe;
    Drehung_z = Drehung_z_Vorgabe;
    Verschiebung_x = Verschiebung_x_Vorgabe;
    Verschiebung_y = Verschiebung_y_Vorgabe;
    Verschiebung_z = 0;
}
