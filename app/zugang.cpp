// What a screen reader hears of the main window: every control named by what
// it does, every readout by its meaning and current value, every group panel
// by its title, and the picture by what it shows at the current setting.
#include "app/hauptform.h"

#include "app/zeichenflaeche.h"
#include "optics/anzeige.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/bitbtn.h"
#include "toolkit/button.h"
#include "toolkit/mainmenu.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zeichenkette.h"
#include "toolkit/zugang.h"

#include <QApplication>

#include <QScopeGuard>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// Range and steps of a scrollbar in the unit of its value.
QString reglerbeschreibung(const TRegler& regler, const QString& einheit, int stellen)
{
    auto zahl = [&](int position) { return text(zahl_formatieren(regler_wert(regler, position), 1, stellen)); };
    return THauptform::tr("%1 bis %2%5, in Schritten von %3, Bild auf und ab %4")
        .arg(zahl(regler.Min), zahl(regler.Max), zahl(regler.SmallChange), zahl(regler.LargeChange), einheit);
}

// Once a change of either input settled, the main window's readouts that it
// changed reach the screen reader, without the focus leaving the scrollbar.
void ansage_einrichten(THauptform& f)
{
    auto* ansage = new TAnsage(&f);
    // The readouts whose caption changed since the last announcement.
    auto geaendert = std::make_shared<std::set<TPanel*>>();
    const std::array<TPanel*, 8> folge = {f.Panel1, f.Panel2, f.Panel3, f.Panel4,
                                          f.Panel5, f.Panel7, f.Panel8, f.Panel9};
    auto bisher = std::make_shared<std::map<TPanel*, QString>>();
    for (TPanel* p : folge)
        QObject::connect(p, &TPanel::CaptionGeaendert, ansage, [geaendert, bisher, p](const QString& neu) {
            // The first caption, written as the window is made, is no change.
            if (!(*bisher)[p].isEmpty()) geaendert->insert(p);
            (*bisher)[p] = neu;
        });
    auto ansagen = [ansage, geaendert, folge, &f](TPanel* eigene) {
        ansage->nach_ruhe([geaendert, folge, eigene, &f] {
            const auto schluss = qScopeGuard([geaendert] { geaendert->clear(); });
            // Only while the main window is in use: an Extras window that
            // moved the scrollbar says what it set itself.
            const QWidget* aktiv = QApplication::activeWindow();
            if (aktiv && aktiv != &f) return QString();
            // The control's own readout first: should it cut its value's echo
            // short, nothing is lost.
            QStringList teile{eigene->accessibleName()};
            for (TPanel* p : folge)
                if (p != eigene && geaendert->count(p) && p->isVisibleTo(&f)) teile << p->accessibleName();
            return teile.join(QStringLiteral(", "));
        });
    };
    QObject::connect(f.ScrollBar1, &QScrollBar::valueChanged, ansage, [ansagen, &f] { ansagen(f.Panel1); });
    QObject::connect(f.ScrollBar2, &QScrollBar::valueChanged, ansage, [ansagen, &f] { ansagen(f.Panel3); });
}

} // namespace

