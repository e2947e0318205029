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

void groesse_erhoehen()
{
    Groesse = Groesse + Ansichtsschritt;
    if (Groesse >= Groesse_Basis + Vergroesserungen * Ansichtsschritt)
        Groesse = Groesse_Basis + Vergroesserungen * Ansichtsschritt;
}

void groesse_verringern()
{
    Groesse = Groesse - Ansichtsschritt;
    if (Groesse <= Groesse_Basis - Verkleinerungen * Ansichtsschritt)
        Groesse = Groesse_Basis - Verkleinerungen * Ansichtsschritt;
}
