#include "view/ansichtsschritte.h"

#include "optics/zustand.h"

void drehung_erhoehen(std::int16_t& drehung, const TDrehbereich& bereich)
{
    drehung = static_cast<std::int16_t>(drehung + Ansichtsschritt);
    if (drehung >= bereich.Groesste) drehung = bereich.Groesste;
}

void drehung_verringern(std::int16_t& drehung, const TDrehbereich& bereich)
{
    drehung = static_cast<std::int16_t>(drehung - Ansichtsschritt);
    if (drehung <= bereich.Kleinste) drehung = bereich.Kleinste;
}

void verschieben(double& verschiebung, int richtung)
{
    verschiebung = verschiebung + richtung * Ansichtsschritt;
}

void groesse_erhoehen(TAnsicht& ansicht)
{
    double& Groesse = ansicht.Groesse;
    Groesse = Groesse + Ansichtsschritt;
    if (Groesse >= ansicht.Groesse_Basis + Vergroesserungen * Ansichtsschritt)
        Groesse = ansicht.Groesse_Basis + Vergroesserungen * Ansichtsschritt;
}

void groesse_verringern(TAnsicht& ansicht)
{
    double& Groesse = ansicht.Groesse;
    Groesse = Groesse - Ansichtsschritt;
    if (Groesse <= ansicht.Groesse_Basis - Verkleinerungen * Ansichtsschritt)
        Groesse = ansicht.Groesse_Basis - Verkleinerungen * Ansichtsschritt;
}
