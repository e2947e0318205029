#include "view/kurvenbild.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Letzte_Position = Winkelregler.Max; // 90.0°

// The angle control position nearest to an angle in degrees, within its ends.
int position_fuer(double grad)
{
    if (!(grad > 0)) return Winkelregler.Min;
    if (grad >= 90) return Letzte_Position;
    return std::clamp(regler_position(Winkelregler, grad), Winkelregler.Min, Letzte_Position);
}

// It has the signs ⊥ and ∥ of its own.
const QString Schrift = QStringLiteral("DejaVu Sans");

// Which value of a curve point a curve shows.
using TKurvenwertzeiger = double TKurvenwert::*;

// One curve: how it is drawn and which value it shows.
struct TKurvenart {
    const char* name;
    QColor farbe;
    Qt::PenStyle stil;
    double breite; // in units of the font height
    TKurvenwertzeiger wert;
};

const TKurvenart Kurvenarten[] = {
    {"R\u22A5", QColor(0, 0, 255), Qt::DashLine, 0.11, &TKurvenwert::R_senkrecht},
    {"R\u2225", QColor(255, 0, 0), Qt::DashDotLine, 0.11, &TKurvenwert::R_parallel},
    {"R", QColor(128, 0, 128), Qt::SolidLine, 0.17, &TKurvenwert::Reflexionsgrad},
    {"T", QColor(0, 128, 0), Qt::SolidLine, 0.17, &TKurvenwert::Durchlaessigkeit},
};

const QColor Achsenfarbe(0, 0, 0);
const QColor Gitterfarbe(215, 215, 215);
const QColor Markenfarbe(90, 90, 90);

// The font height that every length of the plot is measured in.
double einheit(const QRectF& flaeche)
{
    return std::max(6.0, std::min(flaeche.width(), flaeche.height() * 1.6) / 48);
}

QFont schrift(double groesse, bool fett = false)
{
    QFont f(Schrift);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(groesse))));
    f.setBold(fett);
    return f;
}

QString grad_text(double grad)
{
    return QString::fromStdString(grad_beschriftung(winkel_text(grad)));
}

double x_bei(const QRectF& feld, double grad)
{
    return feld.left() + feld.width() * grad / 90;
}

double y_bei(const QRectF& feld, double wert)
{
    return feld.bottom() - feld.height() * wert;
}

QPen stift(const QColor& farbe, double breite, Qt::PenStyle stil = Qt::SolidLine)
{
    return QPen(farbe, breite, stil, Qt::FlatCap, Qt::RoundJoin);
}

void gitter_zeichnen(QPainter& maler, const QRectF& feld, double e)
{
    maler.setFont(schrift(e * 0.9));
    const QFontMetricsF m(maler.font(), maler.device());
    for (int grad = 0; grad <= 90; grad += 10) {
        const double x = x_bei(feld, grad);
        maler.setPen(stift(Gitterfarbe, e * 0.06));
        if (grad > 0 && grad < 90) maler.drawLine(QPointF(x, feld.top()), QPointF(x, feld.bottom()));
        maler.setPen(stift(Achsenfarbe, e * 0.08));
        maler.drawLine(QPointF(x, feld.bottom()), QPointF(x, feld.bottom() + e * 0.3));
        const QString text = QString::number(grad);
        maler.drawText(QPointF(x - m.horizontalAdvance(text) / 2, feld.bottom() + e * 0.4 + m.ascent()), text);
    }
    for (int zehntel = 0; zehntel <= 10; zehntel += 2) {
        const double y = y_bei(feld, zehntel / 10.0);
        maler.setPen(stift(Gitterfarbe, e * 0.06));
        if (zehntel > 0 && zehntel < 10) maler.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
        maler.setPen(stift(Achsenfarbe, e * 0.08));
        maler.drawLine(QPointF(feld.left() - e * 0.3, y), QPointF(feld.left(), y));
        // The program's decimal point, whatever the locale.
        const QString text = QString::fromStdString(zahl_formatieren(zehntel / 10.0, 1, 1));
        maler.drawText(QPointF(feld.left() - e * 0.45 - m.horizontalAdvance(text), y + m.ascent() * 0.36), text);
    }
    maler.setPen(stift(Achsenfarbe, e * 0.08));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);
    const QString achse = QStringLiteral("Einfallswinkel in \u00B0");
    maler.drawText(QPointF(feld.right() - m.horizontalAdvance(achse),
                           feld.bottom() + e * 0.5 + m.ascent() + m.height()),
                   achse);
}

