// The book as the build stages it: every topic there and reachable, every
// link and picture resolving, and the numbers on the pages those of the
// program's own optics.
#include "help/seiten.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "tests/help/buchseiten.h"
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

#include <QProcess>

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The handouts the build prints: the students' sheets and the teachers' part.
const char* const Hefte[] = {"arbeitsblaetter.pdf", "lehrkraefte.pdf", "buch.pdf"};

QString buchordner()
{
    const THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath()));
    return f.ordner_finden("Hilfe0.hlp");
}

QString seite(const char* thema)
{
    return lesen(QDir(buchordner()).filePath(QString::fromLatin1(thema) + QStringLiteral(".html")));
}

TEST(Buch, jedes_Thema_oeffnet_im_Betrachter_mit_seiner_Ueberschrift)
{
    ASSERT_FALSE(buchordner().isEmpty());
    THilfefenster f(hilfeverzeichnisse(QCoreApplication::applicationDirPath()));
    for (const TBuchseite& t : Buchseiten) {
        const std::string makro = "JumpID(\"\",\"" + std::string(t.thema) + "\")";
        ASSERT_TRUE(f.makro_ausfuehren("Hilfe0.hlp", makro)) << t.thema;
        EXPECT_TRUE(f.Seite()->toHtml().contains(QString::fromUtf8(t.titel))) << t.thema;
        // One heading, the list's title (joined, so that a failure reads as text).
        EXPECT_EQ(treffer(seite(t.thema), QStringLiteral("<h1>([^<]*)</h1>")).join(u'|').toStdString(),
                  std::string(t.titel))
            << t.thema;
        // Every placeholder was filled.
        EXPECT_FALSE(seite(t.thema).contains(QStringLiteral("{{"))) << t.thema;
    }
}

// Every link and picture of every page resolves inside the book, and the
// pictures are as large as the pages say.
TEST(Buch, jeder_Verweis_und_jedes_Bild_loest_sich_auf)
{
    const QDir ordner(buchordner());
    for (const TBuchseite& t : Buchseiten) {
        const QString html = seite(t.thema);
        ASSERT_FALSE(html.isEmpty()) << t.thema;
        for (const QString& ziel : treffer(html, QStringLiteral("href=\"([^\"]*)\""))) {
            EXPECT_FALSE(ziel.contains(QStringLiteral("://"))) << t.thema << ": " << ziel.toStdString();
            const QString datei = ziel.section('#', 0, 0);
            EXPECT_TRUE(QFileInfo::exists(ordner.filePath(datei))) << t.thema << ": " << ziel.toStdString();
            // An anchor names an element of its page.
            const QString anker = ziel.section('#', 1);
            if (!anker.isEmpty()) {
                EXPECT_TRUE(lesen(ordner.filePath(datei)).contains(QStringLiteral("id=\"") + anker + '"'))
                    << t.thema << ": " << ziel.toStdString();
            }
        }
        static const QRegularExpression bild(
            QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\" height=\"(\\d+)\""));
        EXPECT_EQ(treffer(html, QStringLiteral("<img ")).size(), treffer(html, bild.pattern()).size()) << t.thema;
        for (const auto& b : bild.globalMatch(html)) {
            const QImage png(ordner.filePath(b.captured(1)));
            ASSERT_FALSE(png.isNull()) << t.thema << ": " << b.captured(1).toStdString();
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
             treffer(lesen(QDir(buchordner()).filePath(hier)), QStringLiteral("href=\"([^\"#]*\\.html)"))) {
            if (!erreicht.contains(ziel)) {
                erreicht.insert(ziel);
                offen << ziel;
            }
        }
    }
    const QStringList vom_Inhalt = treffer(seite("Inhalt"), QStringLiteral("href=\"([^\"#]*)"));
    const int anzahl = static_cast<int>(Lesefolge.size());
    for (int i = 0; i < anzahl; ++i) {
        const QString datei = QString::fromLatin1(Lesefolge[i].thema) + QStringLiteral(".html");
        EXPECT_TRUE(erreicht.contains(datei)) << Lesefolge[i].thema;
        const QStringList verweise = treffer(seite(Lesefolge[i].thema), QStringLiteral("href=\"([^\"#]*)"));
        if (i > 0) {
            EXPECT_TRUE(vom_Inhalt.contains(datei)) << Lesefolge[i].thema;
            EXPECT_TRUE(verweise.contains(QString::fromLatin1(Lesefolge[i - 1].thema) + QStringLiteral(".html")))
                << Lesefolge[i].thema;
        }
        if (i + 1 < anzahl) {
            EXPECT_TRUE(verweise.contains(QString::fromLatin1(Lesefolge[i + 1].thema) + QStringLiteral(".html")))
                << Lesefolge[i].thema;
        }
    }
    EXPECT_EQ(erreicht.size(), anzahl);
}

// The list of pages is the book: the staged book holds a page for each of
// its entries and no other, and the sources a template for each and no other,
// in Hilfe0/ and in every other language's folder.
TEST(Buch, BookAndTemplatesHoldExactlyTheListedPages)
{
    QStringList gelistet;
    for (const TBuchseite& s : Buchseiten) gelistet << QString::fromLatin1(s.thema);
    gelistet.sort();
    const auto themen = [](const QString& ordner, const QString& endung) {
        QStringList t;
        for (const QString& datei : QDir(ordner).entryList({QStringLiteral("*") + endung}, QDir::Files))
            t << datei.chopped(endung.size());
        t.sort();
        return t.join(u' ').toStdString();
    };
    EXPECT_EQ(themen(buchordner(), QStringLiteral(".html")), gelistet.join(u' ').toStdString());
    const QDir quellen(QStringLiteral(LUMIRAX_QUELLE "/help"));
    int sprachen = 0;
    for (const QString& ordner : quellen.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string vorlagen = themen(quellen.filePath(ordner), QStringLiteral(".html.in"));
        if (vorlagen.empty()) continue;
        EXPECT_EQ(vorlagen, gelistet.join(u' ').toStdString()) << ordner.toStdString();
        ++sprachen;
    }
    // The German templates and the English ones at least.
    EXPECT_GE(sprachen, 2);
}

