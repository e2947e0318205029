// The English book as the build stages it beside the German one: every file
// of the German book in it, every topic opening in the viewer with its
// English heading, every link and picture resolving inside it, the numbers
// those of the German pages (which buch_test checks against the optics),
// the figures and handouts in English, and no German word left.
#include "help/seiten.h"
#include "tests/deutsche_woerter.h"
#include "tests/help/buchseiten.h"
#include "toolkit/hilfefenster.h"
#include "toolkit/uebersetzung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <ostream>

// Readable failures: gtest prints a QString as its bytes otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* aus)
{
    *aus << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& liste, std::ostream* aus)
{
    *aus << '{' << liste.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

QString buchordner(const QString& sprache)
{
    const THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath(), sprache));
    return f.ordner_finden("Hilfe0.hlp");
}

// The German pages, by file name.
QStringList seiten()
{
    return QDir(buchordner(QStringLiteral("de"))).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString seite(const QString& sprache, const QString& datei)
{
    return lesen(QDir(buchordner(sprache)).filePath(datei));
}

QString ueberschrift(const QString& html)
{
    return treffer(html, QStringLiteral("<h1>([^<]*)</h1>")).value(0);
}

// The texts a reader meets on a page: its text, and the words of its
// pictures and links (alt, title) that a screen reader speaks.
QString gelesen(const QString& html)
{
    return klartext(html) + u' ' + treffer(html, QStringLiteral("(?:alt|title)=\"([^\"]*)\"")).join(u' ');
}

// The English language for one test, German again after it: the other tests
// of this program read the German texts.
class EnglischesBuch : public testing::Test {
protected:
    void SetUp() override
    {
        sprache_einrichten(QStringLiteral("en"));
        ASSERT_EQ(aktuelle_sprache(), QStringLiteral("en"));
        ASSERT_FALSE(buchordner(QStringLiteral("en")).isEmpty());
        ASSERT_NE(buchordner(QStringLiteral("en")), buchordner(QStringLiteral("de")));
    }
    void TearDown() override { sprache_einrichten(QStringLiteral("de")); }
};

// Every page, picture and handout of the German book has its English twin
// under the same name, and each page says its language.
TEST_F(EnglischesBuch, EveryFileOfTheGermanBookHasItsTwin)
{
    const QDir deutsch(buchordner(QStringLiteral("de")));
    const QDir englisch(buchordner(QStringLiteral("en")));
    EXPECT_EQ(englisch.entryList(QDir::Files, QDir::Name), deutsch.entryList(QDir::Files, QDir::Name));
    ASSERT_EQ(seiten().size(), static_cast<qsizetype>(std::size(Buchseiten)));
    for (const QString& datei : seiten()) {
        EXPECT_TRUE(seite(QStringLiteral("de"), datei).contains(QStringLiteral("<html lang=\"de\">")))
            << datei.toStdString();
        EXPECT_TRUE(seite(QStringLiteral("en"), datei).contains(QStringLiteral("<html lang=\"en\">")))
            << datei.toStdString();
        EXPECT_FALSE(seite(QStringLiteral("en"), datei).contains(QStringLiteral("{{"))) << datei.toStdString();
    }
}

// The viewer of an English run opens each topic of the list from the English
// book, with the English of its title as the heading, which the window's
// title repeats.
TEST_F(EnglischesBuch, EveryTopicOpensInTheViewerWithItsEnglishHeading)
{
    THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath(), QStringLiteral("en")));
    for (const TBuchseite& s : Buchseiten) {
        const QString datei = QString::fromLatin1(s.thema) + QStringLiteral(".html");
        const QString englisch = ueberschrift(seite(QStringLiteral("en"), datei));
        EXPECT_EQ(englisch, uebersetzt("Buch", s.titel)) << datei.toStdString();
        EXPECT_NE(englisch, QString::fromUtf8(s.titel)) << datei.toStdString();
        ASSERT_TRUE(f.makro_ausfuehren("Hilfe0.hlp", "JumpID(\"\",\"" + std::string(s.thema) + "\")"))
            << datei.toStdString();
        EXPECT_EQ(QFileInfo(f.Seite()->source().toLocalFile()).absolutePath(), buchordner(QStringLiteral("en")));
        EXPECT_EQ(f.Fenster()->windowTitle(), QStringLiteral("LUMIRAX \u2013 ") + englisch);
    }
}

// The English contents name every page of the reading order, in order, by
// the heading the page opens with.
TEST_F(EnglischesBuch, ContentsListTheReadingOrderUnderTheEnglishTitles)
{
    QStringList erwartet;
    for (std::size_t i = 1; i < Lesefolge.size(); ++i) {
        const QString thema = QString::fromLatin1(Lesefolge[i].thema);
        erwartet << thema + QStringLiteral(": ") +
                        ueberschrift(seite(QStringLiteral("en"), thema + QStringLiteral(".html")));
    }
    EXPECT_EQ(inhaltszeilen(seite(QStringLiteral("en"), QStringLiteral("Inhalt.html"))).toStdString(),
              erwartet.join(u'\n').toStdString());
}

