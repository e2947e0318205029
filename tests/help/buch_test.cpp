// The book as the build stages it: every topic there and reachable, every
// link and picture resolving, and the numbers on the pages those of the
// program's own optics.
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/hilfefenster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The topics in reading order, with their headings.
struct Thema {
    const char* name;
    const char* titel;
};
const Thema Themen[] = {
    {"Inhalt", "Inhalt"},
    {"Bedienung", "Bedienung"},
    {"Brechungsgesetz", "Brechungsgesetz"},
    {"Fresnel", "Fresnelsche Formeln"},
    {"Brewster", "Brewster-Winkel"},
    {"Totalreflexion", "Totalreflexion"},
    {"Grenzfaelle", "Grenzfälle"},
    {"Bild", "Das Bild"},
    {"Versuche", "Versuche"},
    {"Polarisation", "Polarisation durch Reflexion"},
};

QString buchordner()
{
    const THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath()));
    return f.ordner_finden("Hilfe0.hlp");
}

QString lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

QStringList treffer(const QString& text, const QString& muster)
{
    QStringList alle;
    for (const auto& t : QRegularExpression(muster).globalMatch(text)) alle << t.captured(1);
    return alle;
}

QString seite(const char* thema)
{
    return lesen(QDir(buchordner()).filePath(QString::fromLatin1(thema) + QStringLiteral(".html")));
}

// The page's text without tags, as a reader sees it.
QString klartext(const QString& html)
{
    QString text = html;
    text.remove(
        QRegularExpression(QStringLiteral("<style>.*</style>"), QRegularExpression::DotMatchesEverythingOption));
    // Inline markup joins its text to its neighbours ("R<sub>⊥</sub>" is "R⊥").
    text.remove(QRegularExpression(QStringLiteral("</?(sub|sup|b|i|span|a)\\b[^>]*>")));
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return text.simplified();
}

TEST(Buch, jedes_Thema_oeffnet_im_Betrachter_mit_seiner_Ueberschrift)
{
    ASSERT_FALSE(buchordner().isEmpty());
    THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath()));
    for (const Thema& t : Themen) {
        const std::string makro = "JumpID(\"\",\"" + std::string(t.name) + "\")";
        ASSERT_TRUE(f.makro_ausfuehren("Hilfe0.hlp", makro)) << t.name;
        EXPECT_TRUE(f.Seite()->toHtml().contains(QString::fromUtf8(t.titel))) << t.name;
        EXPECT_EQ(treffer(seite(t.name), QStringLiteral("<h1>([^<]*)</h1>")), QStringList{QString::fromUtf8(t.titel)})
            << t.name;
        // Every placeholder was filled.
        EXPECT_FALSE(seite(t.name).contains(QStringLiteral("{{"))) << t.name;
    }
}

// Every link and picture of every page resolves inside the book, and the
// pictures are as large as the pages say.
TEST(Buch, jeder_Verweis_und_jedes_Bild_loest_sich_auf)
{
    const QDir ordner(buchordner());
    for (const Thema& t : Themen) {
        const QString html = seite(t.name);
        ASSERT_FALSE(html.isEmpty()) << t.name;
        for (const QString& ziel : treffer(html, QStringLiteral("href=\"([^\"]*)\""))) {
            EXPECT_FALSE(ziel.contains(QStringLiteral("://"))) << t.name << ": " << ziel.toStdString();
            EXPECT_TRUE(QFileInfo::exists(ordner.filePath(ziel.section('#', 0, 0))))
                << t.name << ": " << ziel.toStdString();
        }
        static const QRegularExpression bild(
            QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\" height=\"(\\d+)\""));
        EXPECT_EQ(treffer(html, QStringLiteral("<img ")).size(), treffer(html, bild.pattern()).size()) << t.name;
        for (const auto& b : bild.globalMatch(html)) {
            const QImage png(ordner.filePath(b.captured(1)));
            ASSERT_FALSE(png.isNull()) << t.name << ": " << b.captured(1).toStdString();
            EXPECT_EQ(png.size(), QSize(b.captured(2).toInt(), b.captured(3).toInt())) << b.captured(1).toStdString();
        }
    }
}