// The contents page lists the pages of the reading order after it, in that
// order, each under its title: its table is written by hand in the template.
TEST(Buch, ContentsListTheReadingOrderUnderItsTitles)
{
    QStringList erwartet;
    for (std::size_t i = 1; i < Lesefolge.size(); ++i)
        erwartet << QString::fromLatin1(Lesefolge[i].thema) + QStringLiteral(": ") +
                        QString::fromUtf8(Lesefolge[i].titel);
    EXPECT_EQ(inhaltszeilen(seite(Lesefolge[0].thema)).toStdString(), erwartet.join(u'\n').toStdString());
}

// Numbers are written as the readouts write them: a point, never a comma.
TEST(Buch, Zahlen_mit_dem_Punkt_der_Anzeigen)
{
    for (const TBuchseite& t : Buchseiten) {
        const QString text = klartext(seite(t.thema));
        const QStringList komma = treffer(text, QStringLiteral("(.{0,20}\\d,\\d.{0,20})"));
        EXPECT_TRUE(komma.isEmpty()) << t.thema << ": " << komma.join(QStringLiteral(" | ")).toStdString();
        // Angles as "45.0 °": one decimal and a blank before the sign.
        EXPECT_TRUE(treffer(text, QStringLiteral("(\\d°)")).isEmpty()) << t.thema;
    }
}

std::string grad(double bogen)
{
    return grad_beschriftung(winkel_text(bogen / Pi * 180));
}

std::string grad2(double bogen)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f °", bogen / Pi * 180);
    return text;
}

// A fraction's percentage as the pages write it beside the decimal.
std::string prozent(const std::string& anteil)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", std::stod(anteil) * 100);
    return text;
}

// A number as the pages write it: the readout's digits, a typographic minus.
std::string zahl(double wert, int stellen)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", stellen, wert);
    std::string t = text;
    if (t == "-0.0000") t = "0.0000";
    if (!t.empty() && t[0] == '-') t = "\u2212" + t.substr(1);
    return t;
}

// The window's readouts at a setting.
struct Anzeigen {
    std::string beta, Rs, Rp, R, T;
};
Anzeigen anzeigen(int winkel, int brechzahl)
{
    const TAnzeigetexte t = einstellung_berechnen(eingaben_aus_positionen(winkel, brechzahl)).texte;
    return {grad_beschriftung(t.Text_Brechungswinkel), t.Text_R_senkrecht, t.Text_R_parallel, t.Text_Reflexionsgrad,
            t.Text_Durchlaessigkeit};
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
        {"Fresnel", "R⊥ = " + vorgabe.Rs + " (" + prozent(vorgabe.Rs) + ") R∥ = " + vorgabe.Rp + " (" +
                        prozent(vorgabe.Rp) + ") R = " + vorgabe.R + " (" + prozent(vorgabe.R) + ")"},
        {"Fresnel", "T = " + vorgabe.T},
        {"Brewster", "Wasser 1.33 " + grad(std::atan(1.33))},
        {"Brewster", "Glas 1.50 " + grad(std::atan(1.50)) + " " + brewster_glas.beta},
        {"Brewster", "R⊥ = " + brewster_glas.Rs + ", R∥ = " + brewster_glas.Rp + ","},
        {"Totalreflexion", "aus Glas in Luft 0.67 " + grad(std::asin(0.67))},
        {"Totalreflexion", "aus Wasser in Luft 0.75 " + grad(std::asin(0.75))},
        {"Totalreflexion", "42.1 ° " + anzeigen(421, 67).beta + " " + anzeigen(421, 67).R + " " + anzeigen(421, 67).T},
        {"Grenzfaelle", "1.50 (Glas) " + anzeigen(0, 150).R + " (" + prozent(anzeigen(0, 150).R) + ") " +
                            anzeigen(0, 150).T + " (" + prozent(anzeigen(0, 150).T) + ")"},
        {"Grenzfaelle", "Brewster-Winkel liegt bei " + grad(std::atan(3.01))},
        {"Rechnung", "n = 1.70 (schweres Flintglas) " + null_band(170) + " den Wert 0.0000"},
        {"Lehrkraefte", "zeigt " + null_band(133) + " den Wert " + anzeigen(531, 133).Rp},
        {"Lehrkraefte", "αG = " + grad(std::asin(0.67))},
    };
    // Total reflection from glass into air, worked out here: δ∥ − δ⊥ = Δ from
    // tan(Δ/2) = cos α √(sin²α − n²) / sin²α, the page naming δ⊥ − δ∥ = −Δ;
    // the depth from d / λ₀ = 1 / (2π √(sin²α − n²)).
    const auto rhombus = [](double grad, double n) {
        const double a = grad * Pi / 180, s2 = std::sin(a) * std::sin(a);
        return "\u2212" + winkel_text(2 * std::atan(std::cos(a) * std::sqrt(s2 - n * n) / s2) * 180 / Pi) + " °";
    };
    const auto tiefe = [](double grad, double n) {
        const double a = grad * Pi / 180;
        return zahl_formatieren(1 / (2 * Pi * std::sqrt(std::sin(a) * std::sin(a) - n * n)), 1, 3);
    };
    const Fall polarisation[] = {
        {"Lehrkraefte", "Bei 48.6 ° ist sie " + rhombus(48.6, 0.66) + ", bei 54.6 ° " + rhombus(54.6, 0.66)},
        {"Lehrkraefte", "nur noch " + tiefe(54.6, 0.66) + " Wellenlängen"},
        {"Polarisation", "von " + rhombus(54.6, 1 / 1.51) + " (bei 48.6 °: " + rhombus(48.6, 1 / 1.51) + ")"},
        // At the Brewster step only E⊥ is reflected.
        {"Lehrkraefte", "polarisiert, P = 1.0000, es"},
        // R⊥ / 2 and R∥ / 2 of unpolarised light at the default setting.
        {"Lehrkraefte", "dahinter bleibt " + anteil_text(optik_berechnen(Pi / 4, 1.5).R_parallel / 2)},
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

// The four statements the book had wrong, now as the optics has them: the
// moduli of t under total reflection, the relative index, the Brewster angle
// that no step of the control reaches, and what "Ausfall" names.
TEST(Buch, BerichtigteAussagenStimmenMitDerOptik)
{
    // Total reflection at n = 0.67, 50°: |r| = 1, but |t| neither 1 nor 0.
    const double a = 50 * Pi / 180;
    const double n = 0.67;
    const std::complex<double> w = std::sqrt(std::complex<double>(n * n - std::sin(a) * std::sin(a), 0));
    const double c = std::cos(a);
    const std::complex<double> t_s = 2 * c / (c + w);
    const std::complex<double> t_p = 2 * n * c / (n * n * c + w);
    const std::complex<double> r_s = (c - w) / (c + w);
    ASSERT_NEAR(std::abs(r_s), 1.0, 1e-12);
    // Below the critical angle no value of the program's optics is complex;
    // the test's own textbook form must give the program's t there.
    const TOptik unten = optik_berechnen(40 * Pi / 180, n);
    const double c40 = std::cos(40 * Pi / 180);
    const double w40 = std::sqrt(n * n - std::sin(40 * Pi / 180) * std::sin(40 * Pi / 180));
    ASSERT_NEAR(unten.t_senkrecht, 2 * c40 / (c40 + w40), 1e-12);
    ASSERT_NEAR(unten.t_parallel, 2 * n * c40 / (n * n * c40 + w40), 1e-12);

    struct Fall {
        const char* thema;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"Totalreflexion", "r⊥ und r∥ werden zu komplexen Zahlen vom Betrag 1"},
        {"Totalreflexion", "|t⊥| = " + zahl(std::abs(t_s), 3) + " und |t∥| = " + zahl(std::abs(t_p), 3)},
        {"Totalreflexion",
         "Im zeitlichen Mittel fließt keine Energie in den zweiten Stoff hinein (deshalb T = 0), "
         "wohl aber in einer dünnen Schicht an der Grenzfläche entlang"},
        {"Bedienung", "Das Programm rechnet so, als wäre n1 = 1"},
        {"Bedienung",
         "n = 0.67 etwa für Licht aus Glas (n1 = 1.5) in Luft (n2 = 1.0), denn 1.0 / 1.5 ≈ " + zahl(1.0 / 1.5, 2)},
        {"Grenzfaelle", "(n2 / n1 = 0.01)"},
        {"Lehrkraefte", "Der Brewster-Winkel selbst ist " + grad2(std::atan(1.33)) +
                            " und lässt sich nicht genau einstellen: Bei 53.0 ° ist r∥ = " +
                            zahl(optik_berechnen(53.0 * Pi / 180, 1.33).r_parallel, 4) + ", bei 53.1 ° schon " +
                            zahl(optik_berechnen(53.1 * Pi / 180, 1.33).r_parallel, 4)},
        {"Rechnung", "Für Wasser (n = 1.33) ist αB = " + grad2(std::atan(1.33))},
        {"Glossar", "Ausfall (Anzeige im Feld WINKEL) Im Programm der Brechungswinkel β des gebrochenen Strahls"},
        {"Bedienung", "Hier meint Ausfall: immer den gebrochenen Strahl"},
    };
    for (const Fall& f : faelle)
        EXPECT_TRUE(klartext(seite(f.thema)).contains(QString::fromStdString(f.erwartet)))
            << f.thema << ": " << f.erwartet;
    // The sign of r∥ changes between the two steps the page names, and the
    // exact angle lies between them.
    EXPECT_GT(optik_berechnen(53.0 * Pi / 180, 1.33).r_parallel, 0.0);
    EXPECT_LT(optik_berechnen(53.1 * Pi / 180, 1.33).r_parallel, 0.0);
    EXPECT_GT(std::atan(1.33), 53.0 * Pi / 180);
    EXPECT_LT(std::atan(1.33), 53.1 * Pi / 180);

    // The old statements are gone from every page.
    const char* const alt[] = {"ohne Energie zu transportieren", "hat immer die Brechzahl",
                               "Genau null ist R∥ nur beim Brewster-Winkel 53.1", "kommt in der Natur"};
    for (const TBuchseite& t : Buchseiten)
        for (const char* satz : alt)
            EXPECT_FALSE(klartext(seite(t.thema)).contains(QString::fromUtf8(satz))) << t.thema << ": " << satz;
    // "Ausfall" is explained where the readout is, linked to the glossary.
    EXPECT_TRUE(seite("Bedienung").contains(QStringLiteral("href=\"Glossar.html#ausfall\"")));
}

