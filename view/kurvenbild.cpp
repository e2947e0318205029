#include "view/kurvenbild.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"

#include <QCoreApplication>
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
    TStrich strich;
    TKurvenwertzeiger wert;
};

// R and T differ in their line as well as their colour, for prints in grey
// and for readers who cannot tell the colours apart.
const TKurvenart Kurvenarten[] = {
    {"R\u22A5", Strich_senkrecht, &TKurvenwert::R_senkrecht},
    {"R\u2225", Strich_parallel, &TKurvenwert::R_parallel},
    {"R", Strich_gesamt, &TKurvenwert::Reflexionsgrad},
    {"T", {QColor(0, 128, 0), Qt::DotLine, 0.2}, &TKurvenwert::Durchlaessigkeit},
};

const TKurvenart Amplitudenarten[] = {
    {"r\u22A5", {QColor(0, 0, 255), Qt::DashLine, 0.12}, &TKurvenwert::r_senkrecht},
    {"r\u2225", {QColor(255, 0, 0), Qt::DashDotLine, 0.12}, &TKurvenwert::r_parallel},
    {"t\u22A5", {QColor(0, 128, 128), Qt::SolidLine, 0.15}, &TKurvenwert::t_senkrecht},
    {"t\u2225", {QColor(200, 110, 0), Qt::DotLine, 0.2}, &TKurvenwert::t_parallel},
};

const TKurvenart (&arten(const TKurvenoptionen& o))[4]
{
    return o.amplituden ? Amplitudenarten : Kurvenarten;
}

const QColor Totalfarbe(236, 236, 236);

constexpr double Groesste_Amplitude = 3.0;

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

// Axes: a rectangle and the angles and values at its edges.
struct TAchsen {
    QRectF feld;
    double von_grad = 0;
    double bis_grad = 90;
    double unten = 0;
    double oben = 1;
    double x(double grad) const { return feld.left() + feld.width() * (grad - von_grad) / (bis_grad - von_grad); }
    double y(double wert) const { return feld.bottom() - feld.height() * (wert - unten) / (oben - unten); }
};

QPen stift(const QColor& farbe, double breite, Qt::PenStyle stil = Qt::SolidLine)
{
    return QPen(farbe, breite, stil, Qt::FlatCap, Qt::RoundJoin);
}

// The grid with its ticks every `schritt` tenths, labelled with `stellen`
// decimals, the zero line dark where `nulllinie`, and both axes' titles.
void achsen_zeichnen(QPainter& maler, const TAchsen& achsen, int schritt, int stellen, bool nulllinie,
                     const QString& y_text, double e)
{
    const QRectF& feld = achsen.feld;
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
    for (int zehntel = static_cast<int>(std::lround(achsen.unten * 10));
         zehntel <= static_cast<int>(std::lround(achsen.oben * 10)); zehntel += schritt) {
        const double wert = zehntel / 10.0;
        const double y = achsen.y(wert);
        const bool rand = std::abs(y - feld.top()) < 0.5 || std::abs(y - feld.bottom()) < 0.5;
        maler.setPen(stift(zehntel == 0 && nulllinie ? Achsenfarbe : Gitterfarbe, e * (zehntel == 0 ? 0.08 : 0.06)));
        if (!rand) maler.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
        maler.setPen(stift(Achsenfarbe, e * 0.08));
        maler.drawLine(QPointF(feld.left() - e * 0.3, y), QPointF(feld.left(), y));
        // The program's decimal point, whatever the locale, and a true minus.
        QString text = QString::fromStdString(zahl_formatieren(wert, 1, stellen));
        if (text.startsWith('-')) text.replace(0, 1, QChar(0x2212));
        maler.drawText(QPointF(feld.left() - e * 0.45 - m.horizontalAdvance(text), y + m.ascent() * 0.36), text);
    }
    maler.setPen(stift(Achsenfarbe, e * 0.08));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);
    const QString achse = QCoreApplication::translate("Kurvenbild", "Einfallswinkel in °");
    maler.drawText(QPointF(feld.right() - m.horizontalAdvance(achse),
                           feld.bottom() + e * 0.5 + m.ascent() + m.height()),
                   achse);
    // The y axis's label, upright along its left edge.
    maler.save();
    maler.translate(feld.left() - e * 3.1, feld.center().y() + m.horizontalAdvance(y_text) / 2);
    maler.rotate(-90);
    maler.drawText(QPointF(0, 0), y_text);
    maler.restore();
}

