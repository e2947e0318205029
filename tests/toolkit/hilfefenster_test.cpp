// The small help viewer: where it finds a help file and what it shows.
#include "toolkit/hilfefenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void seite(const QString& pfad, const QString& titel, const QString& rest = {})
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("<html><body><h1>%1</h1>%2</body></html>").arg(titel, rest).toUtf8());
}

class Hilfefenster : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(leer_.isValid());
        ASSERT_TRUE(mit_hilfe_.isValid());
        QDir(mit_hilfe_.path()).mkpath(QStringLiteral("Hilfe0"));
        seite(mit_hilfe_.filePath(QStringLiteral("Hilfe0/Inhalt.html")), QStringLiteral("Inhaltsseite"),
              QStringLiteral("<a href=\"Brechung.html\">Brechung</a> <a href=\"Beugung.html\">Beugung</a>"));
        seite(mit_hilfe_.filePath(QStringLiteral("Hilfe0/Brechung.html")), QStringLiteral("Brechungsseite"));
    }

    static QString angezeigt(const THilfefenster& f) { return f.Seite()->toPlainText(); }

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
    // One sentence that names the folder searched.
    EXPECT_EQ(angezeigt(ohne), QStringLiteral("Hilfe\nDie Hilfedatei \u201EHilfe0.hlp\u201C wurde nicht gefunden; "
                                              "gesucht wurde in \u201E%1\u201C.")
                                   .arg(QDir(leer_.path()).absoluteFilePath(QStringLiteral("Hilfe0"))));

    THilfefenster mit({mit_hilfe_.path()});
    EXPECT_FALSE(mit.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"Beugung\")"));
    EXPECT_TRUE(angezeigt(mit).contains(QStringLiteral("Beugung")));
    EXPECT_FALSE(mit.makro_ausfuehren("Hilfe0.hlp", "CloseWindow(\"main\")"));
}

// A page that cannot be shown is told in one German sentence that names it,
// at once: a folder or a pipe in its place (a pipe would hold the window
// until someone wrote to it), a page far too large, one that may not be read.
TEST_F(Hilfefenster, APageThatCannotBeShownIsToldInOneSentence)
{
    const QString ordner = mit_hilfe_.filePath(QStringLiteral("Hilfe0"));
    const auto pfad = [&](const char* name) { return QDir(ordner).absoluteFilePath(QLatin1String(name)); };
    struct Fall {
        const char* thema;
        std::function<bool()> anlegen; // false: not to be had here
        QString warum;
    };
    const Fall faelle[] = {
        {"Ordner", [&] { return QDir(ordner).mkdir(QStringLiteral("Ordner.html")); },
         QStringLiteral("ist keine gew\u00F6hnliche Datei und wird nicht gelesen.")},
        {"Rohr", [&] { return ::mkfifo(QFile::encodeName(pfad("Rohr.html")).constData(), 0600) == 0; },
         QStringLiteral("ist keine gew\u00F6hnliche Datei und wird nicht gelesen.")},
        {"Riesig",
         [&] {
             QFile f(pfad("Riesig.html"));
             return f.open(QIODevice::WriteOnly) && f.resize(5 * 1024 * 1024 + 1);
         },
         QStringLiteral("ist mit 5,0 MB zu gro\u00DF; gezeigt werden Seiten bis 4 MB.")},
        // Root reads every file whatever its permissions say.
        {"Gesperrt",
         [&] {
             seite(pfad("Gesperrt.html"), QStringLiteral("geheim"));
             return ::geteuid() != 0 && ::chmod(QFile::encodeName(pfad("Gesperrt.html")).constData(), 0) == 0;
         },
         QStringLiteral("kann nicht gelesen werden: keine Berechtigung.")},
    };
    THilfefenster f({mit_hilfe_.path()});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.thema);
        if (!fall.anlegen()) continue;
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_FALSE(f.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"" + std::string(fall.thema) + "\")"));
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
        EXPECT_EQ(angezeigt(f), QStringLiteral("Hilfe\nDie Hilfeseite \u201E%1\u201C ")
                                        .arg(pfad((std::string(fall.thema) + ".html").c_str())) +
                                    fall.warum);
    }
    // A link to such a page is told the same way.
    seite(pfad("Verweis.html"), QStringLiteral("Verweis"), QStringLiteral("<a href=\"Riesig.html\">zu gross</a>"));
    ASSERT_TRUE(f.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"Verweis\")"));
    emit f.Seite()->anchorClicked(QUrl(QStringLiteral("Riesig.html")));
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("zu gro\u00DF"))) << angezeigt(f).toStdString();
}

