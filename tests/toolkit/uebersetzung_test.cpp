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