void THauptform::zugangstexte_setzen()
{
    zugang_benennen(MainMenu1, tr("Menüleiste"));
    // The captions' blanks only lay out the menus; "an" alone says nothing.
    const std::pair<QAction*, const char*> eintraege[] = {
        {an1, QT_TR_NOOP("Bild-Menü an")},
        {aus1, QT_TR_NOOP("Bild-Menü aus")},
        {Anzeigen1, QT_TR_NOOP("Reflexionsvermögen anzeigen")},
        {aus2, QT_TR_NOOP("Reflexionsvermögen aus")},
        {an2, QT_TR_NOOP("Durchlässigkeit anzeigen")},
        {aus3, QT_TR_NOOP("Durchlässigkeit aus")},
        {TheorieHilfe1, QT_TR_NOOP("Theorie / Hilfe")},
        {Datei1->menuAction(), QT_TR_NOOP("Datei")},
        {Bildeinstellung1->menuAction(), QT_TR_NOOP("Bild-Menü")},
    };
    for (const auto& [eintrag, name] : eintraege) zugang_benennen(eintrag, tr(name));
    zugang_rolle(Zeichenflaeche, QAccessible::Graphic);
    zugang_benennen(Zeichenflaeche, tr("Bild der Lichtwelle an der Grenzfläche"));

    Bild_menue->setBedeutung(tr("Grafik"));
    zugang_benennen(Bild_menue, Bild_menue->Bedeutung(), tr("Das Bild drehen, schieben und in der Größe ändern"));
    const std::pair<QPushButton*, const char*> knoepfe[] = {
        {Button1, QT_TR_NOOP("Drehung um die x-Achse vergrößern")},
        {Button2, QT_TR_NOOP("Drehung um die x-Achse verkleinern")},
        {Button3, QT_TR_NOOP("Drehung um die y-Achse vergrößern")},
        {Button4, QT_TR_NOOP("Drehung um die y-Achse verkleinern")},
        {Button5, QT_TR_NOOP("Drehung um die z-Achse vergrößern")},
        {Button6, QT_TR_NOOP("Drehung um die z-Achse verkleinern")},
        {BitBtn9, QT_TR_NOOP("Bild nach oben schieben")},
        {BitBtn10, QT_TR_NOOP("Bild nach links schieben")},
        {BitBtn11, QT_TR_NOOP("Bild nach rechts schieben")},
        {BitBtn12, QT_TR_NOOP("Bild nach unten schieben")},
        {BitBtn1, QT_TR_NOOP("Bild vergrößern")},
        {BitBtn2, QT_TR_NOOP("Bild verkleinern")},
    };
    for (const auto& [knopf, name] : knoepfe) zugang_benennen(knopf, tr(name));

    Winkel_Einstellfeld->setBedeutung(tr("Winkel"));
    zugang_benennen(Winkel_Einstellfeld, Winkel_Einstellfeld->Bedeutung(),
                    tr("Einfallswinkel und relative Brechzahl einstellen"));
    ScrollBar1->setWertteiler(Winkelregler.Teiler);
    zugang_benennen(ScrollBar1, tr("Einfallswinkel"), reglerbeschreibung(Winkelregler, QStringLiteral(" \u00B0"), 1));
    ScrollBar2->setWertteiler(Brechzahlregler.Teiler);
    zugang_benennen(ScrollBar2, tr("Relative Brechzahl"), reglerbeschreibung(Brechzahlregler, {}, 2));

    Reflexionsvermoegen->setBedeutung(tr("Reflexionsvermögen"));
    DurchlaessigkeitsPanel->setBedeutung(tr("Reflexionsgrad und Durchlässigkeit"));
    const std::pair<TPanel*, const char*> anzeigen[] = {
        {Panel1, QT_TR_NOOP("Einfallswinkel")},
        {Panel2, QT_TR_NOOP("Brechungswinkel")},
        {Panel3, QT_TR_NOOP("Relative Brechzahl")},
        {Panel4, QT_TR_NOOP("Reflexionsvermögen senkrecht zur Einfallsebene")},
        {Panel5, QT_TR_NOOP("Reflexionsvermögen parallel zur Einfallsebene")},
        {Panel7, QT_TR_NOOP("Reflexionsgrad")},
        {Panel8, QT_TR_NOOP("Durchlässigkeit")},
        {Panel9, QT_TR_NOOP("Summe aus Reflexionsgrad und Durchlässigkeit")},
    };
    for (const auto& [panel, bedeutung] : anzeigen) panel->setBedeutung(tr(bedeutung));
    ansage_einrichten(*this);
}

void THauptform::bild_beschreiben()
{
    const TOptik& o = Modell.einstellung().optik;
    QString weg;
    if (o.rel_Brechzahl == 1.0)
        weg = tr("Sie geht ungebrochen hindurch.");
    else if (o.totalreflexion)
        weg = tr("Sie wird total reflektiert.");
    else
        weg = tr("Sie wird teilweise reflektiert und unter dem Brechungswinkel %1 gebrochen.").arg(Panel2->Caption());
    // The arrows' lengths as numbers: the amplitudes of the reflected and the
    // transmitted field, senkrecht and parallel to the plane of incidence.
    const QString amplituden = tr("Feldamplituden: reflektiert r⊥ %1, r∥ %2; durchgelassen t⊥ %3, t∥ %4.")
                                   .arg(text(anteil_text(o.r_senkrecht)), text(anteil_text(o.r_parallel)),
                                        text(anteil_text(o.t_senkrecht)), text(anteil_text(o.t_parallel)));
    zugang_bild_beschreiben(
        Zeichenflaeche,
        tr("Eine ebene Lichtwelle trifft unter dem Einfallswinkel %1 auf die Grenzfläche zu einem "
           "Stoff der relativen Brechzahl %2. %3 Reflexionsgrad %4, Durchlässigkeit %5. %6 Zu sehen "
           "sind die Strahlen, ihre Wellenfronten und die elektrischen Feldvektoren.")
            .arg(Panel1->Caption(), Panel3->Caption(), weg, text(Modell.einstellung().texte.Text_Reflexionsgrad),
                 text(Modell.einstellung().texte.Text_Durchlaessigkeit), amplituden));
}