// A page links to the same pages, anchors and files as its German twin, all
// inside the English book, and shows the same pictures at their sizes.
TEST_F(EnglischesBuch, LinksAndPicturesStayInTheEnglishBook)
{
    const QDir ordner(buchordner(QStringLiteral("en")));
    static const QRegularExpression bild(QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\" height=\"(\\d+)\""));
    for (const QString& datei : seiten()) {
        const QString html = seite(QStringLiteral("en"), datei);
        QStringList verweise = treffer(html, QStringLiteral("href=\"([^\"]*)\""));
        QStringList deutsche = treffer(seite(QStringLiteral("de"), datei), QStringLiteral("href=\"([^\"]*)\""));
        std::sort(verweise.begin(), verweise.end());
        std::sort(deutsche.begin(), deutsche.end());
        EXPECT_EQ(verweise, deutsche) << datei.toStdString();
        for (const QString& ziel : verweise) {
            const QString name = ziel.section(u'#', 0, 0);
            EXPECT_FALSE(name.contains(u'/') || name.contains(QStringLiteral(":")))
                << datei.toStdString() << ": " << ziel.toStdString();
            EXPECT_TRUE(QFileInfo::exists(ordner.filePath(name))) << datei.toStdString() << ": " << ziel.toStdString();
            const QString anker = ziel.section(u'#', 1);
            if (!anker.isEmpty()) {
                EXPECT_TRUE(lesen(ordner.filePath(name)).contains(QStringLiteral("id=\"") + anker + u'"'))
                    << datei.toStdString() << ": " << ziel.toStdString();
            }
        }
        EXPECT_EQ(treffer(html, QStringLiteral("(<img )")).size(), treffer(html, bild.pattern()).size())
            << datei.toStdString();
        for (const auto& b : bild.globalMatch(html)) {
            const QImage png(ordner.filePath(b.captured(1)));
            ASSERT_FALSE(png.isNull()) << datei.toStdString() << ": " << b.captured(1).toStdString();
            EXPECT_EQ(png.size(), QSize(b.captured(2).toInt(), b.captured(3).toInt())) << b.captured(1).toStdString();
        }
    }
}

// The numbers of a page are its German twin's: the same placeholders in the
// template, so the same values of the optics, and no number typed otherwise.
TEST_F(EnglischesBuch, NumbersAreThoseOfTheGermanPages)
{
    const QDir quellen(QStringLiteral(LUMIRAX_QUELLE "/help"));
    const auto sortiert = [](QStringList liste) {
        std::sort(liste.begin(), liste.end());
        return liste;
    };
    for (const QString& datei : seiten()) {
        const QString vorlage = datei + QStringLiteral(".in");
        EXPECT_EQ(sortiert(treffer(lesen(quellen.filePath(QStringLiteral("en/") + vorlage)),
                                   QStringLiteral("(\\{\\{[^}]*\\}\\})"))),
                  sortiert(treffer(lesen(quellen.filePath(QStringLiteral("Hilfe0/") + vorlage)),
                                   QStringLiteral("(\\{\\{[^}]*\\}\\})"))))
            << vorlage.toStdString();
        // Decimals (45.0, 0.0417, −1.3): the filled values and those the text gives.
        const QString zahl = QStringLiteral("((?:\u2212|-)?\\d+\\.\\d+)");
        EXPECT_EQ(sortiert(treffer(klartext(seite(QStringLiteral("en"), datei)), zahl)),
                  sortiert(treffer(klartext(seite(QStringLiteral("de"), datei)), zahl)))
            << datei.toStdString();
    }
}

// The plots and the two figures are drawn again with English words; the
// pictures of the 3D scene hold none and are the German ones.
TEST_F(EnglischesBuch, FiguresCarryEnglishLabelsScenePicturesAreShared)
{
    const QDir deutsch(buchordner(QStringLiteral("de")));
    const QDir englisch(buchordner(QStringLiteral("en")));
    for (const QString& datei : deutsch.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage de(deutsch.filePath(datei));
        const QImage en(englisch.filePath(datei));
        ASSERT_FALSE(en.isNull()) << datei.toStdString();
        EXPECT_EQ(en.size(), de.size()) << datei.toStdString();
        if (datei.startsWith(QStringLiteral("bild-"))) {
            EXPECT_EQ(en, de) << datei.toStdString();
        } else {
            EXPECT_NE(en, de) << datei.toStdString() << " is drawn with the German labels";
        }
    }
}