TEST(Hilfeverzeichnisse, TheInstallPrefixThenTheBuildTree)
{
    QStringList v = hilfeverzeichnisse(QStringLiteral("/opt/lumirax/bin"));
    EXPECT_EQ(v, QStringList({"/opt/lumirax/share/lumirax/help", "/opt/lumirax/help"}));
    EXPECT_EQ(hilfeverzeichnisse(QStringLiteral("/opt/lumirax/bin"), QStringLiteral("de")), v);
    // Another language's book first, the German one behind it.
    EXPECT_EQ(hilfeverzeichnisse(QStringLiteral("/opt/lumirax/bin"), QStringLiteral("en")),
              QStringList({"/opt/lumirax/share/lumirax/help/en", "/opt/lumirax/help/en",
                           "/opt/lumirax/share/lumirax/help", "/opt/lumirax/help"}));
}

// The test program sits in the build tree as the program does, one folder below its top.
TEST(Hilfeverzeichnisse, TheBookIsStagedInTheBuildTree)
{
    THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    EXPECT_TRUE(f.Seite()->toPlainText().contains(QStringLiteral("Inhalt")));
}

// Links between pages are followed; a link to a page that is not there is
// told in one sentence naming the topic, as a missing topic is.
TEST_F(Hilfefenster, LinksAreFollowedAndAMissingPageIsNamed)
{
    THilfefenster f({mit_hilfe_.path()});
    ASSERT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    emit f.Seite()->anchorClicked(QUrl(QStringLiteral("Brechung.html")));
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Brechungsseite")));
    emit f.Seite()->anchorClicked(QUrl(QStringLiteral("Inhalt.html")));
    emit f.Seite()->anchorClicked(QUrl(QStringLiteral("Beugung.html")));
    EXPECT_EQ(angezeigt(f).trimmed(),
              QStringLiteral(
                  "Hilfe\nDas Thema \u201EBeugung\u201C steht nicht in der Hilfedatei \u201EHilfe0.hlp\u201C."));
}

