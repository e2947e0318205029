// Qt's own texts in German: where the catalogue is looked for, and that the
// widgets' standard texts change once it is loaded.
#include "toolkit/uebersetzung.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString abbrechen_knopf();

// The first of the user's languages the program speaks; German for none, as
// for C and POSIX, whose uiLanguages name no language of the program's.
TEST(Uebersetzung, TheFirstLanguageTheProgramSpeaksElseGerman)
{
    struct Fall {
        QStringList wunsch;
        QString sprache;
    };
    const Fall faelle[] = {
        {{"en-GB", "de"}, "en"}, {{"fr-FR", "en-US", "de-DE"}, "en"},
        {{"de-AT", "en"}, "de"}, {{"fr-FR", "it"}, "de"},
        {{"C"}, "de"},           {{}, "de"},
        {{"en_US.UTF-8"}, "en"}, {{"EN"}, "en"},
        {{"english"}, "de"},     {{"sr-Latn-RS", "en"}, "en"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(sprache_aus_liste(fall.wunsch), fall.sprache) << fall.wunsch.join(u',').toStdString();
    EXPECT_EQ(sprache_erkennen(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(sprache_erkennen(QStringLiteral("fr")), std::nullopt);
    EXPECT_EQ(sprache_erkennen(QString()), std::nullopt);
}

// The program's own English texts are found from the build tree as from an
// installed program, and the pre-application lookup gives what Qt's gives.
TEST(Uebersetzung, EnglishTextsAreFoundInTheBuildTreeAndGermanNeedsNone)
{
    EXPECT_EQ(programmtextverzeichnisse(QStringLiteral("/opt/lumirax/bin")),
              QStringList({"/opt/lumirax/share/lumirax/translations", "/opt/lumirax/translations"}));
    sprache_einrichten(QStringLiteral("en"));
    EXPECT_EQ(aktuelle_sprache(), QStringLiteral("en"));
    // Read directly before they are installed on the application object.
    EXPECT_EQ(uebersetzt("Ursache", "keine Berechtigung"), QStringLiteral("permission denied"));
    EXPECT_EQ(QCoreApplication::translate("Ursache", "keine Berechtigung"), QStringLiteral("keine Berechtigung"));
    sprache_anwenden(*qApp);
    EXPECT_EQ(uebersetzt("Ursache", "keine Berechtigung"), QStringLiteral("permission denied"));
    EXPECT_EQ(QCoreApplication::translate("Kurvenbild", "Grenzwinkel %1"), QStringLiteral("Critical angle %1"));
    // Qt's own texts stay English with the program's English.
    EXPECT_EQ(abbrechen_knopf(), QStringLiteral("Cancel"));
    sprache_einrichten(QStringLiteral("de"));
    EXPECT_EQ(aktuelle_sprache(), QStringLiteral("de"));
    EXPECT_EQ(uebersetzt("Ursache", "keine Berechtigung"), QStringLiteral("keine Berechtigung"));
}

TEST(Uebersetzung, ThePrefixThenTheBuildTreeThenQtsOwnFolder)
{
    QStringList v = uebersetzungsverzeichnisse(QStringLiteral("/opt/lumirax/bin"));
    EXPECT_EQ(v, QStringList({"/opt/lumirax/share/qt6/translations", "/opt/lumirax/translations",
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)}));
}

QString abbrechen_knopf()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

QStringList kontextmenue()
{
    QLineEdit feld;
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    // Without the shortcut that follows a tab.
    for (QAction* eintrag : menue->actions()) texte << eintrag->text().section(u'\t', 0, 0);
    return texte;
}

// The test program sits in the build tree as the program does, so it finds the
// copy of the catalogue there before the system's.
TEST(Uebersetzung, MessageBoxButtonsAndContextMenusSpeakGerman)
{
    ASSERT_EQ(abbrechen_knopf(), QStringLiteral("Cancel"));
    ASSERT_TRUE(kontextmenue().contains(QStringLiteral("&Copy")));

    QTranslator* uebersetzer = qt_uebersetzung_laden(*qApp);
    ASSERT_NE(uebersetzer, nullptr);
    EXPECT_EQ(QFileInfo(uebersetzer->filePath()).absolutePath(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../translations")));
    EXPECT_EQ(abbrechen_knopf(), QStringLiteral("Abbrechen"));
    QStringList menue = kontextmenue();
    EXPECT_TRUE(menue.contains(QStringLiteral("&Kopieren"))) << menue.join(u'|').toStdString();
    EXPECT_FALSE(menue.contains(QStringLiteral("&Copy")));

    // The other tests see Qt's English texts again.
    QCoreApplication::removeTranslator(uebersetzer);
    delete uebersetzer;
    EXPECT_EQ(abbrechen_knopf(), QStringLiteral("Cancel"));
}

} // namespace
