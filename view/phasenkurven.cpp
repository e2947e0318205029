#include "view/phasenkurven.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/polarisation.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "view/kurvenbild.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

struct TPhasenart {
    const char* name;
    QColor farbe;
    Qt::PenStyle stil;
    double breite; // in units of the font height
    std::optional<double> TPhasenwert::*wert;
};

// The colours and strokes of R⊥ and R∥ in the reflection curves, so that ⊥
// and ∥ read alike in both plots.
const TPhasenart Phasenarten[] = {
    {"\u03B4\u22A5", QColor(0, 0, 255), Qt::DashLine, 0.11, &TPhasenwert::senkrecht},
    {"\u03B4\u2225", QColor(255, 0, 0), Qt::DashDotLine, 0.11, &TPhasenwert::parallel},
    {"\u03B4\u22A5 \u2212 \u03B4\u2225", QColor(128, 0, 128), Qt::SolidLine, 0.17, &TPhasenwert::differenz},
};

const QColor Achsenfarbe(0, 0, 0);
const QColor Gitterfarbe(215, 215, 215);
const QColor Markenfarbe(90, 90, 90);

QPen stift(const QColor& farbe, double breite, Qt::PenStyle stil = Qt::SolidLine)
{
    return QPen(farbe, breite, stil, Qt::FlatCap, Qt::RoundJoin);
}

double y_im_feld(const QRectF& feld, double grad)
{
    return feld.bottom() - feld.height() * (grad + 180) / 360;
}

QString grad_text(double grad)
{
    return QString::fromStdString(grad_beschriftung(winkel_text(grad)));
}

// The program's minus sign is a hyphen; the plot writes a real one.
QString minus(QString text)
{
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

void gitter_zeichnen(QPainter& maler, const QRectF& flaeche, const QRectF& feld, double e)
{
    maler.setFont(kurven_schrift(e * 0.9));
    const QFontMetricsF m(maler.font(), maler.device());
    for (int grad = 0; grad <= 90; grad += 10) {
        const double x = x_bei_winkel(flaeche, grad);
        maler.setPen(stift(Gitterfarbe, e * 0.06));
        if (grad > 0 && grad < 90) maler.drawLine(QPointF(x, feld.top()), QPointF(x, feld.bottom()));
        maler.setPen(stift(Achsenfarbe, e * 0.08));
        maler.drawLine(QPointF(x, feld.bottom()), QPointF(x, feld.bottom() + e * 0.3));
        const QString text = QString::number(grad);
        maler.drawText(QPointF(x - m.horizontalAdvance(text) / 2, feld.bottom() + e * 0.4 + m.ascent()), text);
    }
    for (int grad = -180; grad <= 180; grad += 90) {
        const double y = y_im_feld(feld, grad);
        maler.setPen(stift(grad == 0 ? Markenfarbe : Gitterfarbe, e * 0.06));
        if (grad > -180 && grad < 180) maler.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
        maler.setPen(stift(Achsenfarbe, e * 0.08));
        maler.drawLine(QPointF(feld.left() - e * 0.3, y), QPointF(feld.left(), y));
        const QString text = minus(QString::number(grad));
        maler.drawText(QPointF(feld.left() - e * 0.45 - m.horizontalAdvance(text), y + m.ascent() * 0.36), text);
    }
    maler.setPen(stift(Achsenfarbe, e * 0.08));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);
    const QString achse = QStringLiteral("Einfallswinkel in \u00B0");
    maler.drawText(QPointF(feld.right() - m.horizontalAdvance(achse),
                           feld.bottom() + e * 0.5 + m.ascent() + m.height()),
                   achse);
    const QString phase = QStringLiteral("Phase in \u00B0");
    maler.drawText(QPointF(flaeche.left() + e * 0.6, feld.bottom() + e * 0.5 + m.ascent() + m.height()), phase);
}

