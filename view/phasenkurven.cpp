#include "view/phasenkurven.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/polarisation.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "view/kurvenbild.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Named, so that every clang-format version lays the member out alike.
using TPhasenfeld = std::optional<double> TPhasenwert::*;

struct TPhasenart {
    const char* name;
    TStrich strich;
    TPhasenfeld wert;
};

// The strokes of R⊥, R∥ and R in the reflection curves, so that ⊥ and ∥
// read alike in both plots.
const TPhasenart Phasenarten[] = {
    {"\u03B4\u22A5", Strich_senkrecht, &TPhasenwert::senkrecht},
    {"\u03B4\u2225", Strich_parallel, &TPhasenwert::parallel},
    {"\u03B4\u22A5 \u2212 \u03B4\u2225", Strich_gesamt, &TPhasenwert::differenz},
};

const QColor Achsenfarbe(0, 0, 0);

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

void kurve_zeichnen(QPainter& maler, const QRectF& flaeche, const QRectF& feld, const TPhasenkurven& kurven,
                    const TPhasenart& art, double e)
{
    maler.setPen(stift(art.strich.farbe, e * art.strich.breite, art.strich.stil));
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
        linie << QPointF(x_bei_winkel(flaeche, regler_wert(Winkelregler, p)), y_im_feld(feld, *wert));
    }
    if (linie.size() > 1) maler.drawPolyline(linie);
}

void cursor_zeichnen(QPainter& maler, const QRectF& flaeche, const QRectF& feld, const TPhasenkurven& kurven,
                     double grad, double e)
{
    const int position = std::clamp(regler_position(Winkelregler, std::clamp(grad, 0.0, 90.0)), Winkelregler.Min,
                                    std::min(Winkelregler.Max, static_cast<int>(kurven.werte.size()) - 1));
    const double winkel = regler_wert(Winkelregler, position);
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
        maler.setBrush(art.strich.farbe);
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
        maler.setPen(i == 0 ? Achsenfarbe : Phasenarten[i - 1].strich.farbe.darker(110));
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
    TKurvenrahmen rahmen;
    rahmen.brechzahl = kurven.brechzahl;
    for (const TPhasenart& art : Phasenarten) rahmen.legende.push_back({QString::fromUtf8(art.name), art.strich});
    rahmen.unten = -180;
    rahmen.oben = 180;
    rahmen.schritt_zehntel = 900;
    rahmen.stellen = 0;
    rahmen.y_text = QCoreApplication::translate("Kurvenbild", "Phase in °");
    rahmen.brewster_grad = kurven.brewster_grad;
    rahmen.grenz_grad = kurven.grenz_grad;
    kurvenrahmen_zeichnen(maler, flaeche, rahmen);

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
        maler.drawText(feld, Qt::AlignCenter,
                       QCoreApplication::translate("Kurvenbild", "Nichts wird reflektiert: keine Phase."));
    }
    if (cursor_grad && !kurven.werte.empty()) cursor_zeichnen(maler, flaeche, feld, kurven, *cursor_grad, e);
    maler.restore();
}
