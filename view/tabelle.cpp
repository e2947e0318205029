#include "view/tabelle.h"

#include "optics/anzeige.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "view/ablauf.h"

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

// Everything a row's computation overwrites; the window that asks for a table
// goes on showing its own setting afterwards.
struct Optikzustand {
    double werte[16];
    std::string texte[8];

    static constexpr double* zahlen[16] = {
        &Brechzahl_2,         &rel_Brechzahl,   &Einfallswinkel_Grad,  &Einfallswinkel,
        &sin_Brechungswinkel, &Brechungswinkel, &Brechungswinkel_Grad, &r_senkrecht,
        &r_parallel,          &t_senkrecht,     &t_parallel,           &R_senkrecht,
        &R_parallel,          &Reflexionsgrad,  &Durchlaessigkeit,     &Summe_R_T};
    static constexpr std::string* textvariablen[8] = {&Text_Einfallswinkel,   &Text_Brechungswinkel,
                                                      &Text_Brechzahl,        &Text_R_senkrecht,
                                                      &Text_R_parallel,       &Text_Reflexionsgrad,
                                                      &Text_Durchlaessigkeit, &Text_Summe};

    Optikzustand()
    {
        for (int i = 0; i < 16; ++i) werte[i] = *zahlen[i];
        for (int i = 0; i < 8; ++i) texte[i] = *textvariablen[i];
    }
    ~Optikzustand()
    {
        for (int i = 0; i < 16; ++i) *zahlen[i] = werte[i];
        for (int i = 0; i < 8; ++i) *textvariablen[i] = texte[i];
    }
    Optikzustand(const Optikzustand&) = delete;
    Optikzustand& operator=(const Optikzustand&) = delete;
};

} // namespace

void tabelle_schreiben(const std::vector<int>& brechzahl_positionen, const std::vector<int>& winkel_positionen,
                       bool genau, const std::function<void(const std::string&)>& schreiben)
{
    const Optikzustand gesichert;
    std::string ausgabe =
        "einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,durchlaessigkeit,summe";
    if (genau) ausgabe += ",r_senkrecht,r_parallel,t_senkrecht,t_parallel";
    ausgabe += '\n';

    // Each setting as the scrollbars set it, so every row shows what the
    // window shows.
    std::string zeile;
    for (int b : brechzahl_positionen) {
        for (int w : winkel_positionen) {
            eingaben_setzen(w, b);
            neu_berechnen(nullptr);
            zeile.clear();
            if (genau) {
                for (double wert :
                     {Einfallswinkel_Grad, Brechungswinkel_Grad, rel_Brechzahl, R_senkrecht, R_parallel, Reflexionsgrad,
                      Durchlaessigkeit, Summe_R_T, r_senkrecht, r_parallel, t_senkrecht, t_parallel})
                    genau_anhaengen(zeile, wert);
            } else {
                brechzahltext_bilden(rel_Brechzahl);
                for (const std::string* text :
                     {&Text_Einfallswinkel, &Text_Brechungswinkel, &Text_Brechzahl, &Text_R_senkrecht, &Text_R_parallel,
                      &Text_Reflexionsgrad, &Text_Durchlaessigkeit, &Text_Summe})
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
