// The Extras menu: additions beside the window's own commands. The picture and
// the table leave the window exactly as the export commands write them.
#include "app/hauptform.h"

#include "app/kurvenfenster.h"
#include "app/polarisationsfenster.h"
#include "app/stoffefenster.h"
#include "help/seiten.h"

#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/anwendung.h"
#include "toolkit/bilddatei.h"
#include "toolkit/browser.h"
#include "toolkit/dateiausgabe.h"
#include "toolkit/grafik.h"
#include "toolkit/hilfe.h"
#include "toolkit/scrollbar.h"
#include "toolkit/uebersetzung.h"
#include "toolkit/zugang.h"
#include "view/projektion.h"
#include "view/szene.h"
#include "view/tabelle.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>

#include <functional>
#include <string>
#include <vector>

namespace {

// Where the dialog opens: the user's pictures or documents folder, else the
// home folder; not the working folder the program was started from.
QString startordner(const QString& endung)
{
    const QString ordner = QStandardPaths::writableLocation(
        endung == QLatin1String("png") ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QDir::homePath();
}

[[maybe_unused]] void datei_waehlen(QWidget* eltern, const QString& titel, const QString& vorschlag,
                                    const QString& filter, const QString& endung,
                                    const std::function<void(const QString&)>& weiter)
{
    auto* dialog = new QFileDialog(eltern, titel, startordner(endung), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(endung);
    dialog->selectFile(vorschlag);
    QObject::connect(dialog, &QDialog::finished, eltern, [dialog, weiter](int ergebnis) {
        if (ergebnis == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            weiter(dialog->selectedFiles().first());
    });
    dialog_zeigen(dialog);
}

} // namespace

void THauptform::extras_erzeugen()
{
    Extras1 = MainMenu1->addMenu(tr("E&xtras"));
    Extras1->setObjectName(QStringLiteral("Extras1"));
    Extras1->menuAction()->setObjectName(QStringLiteral("Extras1"));

    auto eintrag = [this](const char* name, const QString& titel, void (THauptform::*handler)(QObject*)) {
        QAction* a = Extras1->addAction(titel);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        return a;
    };
    Kurven1 = eintrag("Kurven1", tr("&Kurven R(α), T(α)"), &THauptform::Kurven1Click);
    Stoffe1 = eintrag("Stoffe1", tr("&Stoffe …"), &THauptform::Stoffe1Click);
    N3 = Extras1->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    BildSpeichern1 = eintrag("BildSpeichern1", tr("&Bild speichern …"), &THauptform::BildSpeichern1Click);
    BildKopieren1 = eintrag("BildKopieren1", tr("Bild k&opieren"), &THauptform::BildKopieren1Click);
    TabelleSpeichern1 = eintrag("TabelleSpeichern1", tr("&Tabelle speichern …"), &THauptform::TabelleSpeichern1Click);
    N4 = Extras1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    Polarisation1 = eintrag("Polarisation1", tr("&Polarisation …"), &THauptform::Polarisation1Click);
    // The observations and solutions: only here, not one click from a
    // worksheet, so that students meet their own predictions first.
    Lehrkraefte1 = eintrag("Lehrkraefte1", tr("&Für Lehrkräfte …"), &THauptform::Lehrkraefte1Click);
    N5 = Extras1->addSeparator();
    N5->setObjectName(QStringLiteral("N5"));
    sprachmenue_erzeugen();

    Dialoge.speichern_unter = [this](const QString& titel, const QString& vorschlag, const QString& filter,
                                     const QString& endung, const std::function<void(const QString&)>& weiter) {
        if constexpr (Im_Browser)
            browser_speichern(vorschlag, weiter);
        else
            datei_waehlen(this, titel, vorschlag, filter, endung, weiter);
    };
    Dialoge.fehler_melden = [this](const QString& titel, const QString& text) {
        meldung_zeigen(this, QMessageBox::Warning, titel, text);
    };
    Dialoge.hinweisen = [this](const QString& titel, const QString& text) {
        meldung_zeigen(this, QMessageBox::Information, titel, text);
    };
}

// Each language's name in itself, so that whoever cannot read the current one
// finds their own; the choice holds from the next start, since every window
// built its texts when it was made.
void THauptform::sprachmenue_erzeugen()
{
    Sprache1 = Extras1->addMenu(QStringLiteral("Sprache / &Language"));
    Sprache1->setObjectName(QStringLiteral("Sprache1"));
    Sprache1->menuAction()->setObjectName(QStringLiteral("Sprache1"));
    zugang_benennen(Sprache1, QStringLiteral("Sprache / Language"));
    auto* gruppe = new QActionGroup(Sprache1);
    struct TSprachwahl {
        const char* name;
        const char* sprache;
        QString titel;
        QString hinweis;
    };
    const TSprachwahl wahl[] = {
        {"Deutsch1", "de", QStringLiteral("&Deutsch"),
         QStringLiteral("LUMIRAX spricht ab dem n\u00E4chsten Start Deutsch.")},
        {"Englisch1", "en", QStringLiteral("&English"), QStringLiteral("LUMIRAX speaks English from its next start.")},
    };
    const QString gewaehlt = gespeicherte_sprache().value_or(aktuelle_sprache());
    for (const TSprachwahl& w : wahl) {
        QAction* a = Sprache1->addAction(w.titel);
        a->setObjectName(QLatin1String(w.name));
        a->setCheckable(true);
        a->setChecked(gewaehlt == QLatin1String(w.sprache));
        gruppe->addAction(a);
        const QString sprache = QLatin1String(w.sprache);
        const QString hinweis = w.hinweis;
        connect(a, &QAction::triggered, this, [this, sprache, hinweis] {
            sprache_speichern(sprache);
            Dialoge.hinweisen(QStringLiteral("Sprache / Language"), hinweis);
        });
    }
}

namespace {

void zeigen(QWidget* fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace

void THauptform::Kurven1Click(QObject*)
{
    if (Kurvenfenster == nullptr) Kurvenfenster = new TKurvenfenster(this, Modell, Skalierung);
    zeigen(Kurvenfenster);
}

void THauptform::Stoffe1Click(QObject*)
{
    if (Stoffefenster == nullptr) Stoffefenster = new TStoffefenster(this, Modell, Skalierung);
    zeigen(Stoffefenster);
}

void THauptform::Polarisation1Click(QObject*)
{
    if (Polarisationsfenster == nullptr) Polarisationsfenster = new TPolarisationsfenster(this, Modell, Skalierung);
    zeigen(Polarisationsfenster);
}

void THauptform::Lehrkraefte1Click(QObject*)
{
    hilfe_.HelpJump(Lehrerseite.thema);
}

void THauptform::BildSpeichern1Click(QObject*)
{
    const QString titel = tr("Bild speichern");
    Dialoge.speichern_unter(titel, QStringLiteral("lumirax.png"), tr("PNG-Bilder (*.png)"), QStringLiteral("png"),
                            [this, titel](const QString& datei) { bild_speichern(titel, datei); });
}

void THauptform::bild_speichern(const QString& titel, const QString& datei)
{
    QString fehler;
    // As the export refuses it: PNG bytes under another format's name.
    if (!png_name(QFile::encodeName(datei))) {
        Dialoge.fehler_melden(titel, tr("Das Bild konnte nicht gespeichert werden:\n%1\n"
                                        "Das Bild wird als PNG gespeichert; sein Name endet auf „.png“.")
                                         .arg(QFileInfo(datei).absoluteFilePath()));
        return;
    }
    // Drawn anew from the model's setting, as every paint draws it: the file
    // holds what the window shows.
    szene_zeichnen(*this, Grafik, Modell.ansicht(), Modell.einstellung());
    if (!png_speichern(Grafik.Bildpuffer->Bild(), datei, fehler))
        Dialoge.fehler_melden(titel, tr("Das Bild konnte nicht gespeichert werden:\n%1\n%2")
                                         .arg(QFileInfo(datei).absoluteFilePath(), fehler));
}

void THauptform::BildKopieren1Click(QObject*)
{
    szene_zeichnen(*this, Grafik, Modell.ansicht(), Modell.einstellung());
    QGuiApplication::clipboard()->setImage(Grafik.Bildpuffer->Bild());
    if (!browser_zwischenablage_offen())
        Dialoge.fehler_melden(tr("Bild kopieren"), tr("Der Browser gibt seine Zwischenablage nur Seiten über https "
                                                      "oder von diesem Rechner; das Bild bleibt in LUMIRAX."));
}

void THauptform::TabelleSpeichern1Click(QObject*)
{
    const QString titel = tr("Tabelle speichern");
    const QString vorschlag =
        QStringLiteral("lumirax-%1.csv").arg(QString::fromStdString(Modell.einstellung().texte.Text_Brechzahl));
    Dialoge.speichern_unter(titel, vorschlag, tr("CSV-Tabellen (*.csv)"), QStringLiteral("csv"),
                            [this, titel](const QString& datei) { tabelle_speichern(titel, datei); });
}

void THauptform::tabelle_speichern(const QString& titel, const QString& datei)
{
    std::vector<int> winkel;
    for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) winkel.push_back(w);
    QString fehler;
    // A failed write is kept by the writer and told after the last row.
    const auto schreiben = [&](QIODevice& ziel) {
        tabelle_schreiben({ScrollBar2->Position()}, winkel, false, [&ziel](const std::string& teil) {
            ziel.write(teil.data(), static_cast<qint64>(teil.size()));
        });
        return true;
    };
    const bool gut = ausgabe_schreiben(datei, schreiben, fehler);
    if (!gut)
        Dialoge.fehler_melden(titel, tr("Die Tabelle konnte nicht gespeichert werden:\n%1\n%2")
                                         .arg(QFileInfo(datei).absoluteFilePath(), fehler));
}
