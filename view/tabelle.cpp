#include "view/tabelle.h"

#include "toolkit/uebersetzung.h"

#include "optics/anzeige.h"
#include "optics/zahlformat.h"

namespace {

void genau_anhaengen(std::string& zeile, double wert)
{
    zeile.push_back(',');
    zeile += gleitkomma_text(wert, std::chars_format::general, 17);
}

void text_anhaengen(std::string& zeile, const std::string& text)
{
    zeile.push_back(',');
    zeile += text;
}

} // namespace

void tabelle_schreiben(const std::vector<int>& brechzahl_positionen, const std::vector<int>& winkel_positionen,
                       bool genau, const std::function<void(const std::string&)>& schreiben)
{
    // The column names in the program's language; German ones stay as scripts
    // have read them.
    std::string ausgabe = uebersetzt("Tabelle",
                                     QT_TRANSLATE_NOOP("Tabelle",
                                                       "einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,"
                                                       "R_parallel,reflexionsgrad,durchlaessigkeit,summe"))
                              .toStdString();
    if (genau)
        ausgabe += uebersetzt("Tabelle", QT_TRANSLATE_NOOP("Tabelle", ",r_senkrecht,r_parallel,t_senkrecht,t_parallel"))
                       .toStdString();
    ausgabe += '\n';

    // Each setting as the scrollbars set it, so every row shows what the
    // window shows.
    std::string zeile;
    for (int b : brechzahl_positionen) {
        for (int w : winkel_positionen) {
            const TEinstellung e = einstellung_berechnen(eingaben_aus_positionen(w, b));
            const TOptik& o = e.optik;
            const TAnzeigetexte& t = e.texte;
            zeile.clear();
            if (genau) {
                for (double wert : {e.eingaben.Einfallswinkel_Grad, o.Brechungswinkel_Grad, o.rel_Brechzahl,
                                    o.R_senkrecht, o.R_parallel, o.Reflexionsgrad, o.Durchlaessigkeit, o.Summe_R_T,
                                    o.r_senkrecht, o.r_parallel, o.t_senkrecht, o.t_parallel})
                    genau_anhaengen(zeile, wert);
            } else {
                for (const std::string* text :
                     {&t.Text_Einfallswinkel, &t.Text_Brechungswinkel, &t.Text_Brechzahl, &t.Text_R_senkrecht,
                      &t.Text_R_parallel, &t.Text_Reflexionsgrad, &t.Text_Durchlaessigkeit, &t.Text_Summe})
                    text_anhaengen(zeile, *text);
            }
            ausgabe.append(zeile, 1, std::string::npos);
            ausgabe += '\n';
            if (ausgabe.size() > (1u << 20)) {
                schreiben(ausgabe);
                ausgabe.clear();
            }
        }
    }
    schreiben(ausgabe);
}