// From the contents every page is reached, and each links to the pages
// before and after it.
TEST(Buch, alle_Seiten_vom_Inhalt_erreichbar_und_mit_den_Nachbarn_verbunden)
{
    QSet<QString> erreicht{QStringLiteral("Inhalt.html")};
    QStringList offen{QStringLiteral("Inhalt.html")};
    while (!offen.isEmpty()) {
        const QString hier = offen.takeFirst();
        for (const QString& ziel :
             treffer(lesen(QDir(buchordner()).filePath(hier)), QStringLiteral("href=\"([^\"#]*)"))) {
            if (!erreicht.contains(ziel)) {
                erreicht.insert(ziel);
                offen << ziel;
            }
        }
    }
    const QStringList vom_Inhalt = treffer(seite("Inhalt"), QStringLiteral("href=\"([^\"#]*)"));
    const int anzahl = static_cast<int>(std::size(Themen));
    for (int i = 0; i < anzahl; ++i) {
        const QString datei = QString::fromLatin1(Themen[i].name) + QStringLiteral(".html");
        EXPECT_TRUE(erreicht.contains(datei)) << Themen[i].name;
        const QStringList verweise = treffer(seite(Themen[i].name), QStringLiteral("href=\"([^\"#]*)"));
        if (i > 0) {
            EXPECT_TRUE(vom_Inhalt.contains(datei)) << Themen[i].name;
            EXPECT_TRUE(verweise.contains(QString::fromLatin1(Themen[i - 1].name) + QStringLiteral(".html")))
                << Themen[i].name;
        }
        if (i + 1 < anzahl) {
            EXPECT_TRUE(verweise.contains(QString::fromLatin1(Themen[i + 1].name) + QStringLiteral(".html")))
                << Themen[i].name;
        }
    }
    EXPECT_EQ(erreicht.size(), anzahl);
}

// Numbers are written as the readouts write them: a point, never a comma.
TEST(Buch, Zahlen_mit_dem_Punkt_der_Anzeigen)
{
    for (const Thema& t : Themen) {
        const QString text = klartext(seite(t.name));
        const QStringList komma = treffer(text, QStringLiteral("(.{0,20}\\d,\\d.{0,20})"));
        EXPECT_TRUE(komma.isEmpty()) << t.name << ": " << komma.join(QStringLiteral(" | ")).toStdString();
        // Angles as "45.0 °": one decimal and a blank before the sign.
        EXPECT_TRUE(treffer(text, QStringLiteral("(\\d°)")).isEmpty()) << t.name;
    }
}

std::string grad(double bogen)
{
    return grad_beschriftung(winkel_text(bogen / Pi * 180));
}

// The window's readouts at a setting.
struct Anzeigen {
    std::string beta, Rs, Rp, R, T;
};
Anzeigen anzeigen(int winkel, int brechzahl)
{
    startwerte_setzen();
    eingaben_setzen(winkel, brechzahl);
    koeffizienten_berechnen();
    anzeigetexte_bilden();
    return {grad_beschriftung(Text_Brechungswinkel), Text_R_senkrecht, Text_R_parallel, Text_Reflexionsgrad,
            Text_Durchlaessigkeit};
}

// The angles of the control's grid, first and last, at which the R parallel
// readout shows zero for an index: a band around the Brewster angle.
std::string null_band(int brechzahl)
{
    int von = -1;
    int bis = -1;
    for (int w = 0; w <= 900; ++w) {
        if (anzeigen(w, brechzahl).Rp != "0.0000") continue;
        if (von < 0) von = w;
        bis = w;
    }
    const auto text = [](int w) { return grad_beschriftung(winkel_text(w / 10.0)); };
    return "von " + text(von) + " bis " + text(bis);
}

