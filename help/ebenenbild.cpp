// Draws the book's figure of the plane of incidence, seen from the front:
// the interface, the normal, the three rays with their wave vectors k, the
// reference direction of E∥ beside each (the ray's direction turned a
// quarter anticlockwise, as the 3D picture draws it) and the mark ⊗ of E⊥,
// which points behind the plane for all three waves.
//
//   lumirax-ebenenbild [--language SPRACHE] WINKEL BRECHZAHL BREITExHOEHE ZIEL.png
//   lumirax-ebenenbild [--language SPRACHE] --huygens WINKEL BRECHZAHL BREITExHOEHE ZIEL.png
//       Huygens' construction of the refracted wave front instead: the
//       incident front reaching A, the elementary waves from A and the
//       points between A and B, and the new front from B touching them.
//
// The labels are in SPRACHE (German by default), from the program's catalogue.
//
// The rays are those of the 3D picture: the renderer's own ray geometry
// after a pass at the setting, so the figure cannot drift from the scene.

#include "optics/anzeige.h"
#include "optics/uebersetzbar.h"
#include "optics/zustand.h"
#include "toolkit/bilddatei.h"
#include "toolkit/uebersetzung.h"
#include "view/szene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct TRichtung {
    double x;
    double y; // upwards
    TRichtung laenge(double l) const
    {
        const double b = std::hypot(x, y);
        return {x / b * l, y / b * l};
    }
    // A quarter turn anticlockwise, as seen from the front of the plane.
    TRichtung gedreht() const { return {-y, x}; }
};

const QColor Strahlfarbe(0, 0, 0);
const QColor Parallelfarbe(200, 0, 0);
const QColor Senkrechtfarbe(0, 0, 160);

class TZeichnung {
public:
    TZeichnung(QPainter& maler, QPointF mitte, double einheit) : maler_(maler), mitte_(mitte), e_(einheit) {}

    QPointF punkt(TRichtung r) const { return {mitte_.x() + r.x, mitte_.y() - r.y}; }

    void pfeil(QPointF von, TRichtung r, const QColor& farbe, double breite)
    {
        const QPointF bis(von.x() + r.x, von.y() - r.y);
        maler_.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::FlatCap));
        const TRichtung kurz = r.laenge(e_ * 0.9);
        const TRichtung quer = kurz.gedreht().laenge(e_ * 0.38);
        const QPointF spitze_basis(bis.x() - kurz.x, bis.y() + kurz.y);
        maler_.drawLine(von, spitze_basis);
        QPainterPath spitze;
        spitze.moveTo(bis);
        spitze.lineTo(spitze_basis.x() + quer.x, spitze_basis.y() - quer.y);
        spitze.lineTo(spitze_basis.x() - quer.x, spitze_basis.y() + quer.y);
        spitze.closeSubpath();
        maler_.fillPath(spitze, farbe);
    }

    // E⊥ into the page: a circle with a cross.
    void hinein(QPointF wo)
    {
        const double r = e_ * 0.45;
        maler_.setPen(QPen(Senkrechtfarbe, e_ * 0.12));
        maler_.setBrush(Qt::white);
        maler_.drawEllipse(wo, r, r);
        const double k = r * 0.7;
        maler_.drawLine(QPointF(wo.x() - k, wo.y() - k), QPointF(wo.x() + k, wo.y() + k));
        maler_.drawLine(QPointF(wo.x() - k, wo.y() + k), QPointF(wo.x() + k, wo.y() - k));
    }

    void text(QPointF wo, const QString& t, const QColor& farbe, bool mittig = false)
    {
        maler_.setPen(farbe);
        const QFontMetricsF m(maler_.font(), maler_.device());
        const double x = mittig ? wo.x() - m.horizontalAdvance(t) / 2 : wo.x();
        maler_.drawText(QPointF(x, wo.y() + m.ascent() / 2.8), t);
    }

    // One wave: its ray from `anfang` along `k`, and at the ray's middle the
    // reference arrow of E∥ and the mark of E⊥.
    void welle(TRichtung anfang, TRichtung k, double laenge, const QString& name)
    {
        const QPointF a = punkt(anfang);
        const TRichtung strahl = k.laenge(laenge);
        pfeil(a, strahl, Strahlfarbe, e_ * 0.12);
        const QPointF mitte(a.x() + strahl.x * 0.55, a.y() - strahl.y * 0.55);
        const TRichtung parallel = k.gedreht().laenge(e_ * 3.2);
        pfeil(mitte, parallel, Parallelfarbe, e_ * 0.14);
        const TRichtung neben = k.laenge(e_ * 1.6);
        hinein(QPointF(mitte.x() + neben.x, mitte.y() - neben.y));
        const TRichtung pl = k.gedreht().laenge(e_ * 4.1);
        text(QPointF(mitte.x() + pl.x, mitte.y() - pl.y), QStringLiteral("E\u2225"), Parallelfarbe, true);
        const TRichtung sl = k.laenge(e_ * 1.6);
        const TRichtung sq = k.gedreht().laenge(-e_ * 1.1);
        text(QPointF(mitte.x() + sl.x + sq.x, mitte.y() - sl.y - sq.y), QStringLiteral("E\u22A5"), Senkrechtfarbe,
             true);
        // The wave's name beside its ray, on the side away from E∥.
        const TRichtung kl = k.laenge(laenge * 0.93);
        const TRichtung kq = k.gedreht().laenge(-e_ * 1.1);
        index_text(QPointF(a.x() + kl.x + kq.x, a.y() - kl.y - kq.y), QStringLiteral("k"), name);
    }

    // A letter with an index below its line, "k" with "e".
    void index_text(QPointF wo, const QString& zeichen, const QString& index)
    {
        const QFont gross = maler_.font();
        const QFontMetricsF m(gross, maler_.device());
        const double breite = m.horizontalAdvance(zeichen);
        text(QPointF(wo.x() - breite / 2, wo.y()), zeichen, Strahlfarbe);
        QFont klein = gross;
        klein.setPixelSize(std::max(1, gross.pixelSize() * 7 / 10));
        maler_.setFont(klein);
        text(QPointF(wo.x() + breite / 2, wo.y() + m.ascent() * 0.3), index, Strahlfarbe);
        maler_.setFont(gross);
    }