// The numbers of the new pages, each computed here on its own: the speed of
// light, the signed amplitudes, the phases and the depth under total
// reflection, and the exercises' solutions.
TEST(Buch, Zahlen_der_neuen_Seiten_sind_die_der_Optik)
{
    const auto km_s = [](double n) { return std::to_string(std::lround(299792.458 / n / 1000)) + " 000 km/s"; };
    // Under total reflection: the phase of r against the program's reference
    // directions, by complex arithmetic rather than the page's half-angle form.
    const double a = 50 * Pi / 180;
    const double n = 0.67;
    const double c = std::cos(a);
    const std::complex<double> w(0, std::sqrt(std::sin(a) * std::sin(a) - n * n));
    const double d_s = std::abs(std::arg((c - w) / (c + w))) / Pi * 180;
    const double d_p = std::abs(std::arg((n * n * c - w) / (n * n * c + w))) / Pi * 180;
    const auto eins = [](double g) { return zahl(g, 1) + " °"; };
    const double tiefe = 1 / (2 * Pi * w.imag());

    // R∥ = 1 % for n = 1.50, by a fine scan of the textbook form.
    std::vector<double> prozentwinkel;
    double vorher = 0.04;
    for (int m = 1; m < 90000; ++m) {
        const double al = m / 1000.0 * Pi / 180;
        const double be = std::asin(std::sin(al) / 1.5);
        const double r = std::tan(al - be) / std::tan(al + be);
        if ((vorher - 0.01) * (r * r - 0.01) <= 0) prozentwinkel.push_back(m / 1000.0);
        vorher = r * r;
    }
    ASSERT_EQ(prozentwinkel.size(), 2u);
    const Anzeigen senkrecht_glas = anzeigen(0, 150);
    const double T = std::stod(senkrecht_glas.T);
    const TOptik strasse = optik_berechnen(70 * Pi / 180, 1.33);
    const double faser = std::asin(1.5 * std::cos(std::asin(0.97))) / Pi * 180;

    struct Fall {
        const char* thema;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"Licht", "Wasser 1.33 " + km_s(1.33)},
        {"Licht", "Diamant 2.42 " + km_s(2.42)},
        {"Herleitung", "r⊥ = " + zahl(optik_berechnen(Pi / 4, 1.5).r_senkrecht, 4) +
                           ", r∥ = " + zahl(optik_berechnen(Pi / 4, 1.5).r_parallel, 4)},
        {"Amplituden", "von " + zahl((1 - 1.5) / (1 + 1.5), 4) + " bei 0.0 ° bis " + zahl(-1, 4) + " bei 90.0 °"},
        {"Totalreflexion", "= " + eins(d_s) + ", δ∥ = 2 · arctan"},
        {"Totalreflexion", "= " + eins(d_p) + ", die Phasendifferenz Δ = δ⊥ − δ∥ = " + eins(d_s - d_p)},
        {"Totalreflexion", "= " + zahl(tiefe, 3) + " λ1"},
        {"Totalreflexion", "also d = " + std::to_string(std::lround(tiefe * 400)) + " nm"},
        {"Lehrkraefte", "αB = " + grad2(std::atan(2.42))},
        {"Lehrkraefte", "T4 = " + zahl(std::pow(T, 4), 4) + " (" + zahl(std::pow(T, 4) * 100, 2) + " %)"},
        {"Lehrkraefte", "R∥ = 0.0100 ist bei " + eins(prozentwinkel[0]) + " (vor dem Brewster-Winkel) und bei " +
                            eins(prozentwinkel[1]) + " (danach)"},
        {"Lehrkraefte", "der Akzeptanzwinkel ist α = " + eins(faser)},
        {"Lehrkraefte",
         "des gespiegelten Lichtes ist " + zahl(strasse.R_senkrecht / (strasse.R_senkrecht + strasse.R_parallel), 4)},
        {"Lehrkraefte", "αG = " + eins(std::asin(1 / 2.42) / Pi * 180)},
    };
    for (const Fall& f : faelle)
        EXPECT_TRUE(klartext(seite(f.thema)).contains(QString::fromStdString(f.erwartet)))
            << f.thema << ": " << f.erwartet;

    // At 45° R∥ is R⊥ squared for every index: the table of the solution
    // holds the readouts, and they agree to the readouts' rounding.
    for (int brechzahl : {133, 150, 242}) {
        const Anzeigen z = anzeigen(450, brechzahl);
        const double rs = optik_berechnen(Pi / 4, brechzahl / 100.0).R_senkrecht;
        EXPECT_NEAR(std::stod(z.Rp), rs * rs, 0.00005 + 1e-12) << brechzahl;
        EXPECT_TRUE(klartext(seite("Lehrkraefte"))
                        .contains(QString::fromStdString(zahl(brechzahl / 100.0, 2) + " " + z.Rs + " " +
                                                         zahl(rs * rs, 4) + " " + z.Rp)))
            << brechzahl;
    }
    // The new pictures and plots stand on their pages.
    EXPECT_TRUE(seite("Herleitung").contains(QStringLiteral("src=\"einfallsebene.png\"")));
    EXPECT_TRUE(seite("Licht").contains(QStringLiteral("src=\"huygens.png\"")));
    EXPECT_TRUE(seite("Amplituden").contains(QStringLiteral("src=\"amplituden-150.png\"")));
    EXPECT_TRUE(seite("Amplituden").contains(QStringLiteral("src=\"amplituden-067.png\"")));
}

