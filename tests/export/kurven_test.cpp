#include "programmlauf.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"
#include "view/kurvenbild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class Kurvenbild : public ::testing::Test {
protected:
    std::string pfad(const std::string& name) const
    {
        return ordner.filePath(QString::fromStdString(name)).toStdString();
    }

    // Runs `plot` with the options and `-o name`; checks a good run is silent.
    Programmlauf zeichnen(std::vector<std::string> optionen, const std::string& name)
    {
        optionen.insert(optionen.begin(), "plot");
        optionen.insert(optionen.end(), {"-o", pfad(name)});
        return export_starten(optionen);
    }

    // The texts of an SVG plot, in drawing order.
    QStringList texte(const std::string& name) const
    {
        QFile datei(QString::fromStdString(pfad(name)));
        if (!datei.open(QIODevice::ReadOnly)) return {};
        const QString svg = QString::fromUtf8(datei.readAll());
        static const QRegularExpression text(QStringLiteral(">([^<>]*)</text>"));
        QStringList ergebnis;
        for (const auto& t : text.globalMatch(svg)) ergebnis << t.captured(1).trimmed();
        return ergebnis;
    }

    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

    QTemporaryDir ordner;
};

QString grad(double bogen)
{
    return QString::fromStdString(grad_beschriftung(winkel_text(bogen / Pi * 180)));
}

// The labelled angles are the textbook angles to the readouts' 0.1°, and the
// optics of the window turns at them: r∥ changes sign across the Brewster
// angle, total reflection sets in at the critical angle.
TEST_F(Kurvenbild, MarkenTragenDieWinkelDerOptik)
{
    for (const int position : {133, 150, 67, 50, 301, 100, 2}) {
        const double n = position / 100.0;
        const std::string name = QStringLiteral("k%1.svg").arg(position).toStdString();
        const auto lauf = zeichnen({"--index", brechzahl_text(n)}, name);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, "");
        EXPECT_EQ(lauf.fehler, "");
        const QStringList t = texte(name);
        ASSERT_TRUE(t.contains(QStringLiteral("Rel. Brechzahl ") + QString::fromStdString(brechzahl_text(n))))
            << t.join('|').toStdString();

        const QStringList brewster = t.filter(QStringLiteral("Brewster-Winkel"));
        const QStringList grenz = t.filter(QStringLiteral("Grenzwinkel"));
        if (position == 100) {
            EXPECT_TRUE(brewster.isEmpty());
            EXPECT_TRUE(grenz.isEmpty());
            continue;
        }
        const double b = std::atan(n);
        ASSERT_EQ(brewster, QStringList{QStringLiteral("Brewster-Winkel ") + grad(b)}) << n;
        const double b_grad = b / Pi * 180;
        const int davor = static_cast<int>(std::floor(b_grad * 10));
        const auto r_parallel = [n](int p) { return optik_berechnen(winkel_aus_position(p), n).r_parallel; };
        EXPECT_LT(r_parallel(davor) * r_parallel(davor + 1), 0.0) << n;
        if (n < 1) {
            const double g = std::asin(n);
            ASSERT_EQ(grenz, QStringList{QStringLiteral("Grenzwinkel ") + grad(g)}) << n;
            // From the grid step at or after the angle on all is reflected;
            // half a step before it the wave still passes.
            const double g_zehntel = g / Pi * 1800;
            const int danach = static_cast<int>(std::ceil(g_zehntel));
            const int davor_g = static_cast<int>(std::floor(g_zehntel - 0.5));
            EXPECT_EQ(optik_berechnen(winkel_aus_position(danach), n).Reflexionsgrad, 1.0) << n;
            EXPECT_LT(optik_berechnen(winkel_aus_position(davor_g), n).Reflexionsgrad, 1.0) << n;
        } else {
            EXPECT_TRUE(grenz.isEmpty()) << n;
        }
    }
}