// Back, forward and the contents, by mouse on the buttons and by keyboard.
TEST_F(Hilfefenster, BackForwardAndContentsByMouseAndKeyboard)
{
    THilfefenster f({mit_hilfe_.path()});
    ASSERT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.Fenster()));
    EXPECT_FALSE(f.Zurueck()->isEnabled());
    emit f.Seite()->anchorClicked(QUrl(QStringLiteral("Brechung.html")));
    ASSERT_TRUE(angezeigt(f).contains(QStringLiteral("Brechungsseite")));
    EXPECT_TRUE(f.Zurueck()->isEnabled());

    QTest::mouseClick(f.Zurueck(), Qt::LeftButton);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Inhaltsseite")));
    EXPECT_TRUE(f.Vor()->isEnabled());
    QTest::mouseClick(f.Vor(), Qt::LeftButton);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Brechungsseite")));
    QTest::mouseClick(f.Inhalt(), Qt::LeftButton);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Inhaltsseite")));

    // The same from the keyboard, with the focus on the page.
    f.Seite()->setFocus();
    QTest::keyClick(f.Seite(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Brechungsseite")));
    QTest::keyClick(f.Seite(), Qt::Key_Home, Qt::AltModifier);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Inhaltsseite")));
    QTest::keyClick(f.Seite(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Brechungsseite")));
    QTest::keyClick(f.Seite(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(angezeigt(f).contains(QStringLiteral("Inhaltsseite")));
}

TEST_F(Hilfefenster, EscapeClosesIt)
{
    THilfefenster f({mit_hilfe_.path()});
    ASSERT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.Fenster()));
    for (QWidget* fokus : {static_cast<QWidget*>(f.Seite()), static_cast<QWidget*>(f.Inhalt())}) {
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_FALSE(f.Fenster()->isVisible());
        // Opened again, it shows the contents.
        ASSERT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.Fenster()));
    }
}

// Centred over the main window, wherever that is, and within its screen.
TEST_F(Hilfefenster, OpensOverTheMainWindow)
{
    // The test screen is small: a main window near its middle leaves room to
    // centre the help, one at its edge does not.
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    int zentriert = 0;
    for (const QRect ort : {QRect(schirm.center() - QPoint(250, 200), QSize(500, 400)),
                            QRect(schirm.topLeft() + QPoint(10, 10), QSize(300, 200))}) {
        QWidget haupt;
        haupt.setGeometry(ort);
        haupt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
        THilfefenster f({mit_hilfe_.path()});
        f.besitzer_setzen(&haupt);
        ASSERT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
        const QRect hilfe = f.Fenster()->frameGeometry();
        EXPECT_TRUE(schirm.contains(hilfe)) << ort.x();
        EXPECT_TRUE(hilfe.intersects(haupt.frameGeometry())) << ort.x();
        EXPECT_GE(hilfe.width(), std::min(600, schirm.width() * 9 / 10));
        QRect mittig(QPoint(), hilfe.size());
        mittig.moveCenter(haupt.frameGeometry().center());
        // Centred where the screen allows it (up to the frames' few pixels),
        // otherwise pushed just inside the screen.
        if (schirm.contains(mittig)) {
            ++zentriert;
            EXPECT_NE(hilfe.topLeft(), schirm.topLeft());
            EXPECT_LE((hilfe.center() - haupt.frameGeometry().center()).manhattanLength(), 8) << ort.x();
        }
    }
    EXPECT_EQ(zentriert, 1);
}

} // namespace

namespace {

// A page with a picture, in a help file of its own.
class HilfeDrucken : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        QDir(ordner_.path()).mkpath(QStringLiteral("Hilfe0"));
        QImage bild(200, 120, QImage::Format_RGB32);
        bild.fill(QColor(0, 128, 128));
        ASSERT_TRUE(bild.save(ordner_.filePath(QStringLiteral("Hilfe0/bild.png"))));
        QString viel;
        for (int i = 0; i < 120; ++i) viel += QStringLiteral("<p>Zeile %1 der langen Seite.</p>").arg(i);
        seite(ordner_.filePath(QStringLiteral("Hilfe0/Inhalt.html")), QStringLiteral("Inhaltsseite"),
              QStringLiteral("<img src=\"bild.png\" width=\"200\" height=\"120\">") + viel);
    }

    QTemporaryDir ordner_;
};

} // namespace

// The two buttons beside the page, and the PDF of the page shown: A4, more
// than one page for a long page, the picture in it.
TEST_F(HilfeDrucken, DieSeiteWirdAlsPdfInA4MitIhremBildGespeichert)
{
    THilfefenster f({ordner_.path()});
    ASSERT_TRUE(f.inhalt_zeigen("Hilfe0.hlp"));
    ASSERT_NE(f.Drucken(), nullptr);
    ASSERT_NE(f.Pdf(), nullptr);
    EXPECT_EQ(f.Drucken()->text(), QStringLiteral("&Drucken \u2026"));
    EXPECT_EQ(f.Pdf()->text(), QStringLiteral("Als &PDF speichern \u2026"));
    EXPECT_TRUE(f.Drucken()->isEnabled());

    const QString pfad = ordner_.filePath(QStringLiteral("seite.pdf"));
    QString fehler;
    ASSERT_TRUE(f.pdf_schreiben(pfad, fehler)) << fehler.toStdString();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray pdf = datei.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.000000 842.000000]")) << "not A4";
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 2);
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);

    // A folder that cannot be written is told, not taken for success.
    EXPECT_FALSE(f.pdf_schreiben(ordner_.filePath(QStringLiteral("fehlt/seite.pdf")), fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