void kopf_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurven& kurven, double e)
{
    maler.setFont(schrift(e, true));
    QFontMetricsF m(maler.font(), maler.device());
    const double grundlinie = flaeche.top() + e * 0.4 + m.ascent();
    maler.setPen(Achsenfarbe);
    maler.drawText(QPointF(flaeche.left() + e * 0.6, grundlinie),
                   QStringLiteral("Rel. Brechzahl ") + QString::fromStdString(brechzahl_text(kurven.brechzahl)));

    // The legend, right-aligned in the same row: a piece of each curve and its name.
    maler.setFont(schrift(e));
    m = QFontMetricsF(maler.font(), maler.device());
    const double stueck = e * 2.2;
    double x = flaeche.right() - e * 0.6;
    for (auto art = std::rbegin(Kurvenarten); art != std::rend(Kurvenarten); ++art) {
        const QString name = QString::fromUtf8(art->name);
        x -= m.horizontalAdvance(name);
        maler.setPen(Achsenfarbe);
        maler.drawText(QPointF(x, grundlinie), name);
        x -= e * 0.3 + stueck;
        maler.setPen(stift(art->farbe, e * art->breite, art->stil));
        const double y = grundlinie - m.ascent() * 0.35;
        maler.drawLine(QPointF(x, y), QPointF(x + stueck, y));
        x -= e * 0.9;
    }
}

void kurve_zeichnen(QPainter& maler, const QRectF& feld, const TKurven& kurven, const TKurvenart& art, double e)
{
    QPolygonF linie;
    linie.reserve(static_cast<int>(kurven.werte.size()));
    for (std::size_t p = 0; p < kurven.werte.size(); ++p)
        linie << QPointF(x_bei(feld, static_cast<double>(p) / Winkelregler.Teiler),
                         y_bei(feld, kurven.werte[p].*art.wert));
    maler.setPen(stift(art.farbe, e * art.breite, art.stil));
    maler.setBrush(Qt::NoBrush);
    maler.drawPolyline(linie);
}

// A mark: a dashed line across the axes and its label above them, where
// marken_beschriftungen puts it.
void marke_zeichnen(QPainter& maler, const QRectF& feld, double grad, const TMarkenbeschriftung& beschriftung, double e)
{
    const double x = x_bei(feld, grad);
    maler.setPen(stift(Markenfarbe, e * 0.1, Qt::DashLine));
    maler.drawLine(QPointF(x, feld.top() - e * 0.5), QPointF(x, feld.bottom()));
    maler.setFont(schrift(e * 0.9));
    maler.setPen(Markenfarbe);
    maler.drawText(QPointF(beschriftung.rahmen.left(), feld.top() - e * 0.55), beschriftung.text);
}

// The cursor's box: its lines of text and where it stands.
struct TCursorkasten {
    double x; // the cursor line
    int position;
    QStringList zeilen;
    QRectF rahmen;
};

TCursorkasten cursor_kasten(const QRectF& feld, const TKurven& kurven, double grad, double e, const QFontMetricsF& m)
{
    TCursorkasten k;
    k.position = std::min(position_fuer(grad), static_cast<int>(kurven.werte.size()) - 1);
    const double winkel_grad = k.position / static_cast<double>(Winkelregler.Teiler);
    const TKurvenwert& wert = kurven.werte[static_cast<std::size_t>(k.position)];
    k.x = x_bei(feld, winkel_grad);
    k.zeilen << grad_text(winkel_grad);
    for (const TKurvenart& art : Kurvenarten)
        k.zeilen << QString::fromUtf8(art.name) + QStringLiteral("  ") +
                        QString::fromStdString(anteil_text(wert.*art.wert));
    double breite = 0;
    for (const QString& z : k.zeilen) breite = std::max(breite, m.horizontalAdvance(z));
    const QSizeF kasten(breite + e * 0.8, m.height() * k.zeilen.size() + e * 0.5);
    // Beside the line, on the side with room, in the middle band of the axes.
    const bool rechts = k.x + e * 0.5 + kasten.width() <= feld.right();
    k.rahmen = QRectF(QPointF(rechts ? k.x + e * 0.5 : k.x - e * 0.5 - kasten.width(),
                              feld.center().y() - kasten.height() / 2),
                      kasten);
    return k;
}

