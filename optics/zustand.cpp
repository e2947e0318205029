#include "optics/zustand.h"

double Pi_halbe = 1.5707963267948966;
double Brechzahl_1 = 1.0;
double Brechzahl_2 = 1.5;
double rel_Brechzahl = 1.5;
double Brechzahl_2_Vorgabe = 1.5;
std::int16_t Einfallswinkel_Vorgabe = 45;
double Einfallswinkel_Grad = 45.0;

double Pfeilspitze_Laenge = 0.3;
std::int16_t Spitzenlaenge_Teiler = 5;
std::int16_t Spitzenbreite_Teiler = 7;

double Einfallswinkel;
double sin_Brechungswinkel;
double Brechungswinkel;
double Brechungswinkel_Grad;
double r_senkrecht;
double r_parallel;
double t_senkrecht;
double t_parallel;
double R_senkrecht;
double R_parallel;
double Reflexionsgrad;
double Durchlaessigkeit;
double Summe_R_T;

std::int16_t Drehung_x;
std::int16_t Drehung_y;
std::int16_t Drehung_z;
double Groesse;
double Groesse_Basis;
double Verschiebung_x;
double Verschiebung_y;
double Verschiebung_z;
double Betrachterabstand;

double Block_halbe_Laenge;
double Block_Tiefe;
double Block_halbe_Breite;
double Ebene_halbe_Laenge;
double Ebene_Hoehe;
double Ebene_z;
double Strahllaenge;

std::string Text_Einfallswinkel;
std::string Text_Brechungswinkel;
std::string Text_Brechzahl;
std::string Text_R_senkrecht;
std::string Text_R_parallel;
std::string Text_Reflexionsgrad;
std::string Text_Durchlaessigkeit;
std::string Text_Summe;

void startwerte_setzen()
{
    Pi_halbe = Pi / 2;
    Einfallswinkel_Grad = static_cast<double>(Einfallswinkel_Vorgabe);
    Einfallswinkel = grad_in_bogen(Einfallswinkel_Grad);
}

void grundeinstellung()
{
    Brechzahl_2 = Brechzahl_2_Vorgabe;
    Einfallswinkel_Grad = static_cast<double>(Einfallswinkel_Vorgabe);
    Einfallswinkel = grad_in_bogen(Einfallswinkel_Grad);
    Groesse = Groesse_Basis;
    Betrachterabstand = 3000;
    Drehung_x = Drehung_x_Vorgabe;
    Drehung_y = Drehung_y_Vorgabe;
    Drehung_z = Drehung_z_Vorgabe;
    Verschiebung_x = Verschiebung_x_Vorgabe;
    Verschiebung_y = Verschiebung_y_Vorgabe;
    Verschiebung_z = 0;
    Block_halbe_Laenge = 8;
    Block_Tiefe = 3;
    Block_halbe_Breite = 4;
    Ebene_halbe_Laenge = 8;
    Ebene_Hoehe = 5;
    Ebene_z = 0;
    Strahllaenge = 8;
}