// Runs the export with arguments and returns what it printed.
QString exportiert(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral(LUMIRAX_EXPORT_PROGRAMM), argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One sign for the phase difference, Δ = δ⊥ − δ∥, and one unit for the
// penetration depth, wavelengths of the first medium, on every page, in the
// export's help and CSV and on its manual page.
TEST(Buch, OnePhaseDifferenceAndOneDepthUnitEverywhere)
{
    for (const TBuchseite& t : Buchseiten) {
        const QString text = klartext(seite(t.thema));
        EXPECT_FALSE(text.contains(QStringLiteral("δ∥ − δ⊥"))) << t.thema;
        EXPECT_FALSE(text.contains(QStringLiteral("λ0"))) << t.thema;
        EXPECT_FALSE(text.contains(QStringLiteral("Vakuumwellenl"))) << t.thema;
    }
    for (const char* thema : {"Totalreflexion", "Polarisation"})
        EXPECT_TRUE(klartext(seite(thema)).contains(QStringLiteral("Phasendifferenz Δ = δ⊥ − δ∥"))) << thema;
    const QString tiefe = klartext(seite("Totalreflexion"));
    EXPECT_TRUE(tiefe.contains(QStringLiteral("mit der Wellenlänge λ1 des Lichtes im ersten Stoff (nicht im Vakuum)")));
    EXPECT_TRUE(tiefe.contains(QStringLiteral("auf den e-ten Teil schon in der Tiefe d / 2")));

    const QString hilfe = exportiert({QStringLiteral("polarisation"), QStringLiteral("--help")}).simplified();
    ASSERT_FALSE(hilfe.isEmpty());
    EXPECT_TRUE(hilfe.contains(QStringLiteral("in wavelengths lambda1 of the first medium"))) << hilfe.toStdString();
    EXPECT_TRUE(hilfe.contains(QStringLiteral("(its intensity at d/2)"))) << hilfe.toStdString();
    EXPECT_FALSE(hilfe.contains(QStringLiteral("vacuum"))) << hilfe.toStdString();
    EXPECT_TRUE(hilfe.contains(QStringLiteral("δ⊥ - δ∥"))) << hilfe.toStdString();
    EXPECT_FALSE(hilfe.contains(QStringLiteral("δ∥ - δ⊥"))) << hilfe.toStdString();

    QFile handseite(QStringLiteral(LUMIRAX_EXPORT_HANDSEITE));
    ASSERT_TRUE(handseite.open(QIODevice::ReadOnly));
    const QString man = QString::fromUtf8(handseite.readAll());
    EXPECT_TRUE(man.simplified().contains(QStringLiteral("wavelengths \\(*l\\d1\\u of the first medium")));
    EXPECT_FALSE(man.contains(QStringLiteral("vacuum")));
    // r∥ is r\(ba\(ba there; a lone \(ba prints "r|".
    EXPECT_TRUE(treffer(man, QStringLiteral("([rt]\\\\\\(ba(?!\\\\\\(ba))")).isEmpty());

    // The export's difference has the sign the Polarisation page gives at
    // 54.6° for glass (0.66), and both that of δ⊥ − δ∥ worked out here.
    const double a = 54.6 * Pi / 180, n = 0.66, c = std::cos(a);
    const std::complex<double> w(0, -std::sqrt(std::sin(a) * std::sin(a) - n * n));
    const double d_s = std::arg((c - w) / (c + w)) / Pi * 180;
    const double d_p = std::arg((n * n * c - w) / (n * n * c + w)) / Pi * 180;
    const QString zeile = exportiert({QStringLiteral("polarisation"), QStringLiteral("--index"), QStringLiteral("0.66"),
                                      QStringLiteral("--angles"), QStringLiteral("54.6")})
                              .split('\n')
                              .value(1);
    EXPECT_EQ(zeile.split(',').value(5).toStdString(), zahl(d_s - d_p, 1).replace(0, 3, "-"));
    EXPECT_TRUE(klartext(seite("Lehrkraefte")).contains(QString::fromStdString("54.6 ° " + zahl(d_s - d_p, 1) + " °")));
}

// Where the book had the physics wrong: the jump of E∥ in the book's own
// convention, the phase of t under total reflection, the curve beyond the
// critical angle, and the numbers around the exercises.
TEST(Buch, SentencesThatWereWrongNowAgreeWithTheOptics)
{
    // r∥ for n = n2 / n1 with n1 = 1, from Snell's law; below the critical
    // angle only.
    const auto r_p = [](double grad, double n) {
        const double a = grad * Pi / 180, b = std::asin(std::sin(a) / n);
        return (n * std::cos(a) - std::cos(b)) / (n * std::cos(a) + std::cos(b));
    };
    const auto sprung = [](double r) { return std::string(r < 0 ? "180.0 °" : "0.0 °"); };
    const QString amplituden = klartext(seite("Amplituden"));
    const std::string parallel = "Bei n > 1 ist r∥ unterhalb positiv (δ∥ = " + sprung(r_p(30, 1.5)) +
                                 ") und darüber negativ (δ∥ = " + sprung(r_p(70, 1.5)) +
                                 ", bei streifendem Einfall r∥ = r⊥ = " + zahl(-1, 4) +
                                 "); bei n < 1 ist r∥ unterhalb negativ (δ∥ = " + sprung(r_p(20, 0.66)) +
                                 ") und zwischen Brewster- und Grenzwinkel positiv (δ∥ = " + sprung(r_p(38, 0.66)) +
                                 ")";
    EXPECT_TRUE(amplituden.contains(QString::fromStdString(parallel))) << parallel;
    EXPECT_EQ(sprung(r_p(30, 1.5)), "0.0 °");
    EXPECT_EQ(sprung(r_p(38, 0.66)), "0.0 °");

    // Under total reflection at 0.67 and 50°: n cos β = −iκ, so t⊥ = 2c / (c − iκ)
    // and t∥ = 2nc / (n²c − iκ) lead the incident field.
    const double a = 50 * Pi / 180, n = 0.67, c = std::cos(a);
    const std::complex<double> w(0, -std::sqrt(std::sin(a) * std::sin(a) - n * n));
    const double t_s = std::arg(2 * c / (c + w)) / Pi * 180;
    const double t_p = std::arg(2 * n * c / (n * n * c + w)) / Pi * 180;
    EXPECT_TRUE(amplituden.contains(QString::fromStdString("dem einfallenden um " + zahl(t_s, 1) + " ° (⊥) und " +
                                                           zahl(t_p, 1) + " ° (∥) voraus")));
    EXPECT_TRUE(
        amplituden.contains(QString::fromStdString("Bei 50.0 ° ist |t⊥| = " + zahl(std::abs(2 * c / (c + w)), 3))));
    EXPECT_TRUE(
        amplituden.contains(QStringLiteral("Jenseits des Grenzwinkels zeichnet die Kurve nur die Vereinfachung")));

    // T⊥ and T∥ of the Fresnel page's example: what R⊥ and R∥ leave.
    const double a45 = Pi / 4, b45 = std::asin(std::sin(a45) / 1.5);
    const double r_s = -std::sin(a45 - b45) / std::sin(a45 + b45);
    const double r_pp = std::tan(a45 - b45) / std::tan(a45 + b45);
    const QString fresnel = klartext(seite("Fresnel"));
    for (const auto& [name, anteil] : {std::pair{"T⊥", 1 - r_s * r_s}, std::pair{"T∥", 1 - r_pp * r_pp}}) {
        const std::string erwartet = std::string(name) + " = " + zahl(anteil, 4) + " (" + zahl(anteil * 100, 2) + " %)";
        EXPECT_TRUE(fresnel.contains(QString::fromStdString(erwartet))) << erwartet;
    }
    EXPECT_TRUE(fresnel.contains(QStringLiteral("positiv, solange es einen gebrochenen Strahl gibt")));

    // The speed of light the table divides, and the table.
    const QString licht = klartext(seite("Licht"));
    EXPECT_TRUE(licht.contains(QStringLiteral("c = 299 792 km/s")));
    EXPECT_TRUE(licht.contains(
        QString::fromStdString("Wasser 1.33 " + std::to_string(std::lround(299792.0 / 1.33 / 1000)) + " 000 km/s")));

    // The depth near the critical angle without false digits, and the
    // critical angle the first step lies beyond.
    const QString polarisation = klartext(seite("Lehrkraefte"));
    const auto tiefe = [](double grad) {
        const double s = std::sin(grad * Pi / 180);
        return 1 / (2 * Pi * std::sqrt(s * s - 0.66 * 0.66));
    };
    EXPECT_GT(tiefe(41.3), 100);
    EXPECT_TRUE(polarisation.contains(
        QStringLiteral("etwa 110 Wellenlängen λ1 tief ein, einen Schritt weiter, bei 41.4 °, nur noch etwa ") +
        QString::number(std::round(tiefe(41.4) * 10) / 10, 'f', 1)));
    EXPECT_TRUE(treffer(polarisation, QStringLiteral("(\\d{2,}\\.\\d{3} Wellenl)")).isEmpty());
    char grenz[32];
    std::snprintf(grenz, sizeof grenz, "%.4f °", std::asin(0.66) / Pi * 180);
    EXPECT_TRUE(
        polarisation.contains(QStringLiteral("jenseits des Grenzwinkels arcsin 0.66 = ") + QString::fromUtf8(grenz)));
    for (const TBuchseite& t : Buchseiten)
        EXPECT_FALSE(klartext(seite(t.thema)).contains(QStringLiteral("knapp über dem Grenzwinkel 41"))) << t.thema;

    // Exercise 7 (b) goes on with the angle (a) found, the solution of 2
    // without a seventh, 4 with the band, 5 with β and the program's check.
    const QString loesungen = klartext(seite("Lehrkraefte"));
    char diamant[64];
    std::snprintf(diamant, sizeof diamant, "unter mehr als %.1f ° zum Lot", std::asin(1 / 2.42) / Pi * 180);
    EXPECT_TRUE(loesungen.contains(QString::fromUtf8(diamant))) << diamant;
    EXPECT_FALSE(loesungen.contains(QStringLiteral("Siebtel")));
    std::vector<double> prozentwinkel;
    double vorher = 0.04;
    for (int m = 1; m < 900000; ++m) {
        const double r = r_p(m / 10000.0, 1.5);
        if ((vorher - 0.01) * (r * r - 0.01) <= 0) prozentwinkel.push_back(m / 10000.0);
        vorher = r * r;
    }
    ASSERT_EQ(prozentwinkel.size(), 2u);
    char band[64];
    std::snprintf(band, sizeof band, "also von %.2f ° bis %.2f °", prozentwinkel[0], prozentwinkel[1]);
    EXPECT_TRUE(loesungen.contains(QString::fromUtf8(band))) << band;
    const double beta = 90 - std::asin(0.97) / Pi * 180;
    const double akzeptanz = std::asin(1.5 * std::sin(beta * Pi / 180)) / Pi * 180;
    const int schritt = static_cast<int>(std::lround(akzeptanz * 10));
    char faser[96];
    std::snprintf(faser, sizeof faser, "also β = %.1f °", beta);
    EXPECT_TRUE(loesungen.contains(QString::fromUtf8(faser))) << faser;
    const std::string probe = "Bei " + grad_beschriftung(winkel_text(schritt / 10.0)) +
                              " zeigt Ausfall: " + anzeigen(schritt, 150).beta;
    EXPECT_TRUE(loesungen.contains(QString::fromStdString(probe))) << probe;
}

// The teachers' part stays the teachers': no page of the students' links it
// or its PDF, and the students' pages do not hold the answers to their own
// predictions, which the teachers' page has.
TEST(Buch, TeachersPartIsNotOneClickFromTheStudentsPages)
{
    for (const TBuchseite& t : Lesefolge) {
        const QString html = seite(t.thema);
        EXPECT_FALSE(html.contains(QString::fromLatin1(Lehrerseite.thema) + QStringLiteral(".html"))) << t.thema;
        EXPECT_FALSE(html.contains(QStringLiteral("lehrkraefte.pdf"))) << t.thema;
    }
    // It leads back to the worksheets it answers and to the contents.
    const QString lehrer = seite(Lehrerseite.thema);
    ASSERT_FALSE(Arbeitsblaetter.empty());
    std::vector<TBuchseite> zurueck(Arbeitsblaetter.begin(), Arbeitsblaetter.end());
    zurueck.push_back(Lesefolge[0]);
    for (const TBuchseite& blatt : zurueck)
        EXPECT_TRUE(lehrer.contains(QStringLiteral("href=\"%1.html\"").arg(QString::fromLatin1(blatt.thema))))
            << blatt.thema;
    // What experiments 1, 6 and 7 let the students find.
    const std::string gefunden[] = {
        null_band(133),
        "dahinter bleibt " + anteil_text(optik_berechnen(Pi / 4, 1.5).R_parallel / 2),
        "P = 1.0000",
        "Elliptizität",
    };
    for (const std::string& antwort : gefunden) {
        for (const char* blatt : {"Versuche", "Polarisation"})
            EXPECT_FALSE(klartext(seite(blatt)).contains(QString::fromStdString(antwort))) << blatt << ": " << antwort;
        EXPECT_TRUE(klartext(lehrer).contains(QString::fromStdString(antwort))) << antwort;
    }
    // The students' sheets hold both experiments of the polarisation window.
    const QString versuche = klartext(seite("Versuche"));
    EXPECT_TRUE(versuche.contains(QStringLiteral("Versuch 6: Der Brewster-Winkel im Analysator")));
    EXPECT_TRUE(versuche.contains(QStringLiteral("Versuch 7: Der Fresnelsche Rhombus (Vertiefung)")));
}

// Wherever a page writes a percentage beside a fraction, it is that
// fraction's hundredfold.
TEST(Buch, Prozent_neben_dem_Anteil)
{
    static const QRegularExpression paar(QStringLiteral("(−?\\d\\.\\d{4}) \\((−?\\d+\\.\\d{2}) %\\)"));
    int gesehen = 0;
    for (const TBuchseite& t : Buchseiten) {
        for (const auto& m : paar.globalMatch(klartext(seite(t.thema)))) {
            const double anteil = m.captured(1).replace(QChar(0x2212), '-').toDouble();
            const double prozent = m.captured(2).replace(QChar(0x2212), '-').toDouble();
            EXPECT_NEAR(prozent, anteil * 100, 1e-9) << t.thema << ": " << m.captured(0).toStdString();
            ++gesehen;
        }
    }
    EXPECT_GE(gesehen, 15);
}

// The handouts: A4, numbered pages, the pictures in, the students' sheets
// without the observations and the teachers' part with them.
TEST(Buch, Hefte_A4_mit_Seitenzahlen_und_Bildern)
{
    const QDir ordner(buchordner());
    for (const char* heft : Hefte) {
        const QString pfad = ordner.filePath(QString::fromLatin1(heft));
        ASSERT_TRUE(QFileInfo::exists(pfad)) << heft;
        const QString info = poppler(QStringLiteral("pdfinfo"), {pfad});
        ASSERT_FALSE(info.isEmpty()) << heft << ": pdfinfo failed";
        const auto format = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        ASSERT_TRUE(format.hasMatch()) << info.toStdString();
        EXPECT_NEAR(format.captured(1).toDouble(), 595.3, 1.0) << heft;
        EXPECT_NEAR(format.captured(2).toDouble(), 841.9, 1.0) << heft;
        const int seiten = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        EXPECT_GE(seiten, 2) << heft;
        // Each page ends in its number.
        const QStringList text =
            poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")}).split('\f');
        for (int s = 0; s < seiten; ++s) {
            const QStringList zeilen = text.value(s).trimmed().split('\n');
            EXPECT_EQ(zeilen.last().trimmed(), QString::number(s + 1)) << heft << " page " << s + 1;
        }
        // The pictures are embedded.
        const QString bilder = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pfad});
        EXPECT_GE(bilder.split('\n', Qt::SkipEmptyParts).size(), 3) << heft << ": " << bilder.toStdString();
    }
    const QString schueler = poppler(QStringLiteral("pdftotext"),
                                     {ordner.filePath(QStringLiteral("arbeitsblaetter.pdf")), QStringLiteral("-")})
                                 .simplified();
    const QString lehrer = poppler(QStringLiteral("pdftotext"),
                                   {ordner.filePath(QStringLiteral("lehrkraefte.pdf")), QStringLiteral("-")})
                               .simplified();
    EXPECT_TRUE(schueler.contains(QStringLiteral("Vermuten:"))) << "students' sheets";
    EXPECT_TRUE(schueler.contains(QStringLiteral("Aufgabe 6"))) << "students' sheets";
    // The observation of experiment 1 is the teachers', not the students'.
    const QString band = QString::fromStdString(null_band(133));
    EXPECT_FALSE(schueler.contains(band)) << band.toStdString();
    EXPECT_TRUE(lehrer.contains(band)) << band.toStdString();
    // The book links the students' sheets, the teachers' page their own.
    EXPECT_TRUE(seite("Inhalt").contains(QStringLiteral("href=\"arbeitsblaetter.pdf\"")));
    EXPECT_TRUE(seite("Lehrkraefte").contains(QStringLiteral("href=\"lehrkraefte.pdf\"")));
}