void cursor_zeichnen(QPainter& maler, const QRectF& feld, const TKurven& kurven, double grad, double e)
{
    maler.setFont(schrift(e * 0.9));
    const QFontMetricsF m(maler.font(), maler.device());
    const TCursorkasten k = cursor_kasten(feld, kurven, grad, e, m);
    const TKurvenwert& wert = kurven.werte[static_cast<std::size_t>(k.position)];
    maler.setPen(stift(Achsenfarbe, e * 0.1));
    maler.drawLine(QPointF(k.x, feld.top()), QPointF(k.x, feld.bottom()));
    for (const TKurvenart& art : Kurvenarten) {
        maler.setPen(stift(Achsenfarbe, e * 0.06));
        maler.setBrush(art.farbe);
        maler.drawEllipse(QPointF(k.x, y_bei(feld, wert.*art.wert)), e * 0.22, e * 0.22);
    }
    maler.setPen(stift(Achsenfarbe, e * 0.06));
    maler.setBrush(QColor(255, 255, 255, 230));
    maler.drawRect(k.rahmen);
    double y = k.rahmen.top() + e * 0.25 + m.ascent();
    for (int i = 0; i < k.zeilen.size(); ++i) {
        maler.setPen(i == 0 ? Achsenfarbe : Kurvenarten[i - 1].farbe.darker(i == 4 ? 100 : 110));
        maler.drawText(QPointF(k.rahmen.left() + e * 0.4, y), k.zeilen[i]);
        y += m.height();
    }
}

} // namespace

TKurven kurven_berechnen(double brechzahl_2)
{
    TKurven k;
    k.brechzahl = brechzahl_2;
    k.werte.reserve(Letzte_Position + 1);
    for (int p = Winkelregler.Min; p <= Letzte_Position; ++p) {
        const TOptik o = optik_berechnen(winkel_aus_position(p), brechzahl_2);
        k.werte.push_back({o.R_senkrecht, o.R_parallel, o.Reflexionsgrad, o.Durchlaessigkeit});
    }
    if (const auto b = brewsterwinkel(brechzahl_2)) k.brewster_grad = bogen_in_grad(*b);
    if (const auto g = grenzwinkel(brechzahl_2)) k.grenz_grad = bogen_in_grad(*g);
    return k;
}

QRectF kurvenfeld(const QRectF& flaeche)
{
    const double e = einheit(flaeche);
    return QRectF(QPointF(flaeche.left() + e * 3.0, flaeche.top() + e * 3.6),
                  QPointF(flaeche.right() - e * 1.2, flaeche.bottom() - e * 3.4));
}

double winkel_bei(const QRectF& flaeche, double x)
{
    const QRectF feld = kurvenfeld(flaeche);
    return position_fuer(90 * (x - feld.left()) / feld.width()) / static_cast<double>(Winkelregler.Teiler);
}

double x_bei_winkel(const QRectF& flaeche, double grad)
{
    return x_bei(kurvenfeld(flaeche), grad);
}

std::vector<TMarkenbeschriftung> marken_beschriftungen(const QRectF& flaeche, const TKurven& kurven,
                                                       const QPaintDevice* geraet)
{
    const double e = einheit(flaeche);
    const QRectF feld = kurvenfeld(flaeche);
    const QFont f = schrift(e * 0.9);
    const QFontMetricsF m = geraet ? QFontMetricsF(f, geraet) : QFontMetricsF(f);
    const double grundlinie = feld.top() - e * 0.55;
    std::vector<TMarkenbeschriftung> beschriftungen;
    // Where the label may begin at the earliest: right of the one before.
    double frei_ab = flaeche.left() + e * 0.2;
    auto setzen = [&](double grad, const QString& text, bool links) {
        const double x = x_bei(feld, grad);
        const double breite = m.horizontalAdvance(text);
        // Beginning at its line, or ending there where two marks share the row.
        double anfang = links ? x - e * 0.2 - breite : x + e * 0.2;
        anfang = std::min(std::max(anfang, frei_ab), flaeche.right() - e * 0.2 - breite);
        beschriftungen.push_back({QRectF(anfang, grundlinie - m.ascent(), breite, m.height()), text});
        frei_ab = anfang + breite + e * 0.6;
    };
    // Both marks stand close together for n < 1: the Brewster angle's label
    // ends at its line, the critical angle's begins at its own, and for a
    // small n, where both lines crowd the left edge, it moves right past the
    // first.
    const bool beide = kurven.brewster_grad && kurven.grenz_grad;
    if (kurven.brewster_grad) setzen(*kurven.brewster_grad, brewster_beschriftung(*kurven.brewster_grad), beide);
    if (kurven.grenz_grad) setzen(*kurven.grenz_grad, grenzwinkel_beschriftung(*kurven.grenz_grad), false);
    return beschriftungen;
}