private:
    QPainter& maler_;
    QPointF mitte_;
    double e_;
};

// Huygens' construction at the optics' angles of incidence and refraction.
void huygens_zeichnen(QPainter& maler, int breite, int hoehe, double alpha, double beta, double n)
{
    const double e = std::min(breite, hoehe) / 26.0;
    const double s = breite * 0.42; // A to B
    const QPointF mitte(breite / 2.0, hoehe * 0.42);
    const auto punkt = [&](double x, double y) { return QPointF(mitte.x() + x, mitte.y() - y); };
    TZeichnung z(maler, mitte, e);

    maler.fillRect(QRectF(QPointF(0, mitte.y()), QPointF(breite, hoehe)), QColor(200, 240, 240));
    maler.setPen(QPen(Qt::black, e * 0.1));
    maler.drawLine(QPointF(0, mitte.y()), QPointF(breite, mitte.y()));
    z.text(QPointF(e * 0.5, mitte.y() - e * 0.8), uebersetzt("Buch", QT_TRANSLATE_NOOP("Buch", "erster Stoff, v₁")),
           Qt::black);
    z.text(QPointF(e * 0.5, mitte.y() + e * 0.8),
           uebersetzt("Buch", QT_TRANSLATE_NOOP("Buch", "zweiter Stoff, v₂ = v₁ / n")), Qt::black);

    const TRichtung ke{std::sin(alpha), -std::cos(alpha)};
    const TRichtung kg{std::sin(beta), -std::cos(beta)};
    const double ax = -s / 2;
    const double bx = s / 2;
    const double weg1 = s * std::sin(alpha); // v1 · Δt
    const double weg2 = weg1 / n;            // v2 · Δt
    const QPointF A = punkt(ax, 0);
    const QPointF B = punkt(bx, 0);
    const QPointF B_strich = punkt(bx - weg1 * ke.x, -weg1 * ke.y);
    const QPointF T = punkt(ax + weg2 * kg.x, weg2 * kg.y);

    // The incident rays through A and B, and on to their refracted parts.
    const double lang = s * 0.7;
    for (const double x : {ax, bx}) {
        const QPointF fuss = punkt(x, 0);
        z.pfeil(QPointF(fuss.x() - ke.x * lang, fuss.y() + ke.y * lang), ke.laenge(lang), QColor(200, 0, 200), e * 0.1);
        z.pfeil(fuss, kg.laenge(x == ax ? weg2 * 1.45 : s * 0.35), QColor(128, 0, 160), e * 0.1);
    }
    // The elementary waves: from A with the radius v2 · Δt, from the points
    // between with what is left of Δt when the front reaches them.
    maler.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const double anteil = i / 4.0;
        const double r = weg2 * (1 - anteil);
        const QPointF m = punkt(ax + s * anteil, 0);
        maler.setPen(QPen(QColor(0, 90, 160), e * (i == 0 ? 0.1 : 0.06), i == 0 ? Qt::SolidLine : Qt::DashLine));
        maler.drawArc(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
    }
    // The incident front through A and B', the refracted one through T and B.
    maler.setPen(QPen(Qt::black, e * 0.16));
    maler.drawLine(A, B_strich);
    maler.drawLine(T, B);
    maler.setPen(QPen(QColor(0, 90, 160), e * 0.08));
    maler.drawLine(A, T);
    maler.setPen(QPen(QColor(160, 0, 0), e * 0.08));
    maler.drawLine(B_strich, B);

    const auto marke = [&](const QPointF& p, const QString& name, double dx, double dy) {
        maler.setPen(Qt::NoPen);
        maler.setBrush(Qt::black);
        maler.drawEllipse(p, e * 0.18, e * 0.18);
        z.text(QPointF(p.x() + dx * e, p.y() + dy * e), name, Qt::black, true);
    };
    marke(A, QStringLiteral("A"), -0.6, -0.7);
    marke(B, QStringLiteral("B"), 0.7, -0.7);
    marke(B_strich, QStringLiteral("B\u2032"), -0.8, -0.6);
    marke(T, QStringLiteral("C"), -0.9, 0.4);
    z.text(QPointF((B_strich.x() + B.x()) / 2 + e * 1.9, (B_strich.y() + B.y()) / 2 - e * 0.3),
           QStringLiteral("v\u2081 \u00B7 \u0394t"), QColor(160, 0, 0), true);
    z.text(QPointF((A.x() + T.x()) / 2 - e * 1.9, (A.y() + T.y()) / 2), QStringLiteral("v\u2082 \u00B7 \u0394t"),
           QColor(0, 90, 160), true);
    z.text(QPointF(e * 0.5, hoehe - e * 0.9),
           uebersetzt("Buch", QT_TRANSLATE_NOOP("Buch", "einfallende Wellenfront AB′, gebrochene Wellenfront CB")),
           Qt::black);

    // α between the incident front and the interface at A, β between the
    // refracted front and the interface at B.
    maler.setPen(QPen(Qt::black, e * 0.06));
    maler.setBrush(Qt::NoBrush);
    const double bogen = e * 2.6;
    const double a_grad = alpha * 180 / Pi;
    const double b_grad = beta * 180 / Pi;
    maler.drawArc(QRectF(A.x() - bogen, A.y() - bogen, bogen * 2, bogen * 2), 0,
                  static_cast<int>(std::lround(a_grad * 16)));
    maler.drawArc(QRectF(B.x() - bogen, B.y() - bogen, bogen * 2, bogen * 2), 180 * 16,
                  static_cast<int>(std::lround(b_grad * 16)));
    const double am = a_grad / 2 * Pi / 180;
    const double bm = (180 + b_grad / 2) * Pi / 180;
    z.text(QPointF(A.x() + std::cos(am) * bogen * 1.3, A.y() - std::sin(am) * bogen * 1.3), QStringLiteral("\u03B1"),
           Qt::black, true);
    z.text(QPointF(B.x() + std::cos(bm) * bogen * 1.3, B.y() - std::sin(bm) * bogen * 1.3), QStringLiteral("\u03B2"),
           Qt::black, true);
}

