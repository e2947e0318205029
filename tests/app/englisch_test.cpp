// LUMIRAX in English: every menu, window, caption and accessible text of the
// window program, the export's plots and help, and the book the help viewer
// opens, with no German word left (tests/deutsche_woerter.h).
#include "fenster_vorrichtung.h"
#include "help/seiten.h"

#include "tests/deutsche_woerter.h"

#include "app/kurvenfenster.h"
#include "app/polarisationsfenster.h"
#include "app/stoffefenster.h"
#include "tests/export/programmlauf.h"
#include "toolkit/hilfefenster.h"
#include "toolkit/scrollbar.h"
#include "toolkit/uebersetzung.h"
#include "toolkit/zugang.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

// The language is set before the main window is built and set back only after it is gone.
// pruefen() collects what it finds instead of failing at once, and each test asserts at its end
// that the list is empty, so one run names all the German texts it met.
class Englisch : public FensterVorrichtung {
protected:
    // The word list is derived from the translation file once for all tests of this class and
    // shared through the static pointer, which is valid only until TearDownTestSuite().
    static void SetUpTestSuite()
    {
        Deutsch = new QSet<QString>(deutsche_woerter(QStringLiteral(LUMIRAX_QUELLE "/translations/lumirax_en.ts")));
    }
    static void TearDownTestSuite()
    {
        delete Deutsch;
        Deutsch = nullptr;
    }

    void SetUp() override
    {
        // Must come before the base's SetUp, which builds the window: its texts are then made in
        // English from the start. If the ASSERT fails, googletest skips the test's body but still
        // calls TearDown(), which sets the language back.
        sprache_einrichten(QStringLiteral("en"));
        sprache_anwenden(*qApp);
        ASSERT_EQ(aktuelle_sprache(), QStringLiteral("en"));
        FensterVorrichtung::SetUp();
    }

    void TearDown() override
    {
        // The window goes first, so that it does not live through the change of language.
        form_.reset();
        // The other tests of this program see the German texts again.
        sprache_einrichten(QStringLiteral("de"));
    }

    // Remembers `text` (from `wo`) when it holds a German word.
    void pruefen(const QString& text, const QString& wo)
    {
        // Counts the texts that were not empty. The tests ask for a minimum, since a walk that met
        // no text at all would otherwise pass as free of German.
        gesehen_ += text.isEmpty() ? 0 : 1;
        // A text with two German words is listed twice, so the size of gefunden_ counts words
        // found, not texts.
        for (const QString& w : woerter(text))
            if (Deutsch->contains(w)) gefunden_ << wo + QStringLiteral(": ") + text;
    }

    // Goes down through all submenus. The path grows on the way, as in "menu > Entry", so a
    // finding can be traced to its place.
    void menue_pruefen(QMenu* menue, const QString& wo)
    {
        // Each language is named in itself there, for whoever cannot read the current one.
        if (menue == form_->Sprache1) return;
        pruefen(menue->title(), wo);
        for (QAction* a : menue->actions()) {
            // The entry that opens the language menu is passed over as well, not just the menu
            // behind it.
            if (a->menu() == form_->Sprache1) continue;
            pruefen(a->text(), wo);
            pruefen(a->toolTip(), wo);
            if (a->menu() != nullptr) menue_pruefen(a->menu(), wo + QStringLiteral(" > ") + a->text());
        }
    }

