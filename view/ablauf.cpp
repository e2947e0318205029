#include "view/ablauf.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"
#include "view/projektion.h"
#include "view/szene.h"

void ablauf_starten(TFensterflaeche& Form)
{
    startwerte_setzen();
    grafik_vorbereiten(Form);
}

void neu_berechnen(TFensterflaeche* Form)
{
    koeffizienten_berechnen();
    // The picture comes before the readouts, so that while it is drawn they
    // still show the previous numbers.
    if (Form != nullptr) szene_zeichnen(*Form);
    anzeigetexte_bilden();
}