QString brewster_beschriftung(double grad)
{
    return QStringLiteral("Brewster-Winkel ") + grad_text(grad);
}

QString grenzwinkel_beschriftung(double grad)
{
    return QStringLiteral("Grenzwinkel ") + grad_text(grad);
}

void kurven_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurven& kurven, std::optional<double> cursor_grad,
                     const TKurvenoptionen& optionen)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.fillRect(flaeche, Qt::white);
    maler.setClipRect(flaeche);
    const double e = einheit(flaeche);
    const QRectF feld = kurvenfeld(flaeche);

    if (optionen.kopf) kopf_zeichnen(maler, flaeche, kurven, e);
    gitter_zeichnen(maler, feld, e);
    if (optionen.marken) {
        const std::vector<TMarkenbeschriftung> beschriftungen = marken_beschriftungen(flaeche, kurven, maler.device());
        std::size_t n = 0;
        for (const std::optional<double>& grad : {kurven.brewster_grad, kurven.grenz_grad})
            if (grad) marke_zeichnen(maler, feld, *grad, beschriftungen[n++], e);
    }

    maler.save();
    maler.setClipRect(feld.adjusted(-e * 0.2, -e * 0.2, e * 0.2, e * 0.2));
    for (const TKurvenart& art : Kurvenarten) kurve_zeichnen(maler, feld, kurven, art, e);
    maler.restore();
    if (cursor_grad && !kurven.werte.empty()) cursor_zeichnen(maler, feld, kurven, *cursor_grad, e);
    maler.restore();
}

void kurven_cursor_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurven& kurven, double cursor_grad)
{
    if (kurven.werte.empty()) return;
    // The painter's state as kurven_zeichnen has it when it draws the cursor.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.setClipRect(flaeche);
    cursor_zeichnen(maler, kurvenfeld(flaeche), kurven, cursor_grad, einheit(flaeche));
    maler.restore();
}

std::array<QRectF, 2> kurven_cursor_bereich(const QRectF& flaeche, const TKurven& kurven, double cursor_grad,
                                            const QPaintDevice* geraet)
{
    if (kurven.werte.empty()) return {};
    const double e = einheit(flaeche);
    const QRectF feld = kurvenfeld(flaeche);
    const QFont f = schrift(e * 0.9);
    const QFontMetricsF m = geraet ? QFontMetricsF(f, geraet) : QFontMetricsF(f);
    const TCursorkasten k = cursor_kasten(feld, kurven, cursor_grad, e, m);
    // The line with the dots on it, and the box, each with its pen's width
    // and a pixel of antialiasing around it.
    const double rand = e * 0.1 + 1;
    const double punkt = e * 0.22 + e * 0.06 + 1;
    const QRectF linie(QPointF(k.x - std::max(rand, punkt), feld.top() - punkt),
                       QPointF(k.x + std::max(rand, punkt), feld.bottom() + punkt));
    return {linie.intersected(flaeche), k.rahmen.adjusted(-rand, -rand, rand, rand).intersected(flaeche)};
}

void kurven_zeichnen(QPainter& maler, const QRectF& flaeche, double brechzahl_2, std::optional<double> cursor_grad,
                     const TKurvenoptionen& optionen)
{
    kurven_zeichnen(maler, flaeche, kurven_berechnen(brechzahl_2), cursor_grad, optionen);
}