void kopf_zeichnen(QPainter& maler, const QRectF& flaeche, const TPhasenkurven& kurven, double e)
{
    maler.setFont(kurven_schrift(e, true));
    QFontMetricsF m(maler.font(), maler.device());
    const double grundlinie = flaeche.top() + e * 0.4 + m.ascent();
    maler.setPen(Achsenfarbe);
    maler.drawText(QPointF(flaeche.left() + e * 0.6, grundlinie),
                   QStringLiteral("Rel. Brechzahl ") + QString::fromStdString(brechzahl_text(kurven.brechzahl)));
    maler.setFont(kurven_schrift(e));
    m = QFontMetricsF(maler.font(), maler.device());
    const double stueck = e * 2.2;
    double x = flaeche.right() - e * 0.6;
    for (auto art = std::rbegin(Phasenarten); art != std::rend(Phasenarten); ++art) {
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

void kurve_zeichnen(QPainter& maler, const QRectF& flaeche, const QRectF& feld, const TPhasenkurven& kurven,
                    const TPhasenart& art, double e)
{
    maler.setPen(stift(art.farbe, e * art.breite, art.stil));
    maler.setBrush(Qt::NoBrush);
    // A phase wraps from −180° to 180° and jumps by 180° at a sign change:
    // the line breaks there instead of crossing the plot.
    QPolygonF linie;
    std::optional<double> vorher;
    for (std::size_t p = 0; p < kurven.werte.size(); ++p) {
        const std::optional<double> wert = kurven.werte[p].*art.wert;
        if (!wert || (vorher && std::abs(*wert - *vorher) > 90)) {
            if (linie.size() > 1) maler.drawPolyline(linie);
            linie.clear();
        }
        vorher = wert;
        if (!wert) continue;
        linie << QPointF(x_bei_winkel(flaeche, static_cast<double>(p) / Winkelregler.Teiler), y_im_feld(feld, *wert));
    }
    if (linie.size() > 1) maler.drawPolyline(linie);
}

void cursor_zeichnen(QPainter& maler, const QRectF& flaeche, const QRectF& feld, const TPhasenkurven& kurven,
                     double grad, double e)
{
    const int position = std::clamp(regler_position(Winkelregler, std::clamp(grad, 0.0, 90.0)), Winkelregler.Min,
                                    std::min(Winkelregler.Max, static_cast<int>(kurven.werte.size()) - 1));
    const double winkel = position / static_cast<double>(Winkelregler.Teiler);
    const TPhasenwert& wert = kurven.werte[static_cast<std::size_t>(position)];
    const double x = x_bei_winkel(flaeche, winkel);
    maler.setPen(stift(Achsenfarbe, e * 0.1));
    maler.drawLine(QPointF(x, feld.top()), QPointF(x, feld.bottom()));
    QStringList zeilen{grad_text(winkel)};
    for (const TPhasenart& art : Phasenarten) {
        const std::optional<double> w = wert.*art.wert;
        zeilen << QString::fromUtf8(art.name) + QStringLiteral("  ") +
                      (w ? minus(QString::fromStdString(grad_beschriftung(phase_text(*w)))) : QStringLiteral("\u2013"));
        if (!w) continue;
        maler.setPen(stift(Achsenfarbe, e * 0.06));
        maler.setBrush(art.farbe);
        maler.drawEllipse(QPointF(x, y_im_feld(feld, *w)), e * 0.22, e * 0.22);
    }
    maler.setFont(kurven_schrift(e * 0.9));
    const QFontMetricsF m(maler.font(), maler.device());
    double breite = 0;
    for (const QString& z : zeilen) breite = std::max(breite, m.horizontalAdvance(z));
    const QSizeF kasten(breite + e * 0.8, m.height() * zeilen.size() + e * 0.5);
    const bool rechts = x + e * 0.5 + kasten.width() <= feld.right();
    const QRectF rahmen(QPointF(rechts ? x + e * 0.5 : x - e * 0.5 - kasten.width(), feld.top() + e * 0.5), kasten);
    maler.setPen(stift(Achsenfarbe, e * 0.06));
    maler.setBrush(QColor(255, 255, 255, 230));
    maler.drawRect(rahmen);
    double y = rahmen.top() + e * 0.25 + m.ascent();
    for (int i = 0; i < zeilen.size(); ++i) {
        maler.setPen(i == 0 ? Achsenfarbe : Phasenarten[i - 1].farbe.darker(110));
        maler.drawText(QPointF(rahmen.left() + e * 0.4, y), zeilen[i]);
        y += m.height();
    }
}

} // namespace

TPhasenkurven phasenkurven_berechnen(double brechzahl_2)
{
    TPhasenkurven k;
    k.brechzahl = brechzahl_2;
    k.werte.reserve(Winkelregler.Max + 1);
    for (int p = Winkelregler.Min; p <= Winkelregler.Max; ++p) {
        const TPolarisation pol = polarisation_berechnen(winkel_aus_position(p), brechzahl_2);
        k.werte.push_back({pol.phase_senkrecht, pol.phase_parallel, pol.phasendifferenz});
    }
    if (const auto b = brewsterwinkel(brechzahl_2)) k.brewster_grad = bogen_in_grad(*b);
    if (const auto g = grenzwinkel(brechzahl_2)) k.grenz_grad = bogen_in_grad(*g);
    return k;
}

double y_bei_phase(const QRectF& flaeche, double grad)
{
    return y_im_feld(kurvenfeld(flaeche), grad);
}

void phasenkurven_zeichnen(QPainter& maler, const QRectF& flaeche, const TPhasenkurven& kurven,
                           std::optional<double> cursor_grad)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.fillRect(flaeche, Qt::white);
    maler.setClipRect(flaeche);
    const double e = kurven_einheit(flaeche);
    const QRectF feld = kurvenfeld(flaeche);
    kopf_zeichnen(maler, flaeche, kurven, e);
    gitter_zeichnen(maler, flaeche, feld, e);

    // The marks where the reflection curves have them, labelled alike.
    TKurven marken;
    marken.brechzahl = kurven.brechzahl;
    marken.brewster_grad = kurven.brewster_grad;
    marken.grenz_grad = kurven.grenz_grad;
    const std::vector<TMarkenbeschriftung> beschriftungen = marken_beschriftungen(flaeche, marken, maler.device());
    std::size_t n = 0;
    for (const std::optional<double>& grad : {kurven.brewster_grad, kurven.grenz_grad}) {
        if (!grad) continue;
        const double x = x_bei_winkel(flaeche, *grad);
        maler.setPen(stift(Markenfarbe, e * 0.1, Qt::DashLine));
        maler.drawLine(QPointF(x, feld.top() - e * 0.5), QPointF(x, feld.bottom()));
        maler.setFont(kurven_schrift(e * 0.9));
        maler.setPen(Markenfarbe);
        maler.drawText(QPointF(beschriftungen[n].rahmen.left(), feld.top() - e * 0.55), beschriftungen[n].text);
        ++n;
    }

    maler.save();
    maler.setClipRect(feld.adjusted(-e * 0.2, -e * 0.2, e * 0.2, e * 0.2));
    // The difference underneath: where it runs along 0° or 180° with a phase,
    // the dashes of the phase stay visible on it.
    for (auto art = std::rbegin(Phasenarten); art != std::rend(Phasenarten); ++art)
        kurve_zeichnen(maler, flaeche, feld, kurven, *art, e);
    maler.restore();
    if (!kurven.werte.empty() && !kurven.werte.front().senkrecht) {
        maler.setFont(kurven_schrift(e));
        maler.setPen(Achsenfarbe);
        maler.drawText(feld, Qt::AlignCenter, QStringLiteral("Nichts wird reflektiert: keine Phase."));
    }
    if (cursor_grad && !kurven.werte.empty()) cursor_zeichnen(maler, flaeche, feld, kurven, *cursor_grad, e);
    maler.restore();
}