// Each dashed mark stands where its angle lies on the axis: in the band above
// the axes only the marks are drawn, and their columns are the angles' x.
TEST_F(Kurvenbild, MarkenStehenAnIhremWinkel)
{
    for (const auto& [n, breite, hoehe] :
         {std::tuple{0.67, 800, 500}, std::tuple{1.33, 1600, 400}, std::tuple{0.5, 640, 900}}) {
        const std::string name = "m.png";
        const auto lauf = zeichnen({"--index", brechzahl_text(n), "--size",
                                    std::to_string(breite) + "x" + std::to_string(hoehe)},
                                   name);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const QImage bild(QString::fromStdString(pfad(name)));
        ASSERT_EQ(bild.size(), QSize(breite, hoehe));
        const QRectF flaeche(0, 0, breite, hoehe);
        const QRectF feld = kurvenfeld(flaeche);
        // A row a little above the axes, inside the first dash of each mark
        // (the axes begin 4.4 font heights from the left edge).
        const double e = (feld.left() - flaeche.left()) / 4.4;
        const int y = static_cast<int>(std::lround(feld.top() - e * 0.3));
        std::vector<double> mitten;
        double summe = 0, gewicht = 0;
        const int rechts = static_cast<int>(feld.right()) - 1;
        for (int x = static_cast<int>(feld.left()) + 2; x <= rechts + 1; ++x) {
            const double dunkel = x <= rechts ? 255 - qGray(bild.pixel(x, y)) : 0;
            if (dunkel > 40) {
                summe += x * dunkel;
                gewicht += dunkel;
            } else if (gewicht > 0) {
                mitten.push_back(summe / gewicht + 0.5);
                summe = gewicht = 0;
            }
        }
        std::vector<double> erwartet{x_bei_winkel(flaeche, std::atan(n) / Pi * 180)};
        if (n < 1) erwartet.push_back(x_bei_winkel(flaeche, std::asin(n) / Pi * 180));
        ASSERT_EQ(mitten.size(), erwartet.size()) << n;
        for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_NEAR(mitten[i], erwartet[i], 1.0) << n << " " << i;
    }
}

// The cursor's four values are the readouts of that setting, as the table
// command writes them.
TEST_F(Kurvenbild, CursorZeigtDieAnzeigen)
{
    for (const auto& [winkel, n] : {std::pair{"45", "1.5"}, std::pair{"56.3", "1.50"}, std::pair{"0", "3.01"},
                                    std::pair{"41.9", "0.67"}, std::pair{"90", "1.33"}}) {
        const auto lauf = zeichnen({"--index", n, "--angle", winkel}, "c.svg");
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto tabelle = export_starten({"table", "--angles", winkel, "--indices", n});
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        // einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,durchlaessigkeit,summe
        const QStringList zeile =
            QString::fromStdString(tabelle.ausgabe).split('\n', Qt::SkipEmptyParts).value(1).split(',');
        ASSERT_EQ(zeile.size(), 8);
        const QStringList t = texte("c.svg");
        const int anfang = t.indexOf(zeile[0] + QStringLiteral(" \u00B0"));
        ASSERT_GE(anfang, 0) << t.join('|').toStdString();
        ASSERT_LT(anfang + 4, t.size());
        EXPECT_EQ(t[anfang + 1], QStringLiteral("R\u22A5  ") + zeile[3]);
        EXPECT_EQ(t[anfang + 2], QStringLiteral("R\u2225  ") + zeile[4]);
        EXPECT_EQ(t[anfang + 3], QStringLiteral("R  ") + zeile[5]);
        EXPECT_EQ(t[anfang + 4], QStringLiteral("T  ") + zeile[6]);
    }
}

