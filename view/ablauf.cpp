#include "view/ablauf.h"

#include "view/projektion.h"
#include "view/szene.h"

TEingaben ablauf_starten(TFensterflaeche& Form)
{
    grafik_vorbereiten(Form);
    return starteingaben();
}

TEinstellung neu_berechnen(TFensterflaeche* Form, const TEingaben& eingaben)
{
    const TEinstellung einstellung = einstellung_berechnen(eingaben);
    if (Form != nullptr) szene_zeichnen(*Form, einstellung);
    return einstellung;
}
