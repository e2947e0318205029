// What a screen reader hears of the main window: every control named by what
// it does, every readout by its meaning and current value, every group panel
// by its title, and the picture by what it shows at the current setting.
#include "app/hauptform.h"

#include "app/zeichenflaeche.h"
#include "optics/zustand.h"
#include "toolkit/bitbtn.h"
#include "toolkit/button.h"
#include "toolkit/mainmenu.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zugang.h"

#include <string>
#include <utility>

void THauptform::zugangstexte_setzen()
{
    zugang_benennen(MainMenu1, QStringLiteral("Men\u00FCleiste"));
    zugang_rolle(Zeichenflaeche, QAccessible::Graphic);
    zugang_benennen(Zeichenflaeche, QStringLiteral("Bild der Lichtwelle an der Grenzfl\u00E4che"));

    Bild_menue->setBedeutung(QStringLiteral("Grafik"));
    zugang_benennen(Bild_menue, Bild_menue->Bedeutung(),
                    QStringLiteral("Das Bild drehen, schieben und in der Gr\u00F6\u00DFe \u00E4ndern"));
    const std::pair<QPushButton*, const char*> knoepfe[] = {
        {Button1, "Drehung um die x-Achse vergr\u00F6\u00DFern"},
        {Button2, "Drehung um die x-Achse verkleinern"},
        {Button3, "Drehung um die y-Achse vergr\u00F6\u00DFern"},
        {Button4, "Drehung um die y-Achse verkleinern"},
        {Button5, "Drehung um die z-Achse vergr\u00F6\u00DFern"},
        {Button6, "Drehung um die z-Achse verkleinern"},
        {BitBtn9, "Bild nach oben schieben"},
        {BitBtn10, "Bild nach links schieben"},
        {BitBtn11, "Bild nach rechts schieben"},
        {BitBtn12, "Bild nach unten schieben"},
        {BitBtn1, "Bild vergr\u00F6\u00DFern"},
        {BitBtn2, "Bild verkleinern"},
    };
    for (const auto& [knopf, name] : knoepfe) zugang_benennen(knopf, QString::fromUtf8(name));

    Winkel_Einstellfeld->setBedeutung(QStringLiteral("Winkel"));
    zugang_benennen(Winkel_Einstellfeld, Winkel_Einstellfeld->Bedeutung(),
                    QStringLiteral("Einfallswinkel und relative Brechzahl einstellen"));
    zugang_benennen(ScrollBar1, QStringLiteral("Einfallswinkel"));
    ScrollBar1->setWertanzeige(Panel1);
    zugang_benennen(ScrollBar2, QStringLiteral("Relative Brechzahl"));
    ScrollBar2->setWertanzeige(Panel3);

    Reflexionsvermoegen->setBedeutung(QStringLiteral("Reflexionsverm\u00F6gen"));
    DurchlaessigkeitsPanel->setBedeutung(QStringLiteral("Reflexionsgrad und Durchl\u00E4ssigkeit"));
    const std::pair<TPanel*, const char*> anzeigen[] = {
        {Panel1, "Einfallswinkel"},
        {Panel2, "Brechungswinkel"},
        {Panel3, "Relative Brechzahl"},
        {Panel4, "Reflexionsverm\u00F6gen senkrecht zur Einfallsebene"},
        {Panel5, "Reflexionsverm\u00F6gen parallel zur Einfallsebene"},
        {Panel7, "Reflexionsgrad"},
        {Panel8, "Durchl\u00E4ssigkeit"},
        {Panel9, "Summe aus Reflexionsgrad und Durchl\u00E4ssigkeit"},
    };
    for (const auto& [panel, bedeutung] : anzeigen) panel->setBedeutung(QString::fromUtf8(bedeutung));
}

void THauptform::bild_beschreiben()
{
    auto t = [](const std::string& s) { return QString::fromStdString(s); };
    QString weg;
    if (rel_Brechzahl == 1.0)
        weg = QStringLiteral("Sie geht ungebrochen hindurch.");
    else if (Brechungswinkel >= Pi_halbe)
        weg = QStringLiteral("Sie wird total reflektiert.");
    else
        weg = QStringLiteral("Sie wird teilweise reflektiert und unter dem Brechungswinkel %1 gebrochen.")
                  .arg(Panel2->Caption());
    Zeichenflaeche->setAccessibleDescription(
        QStringLiteral("Eine ebene Lichtwelle trifft unter dem Einfallswinkel %1 auf die Grenzfl\u00E4che zu einem "
                       "Stoff der relativen Brechzahl %2. %3 Reflexionsgrad %4, Durchl\u00E4ssigkeit %5. Zu sehen "
                       "sind die Strahlen, ihre Wellenfronten und die elektrischen Feldvektoren.")
            .arg(Panel1->Caption(), Panel3->Caption(), weg, t(Text_Reflexionsgrad), t(Text_Durchlaessigkeit)));
}
