#include "view/groesse.h"

#include "optics/zustand.h"

void groesse_erhoehen()
{
    Groesse = Groesse + 5;
    if (Groesse >= Groesse_Basis + 25) Groesse = Groesse_Basis + 25;
}

void groesse_verringern()
{
    Groesse = Groesse - 5;
    if (Groesse <= Groesse_Basis - 40) Groesse = Groesse_Basis - 40;
}
