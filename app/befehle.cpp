// The handlers of the controls and menu entries, and the readout update that
// follows every change of angle or index.
#include "app/hauptform.h"

#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/hilfe.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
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
    const TAnzeigetexte& t = Modell.einstellung().texte;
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

void THauptform::modell_zeigen()
{
    // Set from another window: the scrollbars follow, and their handlers
    // find the model already there.
    ScrollBar1->setPosition(Modell.winkel_position());
    ScrollBar2->setPosition(Modell.brechzahl_position());
    // The picture comes before the readouts, so that while it is drawn they
    // still show the previous numbers.
    szene_zeichnen(*this, Grafik, Modell.ansicht(), Modell.einstellung());
    // A new view alone leaves the readouts as they stand.
    const std::pair positionen{Modell.winkel_position(), Modell.brechzahl_position()};
    if (positionen == gezeigte_positionen_) return;
    gezeigte_positionen_ = positionen;
    anzeigen_beschriften(true);
    const QString brechzahl = QString::fromStdString(Modell.einstellung().texte.Text_Brechzahl);
    if (Panel3->Caption() != brechzahl) beschriften(Panel3, brechzahl.toStdString());
    bild_beschreiben();
}

// Each scrollbar sets its own input only: while the model's change moves
// both scrollbars, the other one still stands where it stood.
void THauptform::ScrollBar1Change(QObject*)
{
    Modell.winkel_setzen(ScrollBar1->Position());
}

void THauptform::ScrollBar2Change(QObject*)
{
    Modell.brechzahl_setzen(ScrollBar2->Position());
}

// The view buttons, one row each under the handler name the window's wiring
// connects it to: a click makes the button's one step of the model's view
// (limits in view/ansichtsschritte.h) and sets it; the model's change draws
// the picture alone again, the optics and the readouts stay as they are. A
// press at a limit changes nothing and draws nothing.
#define ANSICHTSKNOPF(Handler, Schritt)                                                                                \
    void THauptform::Handler(QObject*)                                                                                 \
    {                                                                                                                  \
        TAnsicht ansicht = Modell.ansicht();                                                                           \
        Schritt;                                                                                                       \
        Modell.ansicht_setzen(ansicht);                                                                                \
    }

ANSICHTSKNOPF(Button1Click, drehung_erhoehen(ansicht.Drehung_x, Drehbereich_x))
ANSICHTSKNOPF(Button2Click, drehung_verringern(ansicht.Drehung_x, Drehbereich_x))
ANSICHTSKNOPF(Button3Click, drehung_erhoehen(ansicht.Drehung_y, Drehbereich_y))
ANSICHTSKNOPF(Button4Click, drehung_verringern(ansicht.Drehung_y, Drehbereich_y))
ANSICHTSKNOPF(Button5Click, drehung_erhoehen(ansicht.Drehung_z, Drehbereich_z))
ANSICHTSKNOPF(Button6Click, drehung_verringern(ansicht.Drehung_z, Drehbereich_z))
ANSICHTSKNOPF(BitBtn9Click, verschieben(ansicht.Verschiebung_y, +1))
ANSICHTSKNOPF(BitBtn10Click, verschieben(ansicht.Verschiebung_x, -1))
ANSICHTSKNOPF(BitBtn11Click, verschieben(ansicht.Verschiebung_x, +1))
ANSICHTSKNOPF(BitBtn12Click, verschieben(ansicht.Verschiebung_y, -1))
ANSICHTSKNOPF(BitBtn1Click, groesse_erhoehen(ansicht))
ANSICHTSKNOPF(BitBtn2Click, groesse_verringern(ansicht))

#undef ANSICHTSKNOPF

void THauptform::Neu1Click(QObject*)
{
    // Reset shows everything again, the readouts too, even where nothing
    // moved.
    gezeigte_positionen_.reset();
    if (!Modell.zuruecksetzen()) modell_zeigen();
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
