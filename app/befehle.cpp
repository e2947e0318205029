// The handlers of the controls and menu entries, and the readout update that
// follows every change of angle or index.
#include "app/hauptform.h"

#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/hilfe.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "view/ablauf.h"
#include "view/ansichtsschritte.h"
#include "view/szene.h"

#include <string>
#include <utility>

namespace {

void beschriften(TPanel* panel, const std::string& inhalt)
{
    panel->setCaption(QString::fromStdString(inhalt));
    panel->Repaint();
}

} // namespace

void THauptform::anzeigen_beschriften(bool sofort_zeigen)
{
    const TAnzeigetexte& t = Einstellung.texte;
    const std::pair<TPanel*, std::string> anzeigen[] = {
        {Panel1, grad_beschriftung(t.Text_Einfallswinkel)},
        {Panel2, grad_beschriftung(t.Text_Brechungswinkel)},
        {Panel4, t.Text_R_senkrecht},
        {Panel5, t.Text_R_parallel},
        {Panel7, t.Text_Reflexionsgrad},
        {Panel8, t.Text_Durchlaessigkeit},
        {Panel9, t.Text_Summe},
    };
    for (const auto& [panel, inhalt] : anzeigen) {
        if (sofort_zeigen)
            beschriften(panel, inhalt);
        else
            panel->setCaption(QString::fromStdString(inhalt));
    }
}

void THauptform::neu_anzeigen(const TEingaben& eingaben)
{
    Einstellung = neu_berechnen(Hauptform, eingaben);
    anzeigen_beschriften(true);
}

void THauptform::ScrollBar1Change(QObject*)
{
    neu_anzeigen(eingaben_aus_positionen(ScrollBar1->Position(), ScrollBar2->Position()));
    bild_beschreiben();
}

void THauptform::ScrollBar2Change(QObject*)
{
    neu_anzeigen(eingaben_aus_positionen(ScrollBar1->Position(), ScrollBar2->Position()));
    beschriften(Panel3, Einstellung.texte.Text_Brechzahl);
    bild_beschreiben();
}

// The view buttons, one row each under the handler name the window's wiring
// connects it to: a click makes the button's one step of the view (limits in
// view/ansichtsschritte.h), then draws the picture alone again; the optics
// and the readouts stay as they are.
#define ANSICHTSKNOPF(Handler, Schritt)                                                                                \
    void THauptform::Handler(QObject*)                                                                                 \
    {                                                                                                                  \
        Schritt;                                                                                                       \
        szene_zeichnen(*Hauptform, Einstellung);                                                                       \
    }

ANSICHTSKNOPF(Button1Click, drehung_erhoehen(Drehung_x, Drehbereich_x))
ANSICHTSKNOPF(Button2Click, drehung_verringern(Drehung_x, Drehbereich_x))
ANSICHTSKNOPF(Button3Click, drehung_erhoehen(Drehung_y, Drehbereich_y))
ANSICHTSKNOPF(Button4Click, drehung_verringern(Drehung_y, Drehbereich_y))
ANSICHTSKNOPF(Button5Click, drehung_erhoehen(Drehung_z, Drehbereich_z))
ANSICHTSKNOPF(Button6Click, drehung_verringern(Drehung_z, Drehbereich_z))
ANSICHTSKNOPF(BitBtn9Click, verschieben(Verschiebung_y, +1))
ANSICHTSKNOPF(BitBtn10Click, verschieben(Verschiebung_x, -1))
ANSICHTSKNOPF(BitBtn11Click, verschieben(Verschiebung_x, +1))
ANSICHTSKNOPF(BitBtn12Click, verschieben(Verschiebung_y, -1))
ANSICHTSKNOPF(BitBtn1Click, groesse_erhoehen())
ANSICHTSKNOPF(BitBtn2Click, groesse_verringern())

#undef ANSICHTSKNOPF

void THauptform::Neu1Click(QObject*)
{
    grundeinstellung();
    // Each assignment runs the scrollbar's handler if the position changes.
    ScrollBar1->setPosition(winkel_startposition());
    ScrollBar2->setPosition(brechzahl_startposition());
    neu_anzeigen(starteingaben());
    beschriften(Panel3, Einstellung.texte.Text_Brechzahl);
    bild_beschreiben();
}

void THauptform::Beenden1Click(QObject*)
{
    hilfe_.HelpQuit();
    close();
}

void THauptform::an1Click(QObject*)
{
    Bild_menue->move(Bild_menue->x(), ClientHeight() - Bild_menue->height());
    Bild_menue->move(ClientWidth() - Bild_menue->width(), Bild_menue->y());
    Bild_menue->setVisible(true);
}

void THauptform::aus1Click(QObject*)
{
    Bild_menue->setVisible(false);
}

void THauptform::Anzeigen1Click(QObject*)
{
    Reflexionsvermoegen->setVisible(true);
}

void THauptform::aus2Click(QObject*)
{
    Reflexionsvermoegen->setVisible(false);
}

void THauptform::an2Click(QObject*)
{
    DurchlaessigkeitsPanel->setVisible(true);
}

void THauptform::aus3Click(QObject*)
{
    DurchlaessigkeitsPanel->setVisible(false);
}

void THauptform::TheorieHilfe1Click(QObject*)
{
    hilfe_.HelpJump("Inhalt");
}
