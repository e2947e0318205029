// The small help viewer: where it finds a help file and what it shows.
#include "toolkit/hilfefenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

void seite(const QString& pfad, const QString& titel)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("<html><body><h1>%1</h1></body></html>").arg(titel).toUtf8());
}

class Hilfefenster : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(leer_.isValid());
        ASSERT_TRUE(mit_hilfe_.isValid());
        QDir(mit_hilfe_.path()).mkpath(QStringLiteral("Hilfe0"));
        seite(mit_hilfe_.filePath(QStringLiteral("Hilfe0/Inhalt.html")), QStringLiteral("Inhaltsseite"));
        seite(mit_hilfe_.filePath(QStringLiteral("Hilfe0/Brechung.html")), QStringLiteral("Brechungsseite"));
    }

    static QString angezeigt(const THilfefenster& f) { return f.Fenster()->toPlainText(); }

    QTemporaryDir leer_;
    QTemporaryDir mit_hilfe_;
};

TEST_F(Hilfefenster, FindsTheHelpFileInTheFirstDirectoryThatHasIt)
{
    THilfefenster f({leer_.path(), mit_hilfe_.path()});
    EXPECT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Inhaltsseite")));
    EXPECT_TRUE(f.Fenster()->isVisible());
    EXPECT_TRUE(f.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"Brechung\")"));
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Brechungsseite")));
    EXPECT_TRUE(f.beenden("Hilfe0.hlp"));
    EXPECT_FALSE(f.Fenster()->isVisible());
}

TEST_F(Hilfefenster, AMissingFileOrTopicIsToldInTheViewer)
{
    THilfefenster ohne({leer_.path()});
    EXPECT_FALSE(ohne.inhalt_zeigen("Hilfe0.hlp"));
    EXPECT_TRUE(angezeigt(ohne).contains(QStringLiteral("Die Hilfedatei \u201EHilfe0.hlp\u201C wurde nicht gefunden.")));

    THilfefenster mit({mit_hilfe_.path()});
    EXPECT_FALSE(mit.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"Beugung\")"));
    EXPECT_TRUE(angezeigt(mit).contains(QStringLiteral("Beugung")));
    EXPECT_FALSE(mit.makro_ausfuehren("Hilfe0.hlp", "CloseWindow(\"main\")"));
}

TEST(Hilfeverzeichnisse, TheInstallPrefixThenTheBuildTree)
{
    QStringList v = hilfeverzeichnisse(QStringLiteral("/opt/lumirax/bin"));
    EXPECT_EQ(v, QStringList({"/opt/lumirax/share/lumirax/help", "/opt/lumirax/help"}));
}

// The test program sits in the build tree as the program does, one folder below its top.
TEST(Hilfeverzeichnisse, TheBookIsStagedInTheBuildTree)
{
    THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    EXPECT_TRUE(f.Fenster()->toPlainText().contains(QStringLiteral("Inhalt")));
}

} // namespace