void gitter_zeichnen(QPainter& maler, const TAchsen& achsen, const QString& y_text, double e)
{
    // Ticks every 0.2 on the shares, every 0.5 on the amplitudes.
    const bool halbe = achsen.oben - achsen.unten > 1;
    achsen_zeichnen(maler, achsen, halbe ? 5 : 2, 1, halbe, y_text, e);
}

template <typename Eintraege>
void kopfzeile_zeichnen(QPainter& maler, const QRectF& flaeche, double brechzahl, const Eintraege& legende, double e)
{
    maler.setFont(schrift(e, true));
    QFontMetricsF m(maler.font(), maler.device());
    const double grundlinie = flaeche.top() + e * 0.4 + m.ascent();
    maler.setPen(Achsenfarbe);
    maler.drawText(QPointF(flaeche.left() + e * 0.6, grundlinie),
                   QCoreApplication::translate("Kurvenbild", "Rel. Brechzahl %1")
                       .arg(QString::fromStdString(brechzahl_text(brechzahl))));

    // The legend, right-aligned in the same row: a piece of each curve and its name.
    maler.setFont(schrift(e));
    m = QFontMetricsF(maler.font(), maler.device());
    const double stueck = e * 2.2;
    double x = flaeche.right() - e * 0.6;
    for (auto art = std::rbegin(legende); art != std::rend(legende); ++art) {
        const QString name = QString(art->name);
        x -= m.horizontalAdvance(name);
        maler.setPen(Achsenfarbe);
        maler.drawText(QPointF(x, grundlinie), name);
        x -= e * 0.3 + stueck;
        maler.setPen(stift(art->strich.farbe, e * art->strich.breite, art->strich.stil));
        const double y = grundlinie - m.ascent() * 0.35;
        maler.drawLine(QPointF(x, y), QPointF(x + stueck, y));
        x -= e * 0.9;
    }
}

void kopf_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurven& kurven, const TKurvenoptionen& optionen,
                   double e)
{
    kopfzeile_zeichnen(maler, flaeche, kurven.brechzahl, arten(optionen), e);
}