// The special angles and readouts a page names are the textbook values and
// the window's readouts, each found in the sentence or table row that names it.
TEST(Buch, Zahlen_der_Seiten_sind_die_der_Optik)
{
    const Anzeigen vorgabe = anzeigen(450, 150);
    const Anzeigen brewster_glas = anzeigen(563, 150);
    struct Fall {
        const char* thema;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"Brechungsgesetz", "sin β = 0.7071 / 1.50 = 0.4714 und β = " + vorgabe.beta},
        {"Brechungsgesetz", "für n = 1.50 sind es " + anzeigen(900, 150).beta},
        {"Fresnel", "R⊥ = " + vorgabe.Rs + " R∥ = " + vorgabe.Rp + " R = " + vorgabe.R},
        {"Fresnel", "T = " + vorgabe.T},
        {"Brewster", "Wasser 1.33 " + grad(std::atan(1.33))},
        {"Brewster", "Glas 1.50 " + grad(std::atan(1.50)) + " " + brewster_glas.beta},
        {"Brewster", "R⊥ = " + brewster_glas.Rs + ", R∥ = " + brewster_glas.Rp + ","},
        {"Totalreflexion", "aus Glas in Luft 0.67 " + grad(std::asin(0.67))},
        {"Totalreflexion", "aus Wasser in Luft 0.75 " + grad(std::asin(0.75))},
        {"Totalreflexion", "42.1 ° " + anzeigen(421, 67).beta + " " + anzeigen(421, 67).R + " " + anzeigen(421, 67).T},
        {"Grenzfaelle", "1.50 (Glas) " + anzeigen(0, 150).R + " " + anzeigen(0, 150).T},
        {"Grenzfaelle", "Brewster-Winkel liegt bei " + grad(std::atan(3.01))},
        {"Brewster", "bei allen Winkeln " + null_band(150) + ":"},
        {"Versuche", "zeigt " + null_band(133) + " den Wert " + anzeigen(531, 133).Rp},
        {"Versuche", "nur beim Brewster-Winkel " + grad(std::atan(1.33)) + " innerhalb"},
        {"Versuche", "αG = " + grad(std::asin(0.67))},
    };
    // Total reflection from glass into air, worked out here: the phase
    // difference from tan(Δ/2) = cos α √(sin²α − n²) / sin²α, the depth from
    // d / λ₀ = 1 / (2π √(sin²α − n²)).
    const auto rhombus = [](double grad, double n) {
        const double a = grad * Pi / 180, s2 = std::sin(a) * std::sin(a);
        return winkel_text(2 * std::atan(std::cos(a) * std::sqrt(s2 - n * n) / s2) * 180 / Pi) + " °";
    };
    const auto tiefe = [](double grad, double n) {
        const double a = grad * Pi / 180;
        return zahl_formatieren(1 / (2 * Pi * std::sqrt(std::sin(a) * std::sin(a) - n * n)), 1, 3);
    };
    const Fall polarisation[] = {
        {"Polarisation", "Bei 48.6 ° ist sie " + rhombus(48.6, 0.66) + ", bei 54.6 ° " + rhombus(54.6, 0.66)},
        {"Polarisation", "nur noch " + tiefe(54.6, 0.66) + " Wellenlängen"},
        {"Polarisation", "von " + rhombus(54.6, 1 / 1.51) + " (bei 48.6 °: " + rhombus(48.6, 1 / 1.51) + ")"},
        // At the Brewster step only E⊥ is reflected.
        {"Polarisation", "polarisiert, P = 1.0000, es"},
        // R⊥ / 2 and R∥ / 2 of unpolarised light at the default setting.
        {"Polarisation", "dahinter bleibt " + anteil_text(optik_berechnen(Pi / 4, 1.5).R_parallel / 2)},
    };
    for (const Fall& f : polarisation)
        EXPECT_TRUE(klartext(seite(f.thema)).contains(QString::fromStdString(f.erwartet)))
            << f.thema << ": " << f.erwartet;
    for (const Fall& f : faelle)
        EXPECT_TRUE(klartext(seite(f.thema)).contains(QString::fromStdString(f.erwartet)))
            << f.thema << ": " << f.erwartet;
    // The marked plots on the pages are the export's curves for their index.
    EXPECT_TRUE(seite("Fresnel").contains(QStringLiteral("src=\"kurven-150.png\"")));
    EXPECT_TRUE(seite("Totalreflexion").contains(QStringLiteral("src=\"kurven-067.png\"")));
}

} // namespace
