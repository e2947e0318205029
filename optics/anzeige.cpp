#include "optics/anzeige.h"

#include "optics/zahlformat.h"
#include "optics/zustand.h"

#include <cmath>

int regler_position(const TRegler& regler, double wert)
{
    return static_cast<int>(std::lrint(wert * regler.Teiler));
}

int winkel_startposition()
{
    return regler_position(Winkelregler, Einfallswinkel_Vorgabe);
}

int brechzahl_startposition()
{
    return regler_position(Brechzahlregler, Brechzahl_2_Vorgabe);
}

void einfallswinkel_aus_position(int position)
{
    Einfallswinkel_Grad = position / static_cast<double>(Winkelregler.Teiler);
    // Multiplied first, as the position is, not through the degrees.
    Einfallswinkel = position * Pi / (180 * Winkelregler.Teiler);
}

void brechzahl_aus_position(int position)
{
    Brechzahl_2 = position / static_cast<double>(Brechzahlregler.Teiler);
}

void eingaben_setzen(int winkel_position, int brechzahl_position)
{
    einfallswinkel_aus_position(winkel_position);
    brechzahl_aus_position(brechzahl_position);
}

void anzeigetexte_bilden()
{
    Brechungswinkel_Grad = bogen_in_grad(Brechungswinkel);
    Text_Einfallswinkel = zahl_formatieren(Einfallswinkel_Grad, 2, 1);
    Text_Brechungswinkel = zahl_formatieren(Brechungswinkel_Grad, 2, 1);
    Text_R_senkrecht = zahl_formatieren(R_senkrecht, 1, 4);
    Text_R_parallel = zahl_formatieren(R_parallel, 1, 4);
    Text_Reflexionsgrad = zahl_formatieren(Reflexionsgrad, 1, 4);
    Text_Durchlaessigkeit = zahl_formatieren(Durchlaessigkeit, 1, 4);
    Text_Summe = zahl_formatieren(Summe_R_T, 1, 4);
}

void brechzahltext_bilden(double brechzahl)
{
    Text_Brechzahl = zahl_formatieren(brechzahl, 1, 2);
}

std::string grad_beschriftung(const std::string& zahl)
{
    return zahl + " \u00B0";
}