    // Every text of `fenster` and its children a user sees or a screen
    // reader is given.
    void fenster_pruefen(QWidget* fenster)
    {
        // findChildren() goes through all levels but leaves out the widget it is called on, which
        // is therefore added. Hidden widgets are included, so a panel need not be shown to be
        // checked.
        QList<QWidget*> alle = fenster->findChildren<QWidget*>();
        alle.prepend(fenster);
        for (QWidget* w : alle) {
            // Leaves out text browsers and the widgets directly inside them, such as the viewport.
            // Where a test cares about the page shown, it checks the plain text itself.
            if (qobject_cast<QTextBrowser*>(w) || qobject_cast<QTextBrowser*>(w->parentWidget())) continue;
            // A menu is a widget too, so the language menu turns up in this list; without this
            // line its title and accessible name would be checked here.
            if (w == form_->Sprache1) continue;
            // A widget without an object name is reported by its class.
            const QString wo = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                         : w->objectName();
            pruefen(w->windowTitle(), wo);
            pruefen(w->toolTip(), wo);
            // Qt may have no accessible interface for a widget, hence the test for null. The
            // interface belongs to Qt and is not deleted here.
            if (QAccessibleInterface* s = QAccessible::queryAccessibleInterface(w)) {
                pruefen(s->text(QAccessible::Name), wo + QStringLiteral(" (name)"));
                pruefen(s->text(QAccessible::Description), wo + QStringLiteral(" (description)"));
            }
            pruefen(zugang_bildbeschreibung(w), wo + QStringLiteral(" (picture)"));
            if (auto* l = qobject_cast<QLabel*>(w)) pruefen(l->text(), wo);
            if (auto* k = qobject_cast<QAbstractButton*>(w)) pruefen(k->text(), wo);
            if (auto* g = qobject_cast<QGroupBox*>(w)) pruefen(g->title(), wo);
            // All entries are read, not only the chosen one, since the others appear when the list
            // is opened.
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) pruefen(c->itemText(i), wo);
            if (auto* l = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < l->count(); ++i) pruefen(l->item(i)->text(), wo);
            // A submenu that is itself a child of the window is met here again after its parent
            // has gone through it, so gesehen_ counts visits, not different texts.
            if (auto* m = qobject_cast<QMenu*>(w)) menue_pruefen(m, wo);
        }
    }

    static QSet<QString>* Deutsch;
    // Fresh for each test, since googletest builds a new fixture object every time; only the word
    // list is shared.
    QStringList gefunden_;
    int gesehen_ = 0;
};

QSet<QString>* Englisch::Deutsch = nullptr;

// Guards the other tests: with an empty word list or an untranslated window their result would say
// nothing.
TEST_F(Englisch, TheGermanWordsAreKnownAndTheTranslationsLoaded)
{
    // The check below can fail: these are German words it looks for.
    for (const char* w : {"einfallswinkel", "durchlässigkeit", "schließen", "brechzahl", "stoffe"})
        EXPECT_TRUE(Deutsch->contains(QString::fromUtf8(w))) << w;
    // Words that are right in English as well must not be in the list, or good English texts would
    // be reported.
    for (const char* w : {"parallel", "reset", "ethanol", "extras"})
        EXPECT_FALSE(Deutsch->contains(QString::fromUtf8(w))) << w;
    EXPECT_EQ(form_->Label10->text(), QStringLiteral("ANGLES"));
    // One German word must give exactly one finding, which shows that pruefen() itself works.
    pruefen(QStringLiteral("Reflexionsgrad"), QStringLiteral("probe"));
    EXPECT_EQ(gefunden_.size(), 1);
}

TEST_F(Englisch, EveryMenuPanelAndAccessibleTextOfTheMainWindowIsEnglish)
{
    form_->an1->trigger();
    form_->Anzeigen1->trigger();
    // Total reflection and normal incidence say sentences of their own.
    for (const auto& [winkel, brechzahl] : {std::pair{451, 149}, std::pair{700, 66}, std::pair{0, 99}}) {
        // The pairs hold the angle in tenths of a degree and the index in hundredths: {700, 66} is
        // 70.0 degrees at 0.66. The sine of 70 degrees, 0.94, is above 0.66, so reflection is
        // total there.
        form_->ScrollBar2->setPosition(brechzahl);
        form_->ScrollBar1->setPosition(winkel);
        QCoreApplication::processEvents();
        menue_pruefen(form_->Datei1, QStringLiteral("menu"));
        for (QAction* a : form_->MainMenu1->actions()) {
            pruefen(a->text(), QStringLiteral("menu bar"));
            if (a->menu() != nullptr) menue_pruefen(a->menu(), a->text());
        }
        fenster_pruefen(form_.get());
    }
    // The count runs over all three settings together; it makes sure that the walk really met the
    // window's texts.
    EXPECT_GT(gesehen_, 100);
    EXPECT_TRUE(gefunden_.isEmpty()) << gefunden_.join(u'\n').toStdString();
}

