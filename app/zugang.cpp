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

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Range and steps of a scrollbar in the unit of its value.
QString reglerbeschreibung(const TRegler& regler, const QString& einheit, int stellen)
{
    auto zahl = [&](int position) { return text(zahl_formatieren(regler_wert(regler, position), 1, stellen)); };
    return QStringLiteral("%1 bis %2%5, in Schritten von %3, Bild auf und ab %4")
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
    zugang_benennen(MainMenu1, QStringLiteral("Men\u00FCleiste"));
    // The captions' blanks only lay out the menus; "an" alone says nothing.
    const std::pair<QAction*, const char*> eintraege[] = {
        {an1, "Bild-Men\u00FC an"},
        {aus1, "Bild-Men\u00FC aus"},
        {Anzeigen1, "Reflexionsverm\u00F6gen anzeigen"},
        {aus2, "Reflexionsverm\u00F6gen aus"},
        {an2, "Durchl\u00E4ssigkeit anzeigen"},
        {aus3, "Durchl\u00E4ssigkeit aus"},
        {TheorieHilfe1, "Theorie / Hilfe"},
        {Datei1->menuAction(), "Datei"},
        {Bildeinstellung1->menuAction(), "Bild-Men\u00FC"},
    };
    for (const auto& [eintrag, name] : eintraege) zugang_benennen(eintrag, QString::fromUtf8(name));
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
    ScrollBar1->setWertteiler(Winkelregler.Teiler);
    zugang_benennen(ScrollBar1, QStringLiteral("Einfallswinkel"),
                    reglerbeschreibung(Winkelregler, QStringLiteral(" \u00B0"), 1));
    ScrollBar2->setWertteiler(Brechzahlregler.Teiler);
    zugang_benennen(ScrollBar2, QStringLiteral("Relative Brechzahl"), reglerbeschreibung(Brechzahlregler, {}, 2));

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
    ansage_einrichten(*this);
}

void THauptform::bild_beschreiben()
{
    auto t = [](const std::string& s) { return QString::fromStdString(s); };
    const TOptik& o = Modell.einstellung().optik;
    QString weg;
    if (o.rel_Brechzahl == 1.0)
        weg = QStringLiteral("Sie geht ungebrochen hindurch.");
    else if (o.totalreflexion)
        weg = QStringLiteral("Sie wird total reflektiert.");
    else
        weg = QStringLiteral("Sie wird teilweise reflektiert und unter dem Brechungswinkel %1 gebrochen.")
                  .arg(Panel2->Caption());
    // The arrows' lengths as numbers: the amplitudes of the reflected and the
    // transmitted field, senkrecht and parallel to the plane of incidence.
    const QString amplituden =
        QStringLiteral("Feldamplituden: reflektiert r\u22A5 %1, r\u2225 %2; durchgelassen t\u22A5 %3, t\u2225 %4.")
            .arg(t(anteil_text(o.r_senkrecht)), t(anteil_text(o.r_parallel)), t(anteil_text(o.t_senkrecht)),
                 t(anteil_text(o.t_parallel)));
    zugang_bild_beschreiben(
        Zeichenflaeche,
        QStringLiteral("Eine ebene Lichtwelle trifft unter dem Einfallswinkel %1 auf die Grenzfl\u00E4che zu einem "
                       "Stoff der relativen Brechzahl %2. %3 Reflexionsgrad %4, Durchl\u00E4ssigkeit %5. %6 Zu sehen "
                       "sind die Strahlen, ihre Wellenfronten und die elektrischen Feldvektoren.")
            .arg(Panel1->Caption(), Panel3->Caption(), weg, t(Modell.einstellung().texte.Text_Reflexionsgrad),
                 t(Modell.einstellung().texte.Text_Durchlaessigkeit), amplituden));
}
