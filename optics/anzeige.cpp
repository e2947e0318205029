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
    Einfallswinkel = winkel_aus_position(position);
}

double winkel_aus_position(int position)
{
    // Multiplied first, as the position is, not through the degrees.
    return position * Pi / (180 * Winkelregler.Teiler);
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
    Text_Einfallswinkel = winkel_text(Einfallswinkel_Grad);
    Text_Brechungswinkel = winkel_text(Brechungswinkel_Grad);
    Text_R_senkrecht = anteil_text(R_senkrecht);
    Text_R_parallel = anteil_text(R_parallel);
    Text_Reflexionsgrad = anteil_text(Reflexionsgrad);
    Text_Durchlaessigkeit = anteil_text(Durchlaessigkeit);
    Text_Summe = anteil_text(Summe_R_T);
}

void brechzahltext_bilden(double brechzahl)
{
    Text_Brechzahl = brechzahl_text(brechzahl);
}

std::string grad_beschriftung(const std::string& zahl)
{
    return zahl + " \u00B0";
}

std::string winkel_text(double grad)
{
    return zahl_formatieren(grad, 2, 1);
}

std::string anteil_text(double wert)
{
    return zahl_formatieren(wert, 1, 4);
}

std::string brechzahl_text(double brechzahl)
{
    return zahl_formatieren(brechzahl, 1, 2);
}
