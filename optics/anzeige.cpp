#include "optics/anzeige.h"

#include "optics/zahlformat.h"
#include "optics/zustand.h"

void einfallswinkel_aus_position(int position)
{
    Einfallswinkel_Grad = position / 10.0;
    Einfallswinkel = position * Pi / 1800;
}

void brechzahl_aus_position(int position)
{
    Brechzahl_2 = position / 100.0;
}

void anzeigetexte_bilden()
{
    Brechungswinkel_Grad = Brechungswinkel / Pi * 180;
    Text_Einfallswinkel = zahl_formatieren(Einfallswinkel_Grad, 2, 1);
    Text_Brechungswinkel = zahl_formatieren(Brechungswinkel_Grad, 2, 1);
    Text_R_senkrecht = zahl_formatieren(R_senkrecht, 1, 4);
    Text_R_parallel = zahl_formatieren(R_parallel, 1, 4);
    Text_Reflexionsgrad = zahl_formatieren(Reflexionsgrad, 1, 4);
    Text_Durchlaessigkeit = zahl_formatieren(Durchlaessigkeit, 1, 4);
    Text_Summe = zahl_formatieren(Summe_R_T, 1, 4);
}

std::string grad_beschriftung(const std::string& zahl)
{
    return zahl + " \u00B0";
}