// The handouts as a teacher prints them: a header on every page (on the
// worksheets with a field for name, class and date), every experiment on a
// sheet of its own and whole, no exercise torn from its heading, no link to a
// file printed as if it could be followed, and the whole book as one PDF.
TEST(Buch, HandoutsPrintedAsATeacherPrintsThem)
{
    const QDir ordner(buchordner());
    const auto seiten = [&](const char* heft) {
        return poppler(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), ordner.filePath(QString::fromLatin1(heft)), QStringLiteral("-")})
            .split('\f', Qt::SkipEmptyParts);
    };
    const struct {
        const char* heft;
        const char* titel;
    } hefte[] = {{"arbeitsblaetter.pdf", "Arbeitsblätter"},
                 {"lehrkraefte.pdf", "Für Lehrkräfte"},
                 {"buch.pdf", "Das Buch"}};
    for (const auto& h : hefte) {
        const QStringList blaetter = seiten(h.heft);
        ASSERT_GE(blaetter.size(), 2) << h.heft;
        for (int s = 0; s < blaetter.size(); ++s) {
            const QString erste = blaetter[s].trimmed().section('\n', 0, 0);
            EXPECT_TRUE(erste.startsWith(QStringLiteral("LUMIRAX – ") + QString::fromUtf8(h.titel)))
                << h.heft << " page " << s + 1 << ": " << erste.toStdString();
            const bool feld = erste.contains(QStringLiteral("Name:")) && erste.contains(QStringLiteral("Klasse:")) &&
                              erste.contains(QStringLiteral("Datum:"));
            EXPECT_EQ(feld, std::string(h.heft) == "arbeitsblaetter.pdf") << h.heft << " page " << s + 1;
            EXPECT_FALSE(blaetter[s].contains(QStringLiteral("(PDF)"))) << h.heft << " page " << s + 1;
        }
    }
    // Each experiment begins a sheet and ends on it, its explanation with it.
    const QStringList blaetter = seiten("arbeitsblaetter.pdf");
    for (int v = 1; v <= 8; ++v) {
        const QString kopf = QStringLiteral("Versuch %1:").arg(v);
        int gefunden = 0;
        for (const QString& blatt : blaetter) {
            if (!blatt.contains(kopf)) continue;
            ++gefunden;
            const QString oben = blatt.trimmed().section('\n', 1).trimmed();
            EXPECT_TRUE(oben.startsWith(kopf)) << kopf.toStdString();
            EXPECT_TRUE(blatt.contains(QStringLiteral("Erklären:"))) << kopf.toStdString();
        }
        EXPECT_EQ(gefunden, 1) << kopf.toStdString();
    }
    // An exercise's heading and its question's start share a page.
    for (int a = 1; a <= 7; ++a) {
        const QString kopf = QStringLiteral("Aufgabe %1:").arg(a);
        for (const QString& blatt : blaetter)
            if (blatt.contains(kopf)) {
                const QString danach = blatt.mid(blatt.indexOf(kopf)).simplified();
                EXPECT_GT(danach.size(), kopf.size() + 120) << kopf.toStdString();
            }
    }
    // A reference to another page says where in the book it is.
    EXPECT_TRUE(blaetter.join(' ').contains(QStringLiteral("(im Buch: Brewster-Winkel)")));
    // The whole book: every page of the reading order, not the teachers'.
    // The PDF's fonts join "fl" and "fi" into one glyph.
    const QString buch = seiten("buch.pdf")
                             .join(' ')
                             .replace(QChar(0xFB02), QStringLiteral("fl"))
                             .replace(QChar(0xFB01), QStringLiteral("fi"))
                             .simplified();
    for (const TBuchseite& t : Lesefolge) EXPECT_TRUE(buch.contains(QString::fromUtf8(t.titel))) << t.thema;
    EXPECT_FALSE(buch.contains(QString::fromUtf8(Lehrerseite.titel)));
    for (int brechzahl : {133, 150}) EXPECT_FALSE(buch.contains(QString::fromStdString(null_band(brechzahl))));
}