void kurve_zeichnen(QPainter& maler, const TAchsen& achsen, const TKurven& kurven, const TKurvenart& art, double e)
{
    QPolygonF linie;
    linie.reserve(static_cast<int>(kurven.werte.size()));
    for (std::size_t p = 0; p < kurven.werte.size(); ++p)
        linie << QPointF(achsen.x(regler_wert(Winkelregler, p)), achsen.y(kurven.werte[p].*art.wert));
    maler.setPen(stift(art.strich.farbe, e * art.strich.breite, art.strich.stil));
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

void marken_zeichnen(QPainter& maler, const QRectF& flaeche, const QRectF& feld, const TKurven& kurven, double e)
{
    const std::vector<TMarkenbeschriftung> beschriftungen = marken_beschriftungen(flaeche, kurven, maler.device());
    std::size_t n = 0;
    for (const std::optional<double>& grad : {kurven.brewster_grad, kurven.grenz_grad})
        if (grad) marke_zeichnen(maler, feld, *grad, beschriftungen[n++], e);
}

// The cursor's box: its lines of text and where it stands.
struct TCursorkasten {
    double x; // the cursor line
    int position;
    QStringList zeilen;
    QRectF rahmen;
};

TCursorkasten cursor_kasten(const QRectF& feld, const TKurven& kurven, const TKurvenoptionen& optionen, double grad,
                            double e, const QFontMetricsF& m)
{
    TCursorkasten k;
    k.position = std::min(position_fuer(grad), static_cast<int>(kurven.werte.size()) - 1);
    const double winkel_grad = regler_wert(Winkelregler, k.position);
    const TKurvenwert& wert = kurven.werte[static_cast<std::size_t>(k.position)];
    k.x = x_bei(feld, winkel_grad);
    k.zeilen << grad_text(winkel_grad);
    for (const TKurvenart& art : arten(optionen)) {
        QString zahl = QString::fromStdString(anteil_text(wert.*art.wert));
        if (zahl.startsWith('-')) zahl.replace(0, 1, QChar(0x2212));
        k.zeilen << QString::fromUtf8(art.name) + QStringLiteral("  ") + zahl;
    }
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

void cursor_zeichnen(QPainter& maler, const TAchsen& achsen, const TKurven& kurven, const TKurvenoptionen& optionen,
                     double grad, double e)
{
    const QRectF& feld = achsen.feld;
    maler.setFont(schrift(e * 0.9));
    const QFontMetricsF m(maler.font(), maler.device());
    const TCursorkasten k = cursor_kasten(feld, kurven, optionen, grad, e, m);
    const TKurvenwert& wert = kurven.werte[static_cast<std::size_t>(k.position)];
    maler.setPen(stift(Achsenfarbe, e * 0.1));
    maler.drawLine(QPointF(k.x, feld.top()), QPointF(k.x, feld.bottom()));
    for (const TKurvenart& art : arten(optionen)) {
        maler.setPen(stift(Achsenfarbe, e * 0.06));
        maler.setBrush(art.strich.farbe);
        maler.drawEllipse(QPointF(k.x, achsen.y(wert.*art.wert)), e * 0.22, e * 0.22);
    }
    maler.setPen(stift(Achsenfarbe, e * 0.06));
    maler.setBrush(QColor(255, 255, 255, 230));
    maler.drawRect(k.rahmen);
    double y = k.rahmen.top() + e * 0.25 + m.ascent();
    for (int i = 0; i < k.zeilen.size(); ++i) {
        maler.setPen(i == 0 ? Achsenfarbe : arten(optionen)[i - 1].strich.farbe.darker(i == 4 ? 100 : 110));
        maler.drawText(QPointF(k.rahmen.left() + e * 0.4, y), k.zeilen[i]);
        y += m.height();
    }
}

// The inset: its own axes over a white ground, the critical angle's line,
// the curves, and the angles at its lower edge.
void lupe_zeichnen(QPainter& maler, const TLupe& lupe, const TKurven& kurven, const TKurvenoptionen& optionen, double e)
{
    const TAchsen achsen{lupe.feld, lupe.von_grad, lupe.bis_grad, 0, 1};
    maler.setPen(stift(Achsenfarbe, e * 0.08));
    maler.setBrush(Qt::white);
    maler.drawRect(lupe.feld);
    maler.setFont(schrift(e * 0.75));
    const QFontMetricsF m(maler.font(), maler.device());
    for (int grad = static_cast<int>(std::ceil(lupe.von_grad)); grad <= lupe.bis_grad; ++grad) {
        const double x = achsen.x(grad);
        maler.setPen(stift(Gitterfarbe, e * 0.05));
        maler.drawLine(QPointF(x, lupe.feld.top()), QPointF(x, lupe.feld.bottom()));
        if (grad % 2 != 0) continue;
        maler.setPen(Achsenfarbe);
        const QString text = QString::number(grad);
        maler.drawText(QPointF(x - m.horizontalAdvance(text) / 2, lupe.feld.bottom() + e * 0.15 + m.ascent()), text);
    }
    const QString titel = QCoreApplication::translate("Kurvenbild", "vergrößert");
    maler.setPen(Markenfarbe);
    maler.drawText(QPointF(lupe.feld.left() + e * 0.3, lupe.feld.top() + e * 0.2 + m.ascent()), titel);
    if (kurven.grenz_grad) {
        maler.setPen(stift(Markenfarbe, e * 0.08, Qt::DashLine));
        const double x = achsen.x(*kurven.grenz_grad);
        maler.drawLine(QPointF(x, lupe.feld.top()), QPointF(x, lupe.feld.bottom()));
    }
    maler.save();
    maler.setClipRect(lupe.feld);
    for (const TKurvenart& art : arten(optionen)) kurve_zeichnen(maler, achsen, kurven, art, e * 0.8);
    maler.restore();
}

TAchsen achsen_fuer(const QRectF& flaeche, const TKurven& kurven, const TKurvenoptionen& optionen)
{
    const auto [unten, oben] = kurven_wertebereich(kurven, optionen);
    return {kurvenfeld(flaeche), 0, 90, unten, oben};
}

} // namespace

std::pair<double, double> kurven_wertebereich(const TKurven& kurven, const TKurvenoptionen& optionen)
{
    if (!optionen.amplituden || kurven.werte.empty()) return {0.0, 1.0};
    double kleinster = 0;
    double groesster = 1;
    for (const TKurvenwert& w : kurven.werte)
        for (const TKurvenart& art : Amplitudenarten) {
            kleinster = std::min(kleinster, w.*art.wert);
            groesster = std::max(groesster, w.*art.wert);
        }
    // t∥ reaches 2 / n at the critical angle; for a small n that would press
    // every other curve flat, so the axis ends at 3 and t leaves it there.
    // A value a rounding error past a half keeps to it.
    return {std::floor(kleinster * 2 + 1e-9) / 2, std::min(Groesste_Amplitude, std::ceil(groesster * 2 - 1e-9) / 2)};
}

std::optional<TLupe> kurven_lupe(const QRectF& flaeche, const TKurven& kurven, const TKurvenoptionen& optionen)
{
    if (!optionen.lupe || optionen.amplituden || !kurven.grenz_grad) return std::nullopt;
    // The rise spans the last few degrees before the critical angle; the
    // inset stands left of it, above the low curves of R and below T.
    const double bis = std::min(90.0, *kurven.grenz_grad + 1);
    const double von = std::max(0.0, *kurven.grenz_grad - 7);
    const QRectF feld = kurvenfeld(flaeche);
    const double e = einheit(flaeche);
    const double links = feld.left() + e * 0.8;
    const double rechts = x_bei(feld, von) - e * 1.5;
    if (rechts - links < feld.width() * 0.22) return std::nullopt;
    return TLupe{QRectF(QPointF(links, feld.top() + feld.height() * 0.16),
                        QPointF(rechts, feld.top() + feld.height() * 0.74)),
                 von, bis};
}

QString y_beschriftung(const TKurvenoptionen& optionen)
{
    return optionen.amplituden ? QCoreApplication::translate("Kurvenbild", "Amplitude: Feldstärke zur einfallenden")
                               : QCoreApplication::translate("Kurvenbild", "Anteil der Lichtleistung");
}

TKurven kurven_berechnen(double brechzahl_2)
{
    TKurven k;
    k.brechzahl = brechzahl_2;
    k.werte.reserve(Letzte_Position + 1);
    for (int p = Winkelregler.Min; p <= Letzte_Position; ++p) {
        const TOptik o = optik_berechnen(winkel_aus_position(p), brechzahl_2);
        k.werte.push_back({o.R_senkrecht, o.R_parallel, o.Reflexionsgrad, o.Durchlaessigkeit, o.r_senkrecht,
                           o.r_parallel, o.t_senkrecht, o.t_parallel});
    }
    if (const auto b = brewsterwinkel(brechzahl_2)) k.brewster_grad = bogen_in_grad(*b);
    if (const auto g = grenzwinkel(brechzahl_2)) k.grenz_grad = bogen_in_grad(*g);
    return k;
}

QRectF kurvenfeld(const QRectF& flaeche)
{
    const double e = einheit(flaeche);
    // Room on the left for the values and the upright label of the y axis.
    return QRectF(QPointF(flaeche.left() + e * 4.4, flaeche.top() + e * 3.6),
                  QPointF(flaeche.right() - e * 1.2, flaeche.bottom() - e * 3.4));
}

double winkel_bei(const QRectF& flaeche, double x)
{
    const QRectF feld = kurvenfeld(flaeche);
    return regler_wert(Winkelregler, position_fuer(90 * (x - feld.left()) / feld.width()));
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
    return QCoreApplication::translate("Kurvenbild", "Brewster-Winkel %1").arg(grad_text(grad));
}

QString grenzwinkel_beschriftung(double grad)
{
    return QCoreApplication::translate("Kurvenbild", "Grenzwinkel %1").arg(grad_text(grad));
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
    const TAchsen achsen = achsen_fuer(flaeche, kurven, optionen);
    const QRectF& feld = achsen.feld;

    if (optionen.kopf) kopf_zeichnen(maler, flaeche, kurven, optionen, e);
    // Total reflection's range, where the program's amplitudes stand for
    // values it does not compute (a phase), shaded beneath the grid.
    if (optionen.amplituden && kurven.grenz_grad) {
        const std::size_t p = std::find_if(kurven.werte.begin(), kurven.werte.end(),
                                           [](const TKurvenwert& w) {
                                               return w.Durchlaessigkeit == 0 && w.R_senkrecht == 1;
                                           }) -
                              kurven.werte.begin();
        if (p < kurven.werte.size())
            maler.fillRect(QRectF(QPointF(x_bei(feld, regler_wert(Winkelregler, p)), feld.top()), feld.bottomRight()),
                           Totalfarbe);
    }
    gitter_zeichnen(maler, achsen, y_beschriftung(optionen), e);
    if (optionen.marken) marken_zeichnen(maler, flaeche, feld, kurven, e);

    maler.save();
    maler.setClipRect(feld.adjusted(-e * 0.2, -e * 0.2, e * 0.2, e * 0.2));
    for (const TKurvenart& art : arten(optionen)) kurve_zeichnen(maler, achsen, kurven, art, e);
    maler.restore();
    if (const auto lupe = kurven_lupe(flaeche, kurven, optionen)) lupe_zeichnen(maler, *lupe, kurven, optionen, e);
    if (cursor_grad && !kurven.werte.empty()) cursor_zeichnen(maler, achsen, kurven, optionen, *cursor_grad, e);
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
    cursor_zeichnen(maler, achsen_fuer(flaeche, kurven, {}), kurven, {}, cursor_grad, einheit(flaeche));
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
    const TCursorkasten k = cursor_kasten(feld, kurven, {}, cursor_grad, e, m);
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

double kurven_einheit(const QRectF& flaeche)
{
    return einheit(flaeche);
}

QFont kurven_schrift(double groesse, bool fett)
{
    return schrift(groesse, fett);
}

void kurvenrahmen_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurvenrahmen& rahmen)
{
    const double e = einheit(flaeche);
    TAchsen achsen;
    achsen.feld = kurvenfeld(flaeche);
    achsen.unten = rahmen.unten;
    achsen.oben = rahmen.oben;
    kopfzeile_zeichnen(maler, flaeche, rahmen.brechzahl, rahmen.legende, e);
    achsen_zeichnen(maler, achsen, rahmen.schritt_zehntel, rahmen.stellen, rahmen.unten < 0, rahmen.y_text, e);
    TKurven marken;
    marken.brechzahl = rahmen.brechzahl;
    marken.brewster_grad = rahmen.brewster_grad;
    marken.grenz_grad = rahmen.grenz_grad;
    marken_zeichnen(maler, flaeche, achsen.feld, marken, e);
}