// Each English caption of the panels fits its box (widened or narrowed), and
// no box runs past its panel or over another control.
TEST_F(Englisch, EveryCaptionFitsWhereTheGermanOneSits)
{
    for (TPanel* panel :
         {form_->Bild_menue, form_->Winkel_Einstellfeld, form_->Reflexionsvermoegen, form_->DurchlaessigkeitsPanel}) {
        // Direct children only, because positions are relative to the parent: the boxes can be
        // compared with each other only if all lie in the same panel.
        const QList<QWidget*> nachbarn = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
            // The text's width is a fraction while the label's is a whole number of pixels, so one
            // pixel is allowed for rounding.
            EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->width() + 1);
            EXPECT_LE(l->geometry().right(), panel->width() - panel->Rahmenbreite());
            for (QWidget* w : nachbarn) {
                // Labels are held only against other kinds of controls, not against each other.
                // Boxes that merely touch do not intersect: a label over columns 10 to 59 passes
                // beside a control that starts at 60.
                if (w != l && !qobject_cast<QLabel*>(w)) {
                    EXPECT_FALSE(w->geometry().intersects(l->geometry())) << w->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(Englisch, EveryExtrasWindowAndItsMessagesAreEnglish)
{
    form_->Kurven1->trigger();
    form_->Stoffe1->trigger();
    form_->Polarisation1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->Polarisationsfenster));
    // A material and both angles chosen, then the index changed elsewhere;
    // the lab with linear light, at total reflection and at normal incidence.
    TStoffefenster& stoffe = *form_->Stoffefenster;
    for (int zeile : {3, 9}) {
        stoffe.Liste->setCurrentRow(zeile);
        QCoreApplication::processEvents();
        // A disabled button is passed over, so a material may have both buttons pressed, one or
        // none before its texts are read.
        for (QPushButton* k : {stoffe.Brewster, stoffe.Grenzwinkel})
            if (k->isEnabled()) k->click();
        fenster_pruefen(&stoffe);
    }
    stoffe.Wellenlaenge->setCurrentIndex(0);
    fenster_pruefen(&stoffe);
    // Moves the main window's index bar to 1.20 while a material is chosen, so that the text for
    // an index that no longer comes from the list is read as well.
    form_->ScrollBar2->setPosition(120);
    fenster_pruefen(&stoffe);
    form_->Polarisationsfenster->Linear->click();
    for (const auto& [winkel, brechzahl] : {std::pair{451, 149}, std::pair{700, 66}, std::pair{0, 149}}) {
        form_->ScrollBar2->setPosition(brechzahl);
        form_->ScrollBar1->setPosition(winkel);
        QCoreApplication::processEvents();
        fenster_pruefen(form_->Kurvenfenster);
        fenster_pruefen(form_->Polarisationsfenster);
    }
    // The save dialogs' titles and a failed save's message.
    QStringList gemeldet;
    // Hands back a path in a folder that does not exist, so that the save goes on and fails. The
    // lambdas hold the local list by reference; TearDown() destroys the window without saving
    // again.
    form_->Dialoge.speichern_unter = [&gemeldet](const QString& titel, const QString&, const QString& filter,
                                                 const QString&, const std::function<void(const QString&)>& weiter) {
        gemeldet << titel << filter;
        weiter(QStringLiteral("/nonexistent/folder/lumirax.csv"));
    };
    form_->Dialoge.fehler_melden = [&gemeldet](const QString& titel, const QString& text) {
        gemeldet << titel << text;
    };
    form_->TabelleSpeichern1->trigger();
    form_->BildSpeichern1->trigger();
    // Two saves, each with the dialog's title and filter and then the message's title and text,
    // make 8 entries. Entry 3 is thus the text of the first failure. This is an ASSERT because the
    // next line reads that entry.
    ASSERT_EQ(gemeldet.size(), 8) << gemeldet.join(u'|').toStdString();
    EXPECT_TRUE(gemeldet[3].contains(QStringLiteral("the folder or the file does not exist")))
        << gemeldet[3].toStdString();
    for (const QString& text : gemeldet) pruefen(text, QStringLiteral("dialog"));
    EXPECT_GT(gesehen_, 200);
    EXPECT_TRUE(gefunden_.isEmpty()) << gefunden_.join(u'\n').toStdString();
}

TEST_F(Englisch, TheHelpViewersButtonsAndMessagesAreEnglish)
{
    // A fresh folder with no book in it, so that looking for the contents must fail and the viewer
    // has to show its own message.
    QTemporaryDir leer;
    THilfefenster hilfe({leer.path()});
    EXPECT_FALSE(hilfe.inhalt_zeigen("Hilfe0.hlp"));
    ASSERT_NE(hilfe.Fenster(), nullptr);
    fenster_pruefen(hilfe.Fenster());
    // Checked on its own, since fenster_pruefen() passes over text browsers.
    pruefen(hilfe.Seite()->toPlainText(), QStringLiteral("message"));
    EXPECT_TRUE(hilfe.Seite()->toPlainText().contains(QStringLiteral("was not found")))
        << hilfe.Seite()->toPlainText().toStdString();
    EXPECT_TRUE(gefunden_.isEmpty()) << gefunden_.join(u'\n').toStdString();
}

// In English the teachers' entry of Extras opens the English teachers' page,
// and its links to the sheets it answers stay in the English book.
TEST_F(Englisch, TheTeachersEntryOpensTheEnglishTeachersPage)
{
    // A main window of its own, over the real viewer.
    form_.reset();
    // The folders depend on the current language, which SetUp() has set to English; the viewer
    // built here therefore looks for the English book.
    THilfefenster viewer(hilfeverzeichnisse(QCoreApplication::applicationDirPath(), aktuelle_sprache()));
    const QString buch = viewer.ordner_finden("Hilfe0.hlp");
    ASSERT_TRUE(buch.endsWith(QStringLiteral("/help/en/Hilfe0"))) << buch.toStdString();
    // The order of declaration matters: the form is destroyed first, while the help and the viewer
    // it works with still exist.
    THilfe hilfe(viewer);
    const TFenstermasse masse = masse_648();
    THauptform form(hilfe, [masse](int) { return masse; });
    viewer.besitzer_setzen(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Lehrkraefte1->trigger();
    ASSERT_NE(viewer.Fenster(), nullptr);
    EXPECT_EQ(viewer.Fenster()->windowTitle(),
              QStringLiteral("LUMIRAX \u2013 For teachers: observations and solutions"));
    const QString seite = viewer.Seite()->source().toLocalFile();
    EXPECT_EQ(seite, QDir(buch).filePath(QString::fromLatin1(Lehrerseite.thema) + QStringLiteral(".html")));
    pruefen(viewer.Seite()->toPlainText(), QStringLiteral("teachers' page"));
    QFile datei(seite);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Captures the file name up to .html and drops what follows it: "sheet.html#part" gives
    // "sheet.html". A link that only jumps within the page has no file name before the # and is
    // not matched.
    static const QRegularExpression verweis(QStringLiteral("href=\"([^\"#]*\\.html)[^\"]*\""));
    int gefolgt = 0;
    for (const auto& v : verweis.globalMatch(QString::fromUtf8(datei.readAll()))) {
        // Goes back to the teachers' page before every link, so that each relative name is
        // resolved from the page it stands on and not from the last sheet opened.
        ASSERT_TRUE(viewer.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"" + std::string(Lehrerseite.thema) + "\")"));
        emit viewer.Seite()->anchorClicked(QUrl(v.captured(1)));
        // The folder of the page shown must still be that of the English book; a link into another
        // book would change it.
        EXPECT_EQ(QFileInfo(viewer.Seite()->source().toLocalFile()).absolutePath(), buch)
            << v.captured(1).toStdString();
        pruefen(viewer.Seite()->toPlainText(), v.captured(1));
        ++gefolgt;
    }
    // Without a minimum, a page in which the pattern finds no link would pass with the loop never
    // entered.
    EXPECT_GE(gefolgt, 3);
    EXPECT_TRUE(gefunden_.isEmpty()) << gefunden_.join(u'\n').toStdString();
}

// The export in English: the plots' titles, axes and legends (SVG text), the
// column names, and every help text.
TEST_F(Englisch, TheExportsPlotsTablesAndHelpAreEnglish)
{
    QTemporaryDir ordner;
    const std::string datei = ordner.filePath(QStringLiteral("k.svg")).toStdString();
    for (const std::vector<std::string>& art :
         std::vector<std::vector<std::string>>{{"--index", "0.67", "--angle", "30", "--inset"},
                                               {"--index", "1.33", "--amplitudes"},
                                               {"--index", "1.50", "--phases"},
                                               {"--index", "1.00", "--phases"}}) {
        // The language comes before the command and the options of each plot after it. All plots
        // go to the same file, so each is read before the next run writes over it.
        std::vector<std::string> argumente = {"--language", "en", "plot", "-o", datei};
        argumente.insert(argumente.end(), art.begin(), art.end());
        const Programmlauf lauf = export_starten(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        QFile svg(QString::fromStdString(datei));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        int texte = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                (xml.name() == QLatin1String("text") || xml.name() == QLatin1String("title"))) {
                // The text of nested elements is included; otherwise a label split into parts
                // would stop the reader with an error.
                pruefen(xml.readElementText(QXmlStreamReader::IncludeChildElements), QStringLiteral("plot"));
                ++texte;
            }
        // The reader also stops at malformed XML, so a damaged or nearly empty plot shows up here
        // as too few texts.
        EXPECT_GT(texte, 10);
    }
    for (const std::vector<std::string>& befehl :
         std::vector<std::vector<std::string>>{{"table", "--indices", "0.66"}, {"polarisation", "--index", "0.66"}}) {
        std::vector<std::string> argumente = {"--language", "en", "--angles", "60"};
        // Inserted behind "en", which gives "--language en table --indices 0.66 --angles 60":
        // first the language, then the command with its own options.
        argumente.insert(argumente.begin() + 2, befehl.begin(), befehl.end());
        const Programmlauf lauf = export_starten(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        // Only the first line, with the column names, is checked; the rows after it are left out.
        pruefen(QString::fromStdString(lauf.ausgabe.substr(0, lauf.ausgabe.find('\n'))),
                QString::fromStdString(befehl.front()));
    }
    for (const std::vector<std::string>& frage : std::vector<std::vector<std::string>>{
             {"--help"}, {"table", "--help"}, {"picture", "--help"}, {"plot", "--help"}, {"polarisation", "--help"}}) {
        std::vector<std::string> argumente = {"--language", "en"};
        argumente.insert(argumente.end(), frage.begin(), frage.end());
        const Programmlauf lauf = export_starten(argumente);
        // Not fatal, so the remaining help texts are still checked if one call fails.
        EXPECT_EQ(lauf.status, 0);
        pruefen(QString::fromStdString(lauf.ausgabe), QString::fromStdString(frage.front()));
    }
    EXPECT_TRUE(gefunden_.isEmpty()) << gefunden_.join(u'\n').toStdString();
}

} // namespace