// What a lesson needs beyond the pages' physics: the concept questions with
// their answers in the teachers' part only, Stokes' relations and the
// anti-reflection coating worked out, a sample measurement, the levels and
// the plan, each number against a calculation of the test's own.
TEST(Buch, LessonMaterialWithItsNumbers)
{
    const QString aufgaben = klartext(seite("Aufgaben"));
    const QString lehrer = klartext(seite("Lehrkraefte"));
    EXPECT_TRUE(aufgaben.contains(QStringLiteral("Verständnisfragen")));
    EXPECT_TRUE(
        aufgaben.contains(QStringLiteral("Ist die Spiegelung einer Glasscheibe unter diesem Winkel also dunkel?")));
    EXPECT_TRUE(lehrer.contains(QStringLiteral("Antworten auf die Verständnisfragen")));
    const Anzeigen brewster_glas = anzeigen(563, 150);
    EXPECT_TRUE(lehrer.contains(QString::fromStdString("sind es R = " + brewster_glas.R)));
    EXPECT_FALSE(aufgaben.contains(QStringLiteral("Antworten")));

    // Stokes at 45° into glass and back at β with 1 / 1.50.
    const double a = Pi / 4, b = std::asin(std::sin(a) / 1.5);
    const double r = (std::cos(a) - 1.5 * std::cos(b)) / (std::cos(a) + 1.5 * std::cos(b));
    const double r_rueck = (std::cos(b) - std::cos(a) / 1.5) / (std::cos(b) + std::cos(a) / 1.5);
    const double t = 2 * std::cos(a) / (std::cos(a) + 1.5 * std::cos(b));
    const double t_rueck = 2 * std::cos(b) / (std::cos(b) + std::cos(a) / 1.5);
    EXPECT_NEAR(r_rueck, -r, 1e-12);
    EXPECT_NEAR(t * t_rueck, 1 - r * r, 1e-12);
    const QString amplituden = klartext(seite("Amplituden"));
    const std::string stokes = "r′⊥ = " + zahl(r_rueck, 4) + "; t⊥ · t′⊥ = " + zahl(t * t_rueck, 4) +
                               " und 1 − r⊥2 = " + zahl(1 - r * r, 4);
    EXPECT_TRUE(amplituden.contains(QString::fromStdString(stokes))) << stokes;
    // A quarter-wave layer of 1.38 on 1.50: R = ((n_g − n_s²) / (n_g + n_s²))².
    const double ar = std::pow((1.5 - 1.38 * 1.38) / (1.5 + 1.38 * 1.38), 2);
    const std::string entspiegelt = "Reflexionsgrad von nur " + zahl(ar, 4) + " (" + zahl(ar * 100, 2) + " %)";
    EXPECT_TRUE(amplituden.contains(QString::fromStdString(entspiegelt))) << entspiegelt;

    // The sample data set: R⊥ and R∥ of glass to three decimals.
    const QString versuche = klartext(seite("Versuche"));
    std::string daten = "α R⊥ R∥";
    for (int w : {10, 20, 30, 40, 50, 55, 60, 70, 80}) {
        const double al = w * Pi / 180, be = std::asin(std::sin(al) / 1.5);
        // Appended piece by piece: GCC 12 at -O3 takes "…" + std::string&&
        // for an overlapping copy (-Wrestrict).
        daten.append(" ").append(std::to_string(w)).append(".0 ° ");
        daten.append(zahl(std::pow(std::sin(al - be) / std::sin(al + be), 2), 3)).append(" ");
        daten.append(zahl(std::pow(std::tan(al - be) / std::tan(al + be), 2), 3));
    }
    EXPECT_TRUE(versuche.contains(QString::fromStdString(daten))) << daten;
    EXPECT_TRUE(versuche.contains(QStringLiteral("±1 ° im Winkel")));
    EXPECT_TRUE(lehrer.contains(QStringLiteral("Versuch 8: Messen mit Laser und Glas")));

    // Levels marked, a plan for each experiment, one page of formulas.
    const QString inhalt = klartext(seite("Inhalt"));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Woher die Fresnelschen Formeln kommen Vertiefung.")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Amplituden und Phasensprung Vertiefung.")));
    for (const char* thema : {"Herleitung", "Amplituden"})
        EXPECT_TRUE(klartext(seite(thema)).contains(QStringLiteral("Vertiefung: über den Grundkurs hinaus"))) << thema;
    for (int v = 1; v <= 8; ++v)
        EXPECT_TRUE(lehrer.contains(QStringLiteral("Unterrichtsplanung")) &&
                    treffer(seite("Lehrkraefte"), QStringLiteral("<tr><td>(%1 )").arg(v)).size() == 1)
            << v;
    const QString formeln = klartext(seite("Formeln"));
    for (const char* formel : {"tan αB = n", "sin αG = n", "r′ = −r", "d = λ1 / (2π κ)", "Δ = δ⊥ − δ∥"})
        EXPECT_TRUE(formeln.contains(QString::fromUtf8(formel))) << formel;
}