TEST_F(Kurvenbild, PNGUndSVGNachDerEndungInDerVerlangtenGroesse)
{
    auto lauf = zeichnen({"--index", "1.33", "--size", "320x200"}, "a.PNG");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, "");
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(QImage(QString::fromStdString(pfad("a.PNG")), "PNG").size(), QSize(320, 200));

    lauf = zeichnen({"--index", "1.33"}, "a.svg");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    QFile svg(QString::fromStdString(pfad("a.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray inhalt = svg.readAll();
    EXPECT_TRUE(inhalt.startsWith("<?xml")) << inhalt.left(40).toStdString();
    EXPECT_TRUE(inhalt.contains("viewBox=\"0 0 800 500\""));
    EXPECT_EQ(dateien(), (QStringList{"a.PNG", "a.svg"}));
}

// Bad input: one line on stderr, nothing on stdout, status 2, no file. A file
// that cannot be written: status 1, no file.
TEST_F(Kurvenbild, FehlerWieBeiDenAnderenBefehlen)
{
    struct Fall {
        std::vector<std::string> optionen;
        std::string datei;
        int status;
        const char* im_text;
    };
    const std::string fehlt = pfad("fehlt/k.png");
    const Fall faelle[] = {
        {{}, "k.png", 2, "missing --index"},
        {{"--index", "0"}, "k.png", 2, "--index"},
        {{"--index", "3.02"}, "k.png", 2, "--index"},
        {{"--index", "1.505"}, "k.png", 2, "--index"},
        {{"--index", "eins"}, "k.png", 2, "--index"},
        {{"--index", "1.5", "--angle", "90.1"}, "k.png", 2, "--angle"},
        {{"--index", "1.5", "--angle", "-0.1"}, "k.png", 2, "--angle"},
        {{"--index", "1.5", "--angle", "45.05"}, "k.png", 2, "--angle"},
        {{"--index", "1.5", "--size", "63x500"}, "k.png", 2, "--size"},
        {{"--index", "1.5", "--size", "800x4321"}, "k.png", 2, "--size"},
        {{"--index", "1.5", "--size", "800"}, "k.png", 2, "--size"},
        {{"--index", "1.5", "--size", "800x"}, "k.png", 2, "--size"},
        {{"--index", "1.5", "--size", "800x500x2"}, "k.png", 2, "--size"},
        {{"--index", "1.5"}, "k.jpg", 2, ".png"},
        {{"--index", "1.5"}, "k", 2, ".svg"},
        {{"--index", "1.5", "--farbe", "rot"}, "k.png", 2, "unknown option"},
        {{"--index", "1.5"}, "fehlt/k.png", 1, "cannot write"},
    };
    for (const Fall& f : faelle) {
        const auto lauf = zeichnen(f.optionen, f.datei);
        std::string zeigen;
        for (const auto& o : f.optionen) zeigen += o + " ";
        zeigen += f.datei;
        EXPECT_EQ(lauf.status, f.status) << zeigen;
        EXPECT_EQ(lauf.ausgabe, "") << zeigen;
        EXPECT_NE(lauf.fehler.find(f.im_text), std::string::npos) << zeigen << ": " << lauf.fehler;
        EXPECT_EQ(lauf.fehler.rfind("lumirax-export plot: ", 0), 0u) << lauf.fehler;
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.back(), '\n') << zeigen;
        EXPECT_TRUE(dateien().isEmpty()) << zeigen << ": " << dateien().join(' ').toStdString();
    }
    // A missing value and no -o at all.
    for (const std::vector<std::string>& argumente : {std::vector<std::string>{"plot", "--index", "1.5", "-o"},
                                                      std::vector<std::string>{"plot", "--index", "1.5"}}) {
        const auto lauf = export_starten(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.ausgabe, "");
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << lauf.fehler;
    }
}

// With --amplitudes the cursor shows the signed coefficients of the optics
// at its setting, the legend names them, and the y axis says what it shows;
// without, it says "Anteil der Lichtleistung".
TEST_F(Kurvenbild, AmplitudenMitVorzeichenAmCursor)
{
    for (const auto& [winkel, n] : {std::pair{45, 150}, std::pair{0, 150}, std::pair{40, 67}, std::pair{20, 67}}) {
        const std::string name = "a.svg";
        const auto lauf =
            zeichnen({"--index", brechzahl_text(n / 100.0), "--angle", std::to_string(winkel), "--amplitudes"}, name);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
        const QStringList t = texte(name);
        const TOptik o = optik_berechnen(winkel_aus_position(winkel * 10), n / 100.0);
        const auto zahl = [](double w) {
            QString z = QString::asprintf("%.4f", w);
            if (z.startsWith('-')) z.replace(0, 1, QChar(0x2212));
            return z;
        };
        const int anfang = t.indexOf(QString::number(winkel) + QStringLiteral(".0 \u00B0"));
        ASSERT_GE(anfang, 0) << t.join('|').toStdString();
        ASSERT_LT(anfang + 4, t.size());
        EXPECT_EQ(t[anfang + 1], QStringLiteral("r\u22A5  ") + zahl(o.r_senkrecht));
        EXPECT_EQ(t[anfang + 2], QStringLiteral("r\u2225  ") + zahl(o.r_parallel));
        EXPECT_EQ(t[anfang + 3], QStringLiteral("t\u22A5  ") + zahl(o.t_senkrecht));
        EXPECT_EQ(t[anfang + 4], QStringLiteral("t\u2225  ") + zahl(o.t_parallel));
        EXPECT_TRUE(t.contains(QStringLiteral("Amplitude: Feldst\u00E4rke zur einfallenden")));
        EXPECT_FALSE(t.contains(QStringLiteral("Anteil der Lichtleistung")));
        // A negative r has its tick below zero.
        EXPECT_EQ(t.contains(QStringLiteral("\u22120.5")), o.r_senkrecht < 0 || o.r_parallel < 0 || n < 100)
            << t.join('|').toStdString();
    }
    const auto lauf = zeichnen({"--index", "1.5"}, "r.svg");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(texte("r.svg").contains(QStringLiteral("Anteil der Lichtleistung")));
}

// R and T differ in their line, not only in their colour: in the SVG every
// curve's stroke has its own dash pattern, R's solid and T's not.
TEST_F(Kurvenbild, RundTMitVerschiedenenLinien)
{
    const auto lauf = zeichnen({"--index", "1.5"}, "l.svg");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    QFile datei(QString::fromStdString(pfad("l.svg")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(datei.readAll());
    // The curves are the long polylines; each one's group names its stroke.
    const auto strich = [&svg](const QString& farbe) {
        static const QRegularExpression gruppe(
            QStringLiteral("<g [^>]*stroke=\"(#[0-9a-f]{6})\"[^>]*>\\s*<polyline[^>]*points=\"([^\"]*)\""));
        for (const auto& m : gruppe.globalMatch(svg)) {
            if (m.captured(1) != farbe || m.captured(2).count(',') < 800) continue;
            const QString kopf = m.captured(0).left(m.captured(0).indexOf(QStringLiteral("<polyline")));
            const auto muster = QRegularExpression(QStringLiteral("stroke-dasharray=\"([^\"]*)\"")).match(kopf);
            return muster.hasMatch() ? muster.captured(1) : QStringLiteral("solid");
        }
        return QString();
    };
    const QString R = strich(QStringLiteral("#800080"));
    const QString T = strich(QStringLiteral("#008000"));
    const QString Rs = strich(QStringLiteral("#0000ff"));
    const QString Rp = strich(QStringLiteral("#ff0000"));
    ASSERT_FALSE(R.isEmpty() || T.isEmpty() || Rs.isEmpty() || Rp.isEmpty()) << svg.left(3000).toStdString();
    EXPECT_EQ(R, QStringLiteral("solid"));
    EXPECT_NE(T, QStringLiteral("solid"));
    EXPECT_EQ(QSet<QString>({R, T, Rs, Rp}).size(), 4)
        << R.toStdString() << " " << T.toStdString() << " " << Rs.toStdString() << " " << Rp.toStdString();
}

} // namespace