bool ganzzahl(const std::string& text, int& wert)
{
    try {
        std::size_t ende = 0;
        wert = std::stoi(text, &ende);
        return ende == text.size();
    } catch (...) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // "--language SPRACHE" first; German without it.
    QString sprache = QStringLiteral("de");
    if (argc > 2 && std::string(argv[1]) == "--language") {
        const auto erkannt = sprache_erkennen(QString::fromLocal8Bit(argv[2]));
        if (!erkannt) {
            std::fprintf(stderr, "lumirax-ebenenbild: no language '%s'\n", argv[2]);
            return 2;
        }
        sprache = *erkannt;
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    sprache_einrichten(sprache);
    if (aktuelle_sprache() != sprache) {
        std::fprintf(stderr, "lumirax-ebenenbild: no catalogue for '%s'\n", qPrintable(sprache));
        return 1;
    }
    // "--huygens" chooses the other figure; the arguments after it are the same.
    const bool huygens = argc > 1 && std::string(argv[1]) == "--huygens";
    if (huygens) {
        --argc;
        ++argv;
    }
    int breite = 0;
    int hoehe = 0;
    const std::string groesse = argc == 5 ? argv[3] : "";
    const auto x = groesse.find('x');
    if (argc != 5 || x == std::string::npos || !ganzzahl(groesse.substr(0, x), breite) ||
        !ganzzahl(groesse.substr(x + 1), hoehe) || breite < 100 || hoehe < 100) {
        std::fputs("usage: lumirax-ebenenbild [--huygens] ANGLE INDEX WxH FILE.png\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QGuiApplication anwendung(qt_argc, qt_argv);

    // The renderer's own rays at the setting.
    const TEingaben eingaben = eingaben_aus_positionen(regler_position(Winkelregler, std::stod(argv[1])),
                                                       regler_position(Brechzahlregler, std::stod(argv[2])));
    const TOptik optik = optik_berechnen(eingaben.Einfallswinkel, eingaben.Brechzahl_2);
    const TStrahlen s = strahlen_berechnen(eingaben.Einfallswinkel, optik);
    const TRichtung einfall{s.Einfall_x, -s.Einfall_y};   // towards the point of incidence
    const TRichtung reflexion{s.Einfall_x, s.Einfall_y};  // away from it, mirrored
    const TRichtung brechung{s.Brechung_x, s.Brechung_y}; // into the second medium
    const double Einfallswinkel = eingaben.Einfallswinkel;
    const double Brechungswinkel = optik.Brechungswinkel;

    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    const double e = std::min(breite, hoehe) / 26.0;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(static_cast<int>(std::lround(e * 0.95)));
    maler.setFont(schrift);
    if (huygens) {
        if (optik.totalreflexion) {
            std::fputs("lumirax-ebenenbild: no refracted wave at this setting\n", stderr);
            return 1;
        }
        huygens_zeichnen(maler, breite, hoehe, Einfallswinkel, Brechungswinkel, optik.rel_Brechzahl);
    } else {
        const QPointF mitte(breite / 2.0, hoehe * 0.55);
        TZeichnung z(maler, mitte, e);

        // The second medium below the interface, the normal through the point.
        maler.fillRect(QRectF(QPointF(0, mitte.y()), QPointF(breite, hoehe)), QColor(200, 240, 240));
        maler.setPen(QPen(Qt::black, e * 0.1));
        maler.drawLine(QPointF(0, mitte.y()), QPointF(breite, mitte.y()));
        maler.setPen(QPen(Qt::black, e * 0.07, Qt::DashDotLine));
        maler.drawLine(QPointF(mitte.x(), e * 0.6), QPointF(mitte.x(), hoehe - e * 0.6));
        z.text(QPointF(e * 0.5, mitte.y() - e * 0.8),
               uebersetzt("Buch", QT_TRANSLATE_NOOP("Buch", "erster Stoff (n₁)")), Qt::black);
        z.text(QPointF(e * 0.5, mitte.y() + e * 0.8),
               uebersetzt("Buch", QT_TRANSLATE_NOOP("Buch", "zweiter Stoff (n₂)")), Qt::black);
        z.text(QPointF(e * 0.5, hoehe - e * 0.9),
               uebersetzt("Buch", QT_TRANSLATE_NOOP("Buch", "⊗ E⊥ zeigt in die Zeichenebene hinein")), Senkrechtfarbe);

        const double l = std::min(breite, hoehe) * 0.46;
        z.welle(einfall.laenge(-l * 1.02), einfall, l, QStringLiteral("e"));
        z.welle({0, 0}, reflexion, l, QStringLiteral("r"));
        z.welle({0, 0}, brechung, l * 0.8, QStringLiteral("g"));

        // The angles at the normal.
        maler.setPen(QPen(Qt::black, e * 0.06));
        maler.setBrush(Qt::NoBrush);
        const double bogen = e * 2.4;
        const double alpha = Einfallswinkel * 180 / Pi;
        const double beta = Brechungswinkel * 180 / Pi;
        const QRectF kreis(mitte.x() - bogen, mitte.y() - bogen, bogen * 2, bogen * 2);
        maler.drawArc(kreis, 90 * 16, static_cast<int>(std::lround(alpha * 16)));
        maler.drawArc(kreis, 270 * 16, static_cast<int>(std::lround(beta * 16)));
        const double a_mitte = (90 + alpha / 2) * Pi / 180;
        const double b_mitte = (270 + beta / 2) * Pi / 180;
        z.text(QPointF(mitte.x() + std::cos(a_mitte) * bogen * 1.25, mitte.y() - std::sin(a_mitte) * bogen * 1.25),
               QStringLiteral("\u03B1"), Qt::black, true);
        z.text(QPointF(mitte.x() + std::cos(b_mitte) * bogen * 1.25, mitte.y() - std::sin(b_mitte) * bogen * 1.25),
               QStringLiteral("\u03B2"), Qt::black, true);
    }
    maler.end();

    QString fehler;
    if (!png_speichern(bild, QString::fromLocal8Bit(argv[4]), fehler)) {
        std::fprintf(stderr, "lumirax-ebenenbild: cannot write %s: %s\n", argv[4], fehler.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