// Every experiment is a sheet of prediction, observation and explanation,
// and the book has at least six exercises, each with its solution.
TEST(Buch, Arbeitsblaetter_und_Aufgaben_mit_Loesungen)
{
    const QString versuche = klartext(seite("Versuche"));
    const QString beobachtet = klartext(seite("Lehrkraefte"));
    for (int v = 1; v <= 8; ++v) {
        EXPECT_TRUE(beobachtet.contains(QStringLiteral("Versuch %1:").arg(v))) << v;
        const QString kopf = QStringLiteral("Versuch %1:").arg(v);
        const qsizetype anfang = versuche.indexOf(kopf);
        ASSERT_GE(anfang, 0) << v;
        qsizetype ende = versuche.indexOf(QStringLiteral("Versuch %1:").arg(v + 1));
        if (ende < 0) ende = versuche.size();
        const QString blatt = versuche.mid(anfang, ende - anfang);
        const qsizetype vermuten = blatt.indexOf(QStringLiteral("Vermuten:"));
        const qsizetype beobachten = blatt.indexOf(QStringLiteral("Beobachten:"));
        const qsizetype erklaeren = blatt.indexOf(QStringLiteral("Erklären:"));
        EXPECT_TRUE(vermuten > 0 && beobachten > vermuten && erklaeren > beobachten) << v;
    }
    const QStringList aufgaben = treffer(seite("Aufgaben"), QStringLiteral("<h2 id=\"(a\\d+)\">"));
    EXPECT_GE(aufgaben.size(), 6);
    const QStringList loesungen = treffer(seite("Lehrkraefte"), QStringLiteral("<h3 id=\"(a\\d+)\">"));
    EXPECT_EQ(loesungen, aufgaben);
}

} // namespace
