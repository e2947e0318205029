#include "optics/anzeige.h"

#include "optics/zahlformat.h"

#include <cmath>

double regler_wert(const TRegler& regler, int position)
{
    return position / static_cast<double>(regler.Teiler);
}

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

double winkel_aus_position(int position)
{
    return position * Pi / (180 * Winkelregler.Teiler);
}

TEingaben eingaben_aus_positionen(int winkel_position, int brechzahl_position)
{
    return {regler_wert(Winkelregler, winkel_position), winkel_aus_position(winkel_position),
            regler_wert(Brechzahlregler, brechzahl_position)};
}

TEingaben starteingaben()
{
    return eingaben_aus_positionen(winkel_startposition(), brechzahl_startposition());
}

TAnzeigetexte anzeigetexte_bilden(const TEingaben& eingaben, const TOptik& optik)
{
    return {winkel_text(eingaben.Einfallswinkel_Grad),
            winkel_text(optik.Brechungswinkel_Grad),
            brechzahl_text(optik.rel_Brechzahl),
            anteil_text(optik.R_senkrecht),
            anteil_text(optik.R_parallel),
            anteil_text(optik.Reflexionsgrad),
            anteil_text(optik.Durchlaessigkeit),
            anteil_text(optik.Summe_R_T)};
}

TEinstellung einstellung_berechnen(const TEingaben& eingaben)
{
    const TOptik optik = optik_berechnen(eingaben.Einfallswinkel, eingaben.Brechzahl_2);
    return {eingaben, optik, anzeigetexte_bilden(eingaben, optik)};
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
