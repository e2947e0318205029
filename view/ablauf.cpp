#include "view/ablauf.h"

#include "view/szene.h"

TEingaben ablauf_starten(TFensterflaeche& Form, TAblauf& ablauf)
{
    grafik_vorbereiten(Form, ablauf.grafik, ablauf.ansicht);
    return starteingaben();
}

TEinstellung neu_berechnen(TFensterflaeche* Form, const TAblauf& ablauf, const TEingaben& eingaben)
{
    const TEinstellung einstellung = einstellung_berechnen(eingaben);
    if (Form != nullptr) szene_zeichnen(*Form, ablauf.grafik, ablauf.ansicht, einstellung);
    return einstellung;
}
