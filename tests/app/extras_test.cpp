// The Extras menu: its place beside the specified menu, and the picture and
// table it saves or copies, compared with what the export commands write.
#include "fenster_vorrichtung.h"

#include "tests/export/programmlauf.h"
#include "toolkit/bitbtn.h"
#include "toolkit/grafik.h"
#include "toolkit/scrollbar.h"
#include "toolkit/uebersetzung.h"
#include "view/projektion.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

QImage rgb32(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_RGB32);
}

QByteArray inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Extras : public FensterVorrichtung {
protected:
    void SetUp() override
    {
        FensterVorrichtung::SetUp();
        ASSERT_TRUE(ordner_.isValid());
        form_->Dialoge.speichern_unter = [this](const QString& titel, const QString& vorschlag, const QString&,
                                                const QString&, const std::function<void(const QString&)>& weiter) {
            gefragt_.push_back(titel + " | " + vorschlag);
            if (!ziel_.isEmpty()) weiter(ziel_);
        };
        form_->Dialoge.fehler_melden = [this](const QString& titel, const QString& text) {
            gemeldet_.push_back(titel + " | " + text);
        };
    }

    QString pfad(const char* name) const { return ordner_.filePath(QLatin1String(name)); }

    QTemporaryDir ordner_;
    QString ziel_;
    QStringList gefragt_;
    QStringList gemeldet_;
};

TEST_F(Extras, MenuFollowsTheSpecifiedOnesWhichKeepTheirCaptionsAndOrder)
{
    QStringList leiste;
    for (QAction* a : form_->MainMenu1->actions()) leiste << a->objectName() + "=" + a->text();
    EXPECT_EQ(leiste, QStringList({"Datei1= &Datei ", "Bildeinstellung1= &Bild-Men\u00FC ",
                                   "Reflexions1=Reflexionsverm\u00F6gen", "Reflexionsgrad1=Durchl\u00E4ssigkeit",
                                   "TheorieHilfe1=  Theorie / Hilfe", "Extras1=E&xtras"}));
    QStringList eintraege;
    for (QAction* a : form_->Extras1->actions()) eintraege << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(eintraege, QStringList({"&Kurven R(\u03B1), T(\u03B1)", "&Stoffe \u2026", "-", "&Bild speichern \u2026",
                                      "Bild k&opieren", "&Tabelle speichern \u2026", "-", "&Polarisation \u2026",
                                      "&F\u00FCr Lehrkr\u00E4fte \u2026", "-", "Sprache / &Language"}));
    // Without the access key's mark each entry reads as written.
    for (QAction* a : form_->Extras1->actions())
        if (!a->isSeparator()) {
            EXPECT_EQ(a->text().count('&'), 1) << a->text().toStdString();
        }
}