// The words of the German book and of the program's German texts that no
// English translation uses, less the words both languages write alike.
QSet<QString> deutsch_im_buch()
{
    QStringList texte;
    for (const QString& datei : seiten()) texte << gelesen(seite(QStringLiteral("de"), datei));
    QSet<QString> deutsch = deutsche_woerter(QStringLiteral(LUMIRAX_QUELLE "/translations/lumirax_en.ts"), texte);
    // Words both languages write alike (English on the English pages: "a lot",
    // "fall to 0", "the glasses block", "also", "ten steps"), functions, names,
    // and the two German terms the glossary names as such.
    static const char* const beide[] = {"absolute",
                                        "also",
                                        "band",
                                        "block",
                                        "division",
                                        "ellipse",
                                        "esc",
                                        "fall",
                                        "fallen",
                                        "fast",
                                        "filter",
                                        "form",
                                        "laser",
                                        "lot",
                                        "magenta",
                                        "minimum",
                                        "minus",
                                        "positive",
                                        "proportional",
                                        "radius",
                                        "rest",
                                        "tab",
                                        "ten",
                                        "arcsin",
                                        "arctan",
                                        "cos",
                                        "exp",
                                        "min",
                                        "sin",
                                        "tan",
                                        "augustin",
                                        "born",
                                        "christiaan",
                                        "david",
                                        "george",
                                        "hecht",
                                        "huygens",
                                        "malus",
                                        "maxwell",
                                        "stokes",
                                        "wolf",
                                        "senkrecht",
                                        "transmissionsgrad"};
    for (const char* w : beide) deutsch.remove(QString::fromLatin1(w));
    return deutsch;
}

QStringList deutsches_in(const QSet<QString>& deutsch, const QString& text)
{
    QStringList gefunden;
    for (const QString& w : woerter(text))
        if (deutsch.contains(w) && !gefunden.contains(w)) gefunden << w;
    return gefunden;
}

TEST_F(EnglischesBuch, NoGermanWordIsLeftOnAnyPage)
{
    const QSet<QString> deutsch = deutsch_im_buch();
    // The check knows the German book's words: it would see them.
    EXPECT_GT(deutsch.size(), 1000);
    for (const char* w : {"und", "der", "brechzahl", "einfallswinkel", "totalreflexion", "lehrkräfte"})
        EXPECT_TRUE(deutsch.contains(QString::fromUtf8(w))) << w;
    for (const QString& datei : seiten()) {
        const QStringList gefunden = deutsches_in(deutsch, gelesen(seite(QStringLiteral("en"), datei)));
        EXPECT_TRUE(gefunden.isEmpty()) << datei.toStdString() << ": " << gefunden.join(u' ').toStdString();
    }
}

// The handouts printed from the English pages: English headers (name, class,
// date on the worksheets), numbered pages, and no German word.
TEST_F(EnglischesBuch, HandoutsArePrintedInEnglish)
{
    const QSet<QString> deutsch = deutsch_im_buch();
    const QDir ordner(buchordner(QStringLiteral("en")));
    const struct {
        const char* heft;
        const char* titel;
    } hefte[] = {{"arbeitsblaetter.pdf", "Worksheets"}, {"lehrkraefte.pdf", "For teachers"}, {"buch.pdf", "The book"}};
    for (const auto& h : hefte) {
        const QStringList blaetter = poppler(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-layout"), ordner.filePath(QString::fromLatin1(h.heft)),
                                              QStringLiteral("-")})
                                         .split(u'\f', Qt::SkipEmptyParts);
        ASSERT_GE(blaetter.size(), 2) << h.heft;
        for (int s = 0; s < blaetter.size(); ++s) {
            const QString erste = blaetter[s].trimmed().section(u'\n', 0, 0);
            EXPECT_TRUE(erste.startsWith(QStringLiteral("LUMIRAX \u2013 ") + QString::fromLatin1(h.titel)))
                << h.heft << " page " << s + 1 << ": " << erste.toStdString();
            const bool feld = erste.contains(QStringLiteral("Name:")) && erste.contains(QStringLiteral("Class:")) &&
                              erste.contains(QStringLiteral("Date:"));
            EXPECT_EQ(feld, std::string(h.heft) == "arbeitsblaetter.pdf") << h.heft << " page " << s + 1;
            EXPECT_EQ(blaetter[s].trimmed().section(u'\n', -1).trimmed(), QString::number(s + 1))
                << h.heft << " page " << s + 1;
        }
        // The PDF's fonts join "fl" and "fi" into one glyph.
        const QString text = blaetter.join(u' ')
                                 .replace(QChar(0xFB02), QStringLiteral("fl"))
                                 .replace(QChar(0xFB01), QStringLiteral("fi"));
        const QStringList gefunden = deutsches_in(deutsch, text);
        EXPECT_TRUE(gefunden.isEmpty()) << h.heft << ": " << gefunden.join(u' ').toStdString();
    }
}

} // namespace
