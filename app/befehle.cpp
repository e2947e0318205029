// The handlers of the controls and menu entries, and the readout update that
// follows every change of angle or index.
#include "app/hauptform.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/hilfe.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "view/groesse.h"
#include "view/szene.h"

#include <cmath>
#include <cstdint>

namespace {

void beschriften(TPanel* panel, const std::string& inhalt)
{
    panel->setCaption(QString::fromStdString(inhalt));
    panel->Repaint();
}

// Rotations are 16-bit whole degrees.
void drehen(std::int16_t& drehung, int schritt)
{
    drehung = static_cast<std::int16_t>(drehung + schritt);
}

} // namespace

void THauptform::neu_anzeigen()
{
    koeffizienten_berechnen();
    szene_zeichnen(*Hauptform);
    anzeigetexte_bilden();
    beschriften(Panel1, grad_beschriftung(Text_Einfallswinkel));
    beschriften(Panel2, grad_beschriftung(Text_Brechungswinkel));
    beschriften(Panel4, Text_R_senkrecht);
    beschriften(Panel5, Text_R_parallel);
    beschriften(Panel7, Text_Reflexionsgrad);
    beschriften(Panel8, Text_Durchlaessigkeit);
    beschriften(Panel9, Text_Summe);
}

void THauptform::ScrollBar1Change(QObject*)
{
    einfallswinkel_aus_position(ScrollBar1->Position());
    neu_anzeigen();
}

void THauptform::ScrollBar2Change(QObject*)
{
    brechzahl_aus_position(ScrollBar2->Position());
    neu_anzeigen();
    Text_Brechzahl = zahl_formatieren(rel_Brechzahl, 1, 2);
    beschriften(Panel3, Text_Brechzahl);
}

void THauptform::Button1Click(QObject*)
{
    drehen(Drehung_x, 5);
    if (Drehung_x >= 35)
        Drehung_x = 35;
    szene_zeichnen(*Hauptform);
}

void THauptform::Button2Click(QObject*)
{
    drehen(Drehung_x, -5);
    if (Drehung_x <= 0)
        Drehung_x = 0;
    szene_zeichnen(*Hauptform);
}

void THauptform::Button3Click(QObject*)
{
    drehen(Drehung_y, 5);
    if (Drehung_y >= -40)
        Drehung_y = -40;
    szene_zeichnen(*Hauptform);
}

void THauptform::Button4Click(QObject*)
{
    drehen(Drehung_y, -5);
    if (Drehung_y <= -80)
        Drehung_y = -80;
    szene_zeichnen(*Hauptform);
}

void THauptform::Button5Click(QObject*)
{
    drehen(Drehung_z, 5);
    if (Drehung_z >= 0)
        Drehung_z = 0;
    szene_zeichnen(*Hauptform);
}

void THauptform::Button6Click(QObject*)
{
    drehen(Drehung_z, -5);
    if (Drehung_z <= -60)
        Drehung_z = -60;
    szene_zeichnen(*Hauptform);
}

void THauptform::BitBtn9Click(QObject*)
{
    Verschiebung_y = Verschiebung_y + 5;
    szene_zeichnen(*Hauptform);
}

void THauptform::BitBtn10Click(QObject*)
{
    Verschiebung_x = Verschiebung_x - 5;
    szene_zeichnen(*Hauptform);
}

void THauptform::BitBtn11Click(QObject*)
{
    Verschiebung_x = Verschiebung_x + 5;
    szene_zeichnen(*Hauptform);
}

void THauptform::BitBtn12Click(QObject*)
{
    Verschiebung_y = Verschiebung_y - 5;
    szene_zeichnen(*Hauptform);
}

void THauptform::BitBtn1Click(QObject*)
{
    groesse_erhoehen();
    szene_zeichnen(*Hauptform);
}

void THauptform::BitBtn2Click(QObject*)
{
    groesse_verringern();
    szene_zeichnen(*Hauptform);
}

void THauptform::Neu1Click(QObject*)
{
    grundeinstellung();
    Einfallswinkel = Pi * Einfallswinkel_Grad / 180;
    // Each assignment runs the scrollbar's handler if the position changes.
    ScrollBar1->setPosition(static_cast<int>(std::lrint(Einfallswinkel_Grad * 10)));
    ScrollBar2->setPosition(static_cast<int>(std::lrint(Brechzahl_2_Vorgabe * 100)));
    neu_anzeigen();
    Text_Brechzahl = zahl_formatieren(Brechzahl_2, 1, 2);
    beschriften(Panel3, Text_Brechzahl);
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