// The language is chosen in its own name, kept in the user's settings and
// told to apply from the next start, in the language chosen.
TEST_F(Extras, LanguageEntryKeepsTheChoiceForTheNextStart)
{
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    QStringList hinweise;
    form_->Dialoge.hinweisen = [&hinweise](const QString& titel, const QString& text) {
        hinweise.push_back(titel + " | " + text);
    };
    auto* deutsch = form_->findChild<QAction*>(QStringLiteral("Deutsch1"));
    auto* englisch = form_->findChild<QAction*>(QStringLiteral("Englisch1"));
    ASSERT_NE(deutsch, nullptr);
    ASSERT_NE(englisch, nullptr);
    EXPECT_EQ(deutsch->text(), QStringLiteral("&Deutsch"));
    EXPECT_EQ(englisch->text(), QStringLiteral("&English"));
    EXPECT_EQ(gespeicherte_sprache(), std::nullopt);

    englisch->trigger();
    EXPECT_TRUE(englisch->isChecked());
    EXPECT_FALSE(deutsch->isChecked());
    EXPECT_EQ(gespeicherte_sprache(), QStringLiteral("en"));
    EXPECT_TRUE(QFile::exists(einstellungen.filePath(QStringLiteral("lumirax/lumirax.conf"))));
    deutsch->trigger();
    EXPECT_EQ(gespeicherte_sprache(), QStringLiteral("de"));
    EXPECT_EQ(hinweise, QStringList({"Sprache / Language | LUMIRAX speaks English from its next start.",
                                     "Sprache / Language | LUMIRAX spricht ab dem n\u00E4chsten Start Deutsch."}));
    // The window itself stays as it is until then.
    EXPECT_EQ(form_->Extras1->title(), QStringLiteral("E&xtras"));
    EXPECT_EQ(form_->Label10->text(), QStringLiteral("WINKEL"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST_F(Extras, AltXOpensTheMenuAndItsLettersChooseTheEntries)
{
    QApplication::clipboard()->clear();
    QTest::keyClick(form_.get(), Qt::Key_X, Qt::AltModifier);
    auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(offen, form_->Extras1);
    QTest::keyClick(offen, Qt::Key_O);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(Extras, SavedPictureEqualsTheExportOfTheSameSettingAndSize)
{
    // Angle, index, rotation, shift and size set through the window's controls.
    form_->ScrollBar1->setPosition(563);
    form_->ScrollBar2->setPosition(67);
    form_->an1->trigger();
    QCoreApplication::processEvents();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->Button6, Qt::LeftButton);
    QTest::mouseClick(form_->BitBtn11, Qt::LeftButton);
    QTest::mouseClick(form_->BitBtn12, Qt::LeftButton);
    QTest::mouseClick(form_->BitBtn2, Qt::LeftButton);
    ziel_ = pfad("fenster.png");
    form_->BildSpeichern1->trigger();
    ASSERT_EQ(gefragt_, QStringList({"Bild speichern | lumirax.png"}));
    EXPECT_TRUE(gemeldet_.isEmpty());

    const std::string exportiert = pfad("export.png").toStdString();
    const Programmlauf lauf = export_starten({"picture", "--size", "648x488", "--angle", "56.3", "--index", "0.67",
                                              "--rotate", "15,-65,-15", "--shift", "5,-55", "--zoom", "-1", "-o",
                                              exportiert});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const QImage gespeichert(ziel_);
    ASSERT_FALSE(gespeichert.isNull());
    EXPECT_EQ(gespeichert.size(), QSize(648, 488));
    EXPECT_EQ(rgb32(gespeichert), rgb32(QImage(QString::fromStdString(exportiert))));
    // The files themselves, whatever the screen's resolution.
    EXPECT_EQ(inhalt(ziel_), inhalt(QString::fromStdString(exportiert)));
    // And the window shows the same picture in its client area.
    const QImage gezeigt = form_->Zeichenflaeche->Bild();
    EXPECT_EQ(rgb32(gespeichert).copy(1, 1, 200, 200), rgb32(gezeigt).copy(1, 1, 200, 200));

    // The copy holds the same pixels.
    form_->BildKopieren1->trigger();
    EXPECT_EQ(rgb32(QApplication::clipboard()->image()), rgb32(gespeichert));
}

// The export's --zoom and --shift are so many presses of the window's size
// and shift buttons, in either direction and up to the size's limits.
TEST_F(Extras, ExportZoomAndShiftEqualPressesOfTheViewButtons)
{
    struct Fall {
        std::vector<std::string> optionen;
        std::vector<TBitBtn*> knoepfe;
    };
    TBitBtn* groesser = form_->BitBtn1;
    TBitBtn* kleiner = form_->BitBtn2;
    TBitBtn* rechts = form_->BitBtn11;
    TBitBtn* links = form_->BitBtn10;
    TBitBtn* hoch = form_->BitBtn9;
    TBitBtn* runter = form_->BitBtn12;
    const Fall faelle[] = {
        {{"--zoom", "2"}, {groesser, groesser}},
        {{"--zoom", "5"}, {groesser, groesser, groesser, groesser, groesser, groesser, groesser}},
        {{"--zoom", "-3"}, {kleiner, kleiner, kleiner}},
        {{"--zoom", "-8"}, {kleiner, kleiner, kleiner, kleiner, kleiner, kleiner, kleiner, kleiner, kleiner}},
        {{"--shift", "15,-40"}, {rechts, rechts, rechts, hoch, hoch}},
        {{"--shift", "-10,-70"}, {links, links, runter, runter, runter, runter}},
        {{"--shift", "-5,-45", "--zoom", "1"}, {links, hoch, groesser}},
    };
    const QImage vorgabe = rgb32(bild());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.optionen[1]);
        form_->Neu1->trigger();
        for (TBitBtn* knopf : f.knoepfe) QTest::mouseClick(knopf, Qt::LeftButton);
        const QImage fenster = rgb32(bild());
        ASSERT_NE(fenster, vorgabe);
        const std::string exportiert = pfad("export.png").toStdString();
        std::vector<std::string> argumente{"picture", "--size", "648x488"};
        argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
        argumente.insert(argumente.end(), {"-o", exportiert});
        const Programmlauf lauf = export_starten(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_TRUE(rgb32(QImage(QString::fromStdString(exportiert))) == fenster);
    }
}

TEST_F(Extras, SavedTableEqualsTheExportForTheCurrentIndex)
{
    form_->ScrollBar2->setPosition(133);
    form_->ScrollBar1->setPosition(312);
    const std::string angezeigt = caption(form_->Panel1) + caption(form_->Panel2) + caption(form_->Panel3) +
                                  caption(form_->Panel4) + caption(form_->Panel8);
    ziel_ = pfad("tabelle.csv");
    form_->TabelleSpeichern1->trigger();
    ASSERT_EQ(gefragt_, QStringList({"Tabelle speichern | lumirax-1.33.csv"}));
    EXPECT_TRUE(gemeldet_.isEmpty());
    const Programmlauf lauf = export_starten({"table", "--indices", "1.33"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const QByteArray gespeichert = inhalt(ziel_);
    EXPECT_EQ(gespeichert.count('\n'), 902);
    EXPECT_EQ(gespeichert.toStdString(), lauf.ausgabe);

    // The window goes on showing its own setting, and so do its next readouts.
    EXPECT_EQ(caption(form_->Panel1) + caption(form_->Panel2) + caption(form_->Panel3) + caption(form_->Panel4) +
                  caption(form_->Panel8),
              angezeigt);
    form_->ScrollBar1->setPosition(313);
    EXPECT_EQ(caption(form_->Panel1), "31.3 \u00B0");
    EXPECT_EQ(caption(form_->Panel3), "1.33");
}

TEST_F(Extras, CancelledDialogWritesNothingAndAFailureIsReported)
{
    ziel_.clear();
    form_->BildSpeichern1->trigger();
    form_->TabelleSpeichern1->trigger();
    EXPECT_EQ(gefragt_.size(), 2);
    EXPECT_TRUE(gemeldet_.isEmpty());
    EXPECT_TRUE(QDir(ordner_.path()).isEmpty());

    ziel_ = pfad("fehlt/bild.png");
    form_->BildSpeichern1->trigger();
    ziel_ = pfad("fehlt/tabelle.csv");
    form_->TabelleSpeichern1->trigger();
    ASSERT_EQ(gemeldet_.size(), 2);
    EXPECT_TRUE(gemeldet_[0].startsWith("Bild speichern | Das Bild konnte nicht gespeichert werden:"));
    EXPECT_TRUE(gemeldet_[0].contains(pfad("fehlt/bild.png")));
    EXPECT_TRUE(gemeldet_[1].startsWith("Tabelle speichern | Die Tabelle konnte nicht gespeichert werden:"));
    EXPECT_TRUE(QDir(ordner_.path()).isEmpty());
}

} // namespace
