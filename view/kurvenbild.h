// The curves of reflection and transmission against the angle of incidence for
// one index of the second medium: R⊥, R∥, R and T from 0.0° to 90.0°, the
// Brewster angle and (for n < 1) the critical angle marked with their values,
// and an optional cursor with the four readouts beside it.
//
// Computing and drawing are apart: kurven_berechnen runs the optics at every
// position of the angle control and is needed again only when the index
// changes; kurven_zeichnen draws onto any QPainter (QImage, QSvgGenerator, a
// widget) at any size, all lengths scaled to the area drawn into.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

// The curves at one angle: the four shares of power and the four signed
// amplitude coefficients.
struct TKurvenwert {
    double R_senkrecht;
    double R_parallel;
    double Reflexionsgrad;
    double Durchlaessigkeit;
    double r_senkrecht;
    double r_parallel;
    double t_senkrecht;
    double t_parallel;
};

struct TKurven {
    double brechzahl = 1.5;              // index of the second medium
    std::vector<TKurvenwert> werte;      // index = angle control position (tenths of a degree, 0 to 900)
    std::optional<double> brewster_grad; // Brewster angle in degrees; none for n = 1
    std::optional<double> grenz_grad;    // critical angle in degrees; only for n < 1
};

// What is drawn besides the curves and the axes.
struct TKurvenoptionen {
    bool kopf = true;   // the top row: "Rel. Brechzahl 1.50" and the legend
    bool marken = true; // the Brewster and critical angle lines with their labels
    // r⊥, r∥, t⊥, t∥ with their signs instead of R⊥, R∥, R, T; the y axis
    // then spans the values in half units (kurven_wertebereich), and the
    // range of total reflection is shaded.
    bool amplituden = false;
    // For n < 1, an enlarged inset of the steep rise before the critical
    // angle, where the curves crowd, in the empty upper left of the axes;
    // drawn only where the critical angle leaves room for it.
    bool lupe = false;
};

// The optics at each angle control position, as the window computes it there;
// touches no state of the program.
TKurven kurven_berechnen(double brechzahl_2);

// Draws the whole plot into `flaeche` (white background, axes, top row,
// curves, marks). With `cursor_grad` a vertical line stands at that angle of
// incidence, taken to the angle control's grid of 0.1° and clamped to 0 to 90,
// with the angle and the four values beside it in the readouts' format: the
// values the window shows at that setting.
void kurven_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurven& kurven,
                     std::optional<double> cursor_grad = std::nullopt, const TKurvenoptionen& optionen = {});

// The same for an index, computing the curves first (901 optics runs; keep a
// TKurven where the index changes seldom and the cursor often).
void kurven_zeichnen(QPainter& maler, const QRectF& flaeche, double brechzahl_2,
                     std::optional<double> cursor_grad = std::nullopt, const TKurvenoptionen& optionen = {});

// The cursor alone, as kurven_zeichnen draws it last: onto a plot of `kurven`
// drawn into `flaeche` without a cursor, it gives the same picture as drawing
// the plot with the cursor. A window that keeps the plot without a cursor
// draws only this when the angle moves.
void kurven_cursor_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurven& kurven, double cursor_grad);

// Where kurven_cursor_zeichnen paints on `geraet` (whose resolution the
// font's size depends on): the line with its dots, and the box of values. A
// window that moves the cursor repaints these at the old and the new angle.
std::array<QRectF, 2> kurven_cursor_bereich(const QRectF& flaeche, const TKurven& kurven, double cursor_grad,
                                            const QPaintDevice* geraet = nullptr);

// The rectangle of the axes inside `flaeche`: 0° at its left edge, 90° at its
// right, 0 at its bottom and 1 at its top (for the amplitudes, the lower and
// upper end of kurven_wertebereich).
QRectF kurvenfeld(const QRectF& flaeche);

// The values the y axis spans: 0 to 1 for the shares of power; for the
// amplitudes the smallest and largest of the four, widened to halves, the
// largest at most 3.
std::pair<double, double> kurven_wertebereich(const TKurven& kurven, const TKurvenoptionen& optionen);

// The inset's axes inside `flaeche` and the angles it spans, if the plot has
// one; y spans 0 to 1.
struct TLupe {
    QRectF feld;
    double von_grad;
    double bis_grad;
};
std::optional<TLupe> kurven_lupe(const QRectF& flaeche, const TKurven& kurven, const TKurvenoptionen& optionen);

// The labels of the axes.
QString y_beschriftung(const TKurvenoptionen& optionen);

// The angle of incidence in degrees under the x coordinate `x` of a plot drawn
// into `flaeche`, on the angle control's grid (a multiple of 0.1°), clamped to
// 0 to 90: where a click on the plot puts the cursor.
double winkel_bei(const QRectF& flaeche, double x);

// The x coordinate of an angle of incidence in degrees in a plot drawn into
// `flaeche`.
double x_bei_winkel(const QRectF& flaeche, double grad);

// A mark's label: its text and where it stands.
struct TMarkenbeschriftung {
    QRectF rahmen; // from the text's top to its bottom, its advance wide
    QString text;
};

// The labels of the marks in a plot drawn into `flaeche` on `geraet` (whose
// resolution the font's size depends on), in a row above the axes: the
// Brewster angle's first, then the critical angle's, each beside its line,
// none over another, all within `flaeche` where it is wide enough.
std::vector<TMarkenbeschriftung> marken_beschriftungen(const QRectF& flaeche, const TKurven& kurven,
                                                       const QPaintDevice* geraet = nullptr);

// The labels of the marks, e.g. "Brewster-Winkel 56.3 °" and "Grenzwinkel 41.8 °".
QString brewster_beschriftung(double grad);
QString grenzwinkel_beschriftung(double grad);

// The font height every length of a plot drawn into `flaeche` is measured in,
// and the plots' font at a size: for the other plots drawn in this look.
double kurven_einheit(const QRectF& flaeche);
QFont kurven_schrift(double groesse, bool fett = false);

// The frame of another plot in this look, over the same axes (kurvenfeld):
// the index and a legend in the top row, the grid with the angle axis and a
// value axis from `unten` to `oben` with a tick every `schritt_zehntel` tenths
// labelled with `stellen` decimals, the value axis's title, and the marks.
// How a curve is stroked.
struct TStrich {
    QColor farbe;
    Qt::PenStyle stil;
    double breite; // in units of the font height
};
// The strokes of R⊥, R∥ and R, which the other plots give to their ⊥, ∥ and
// combined curves, so that the plots read alike.
inline constexpr TStrich Strich_senkrecht{QColor(0, 0, 255), Qt::DashLine, 0.11};
inline constexpr TStrich Strich_parallel{QColor(255, 0, 0), Qt::DashDotLine, 0.11};
inline constexpr TStrich Strich_gesamt{QColor(128, 0, 128), Qt::SolidLine, 0.17};
struct TLegendeneintrag {
    QString name;
    TStrich strich;
};
struct TKurvenrahmen {
    double brechzahl = 1.5;
    std::vector<TLegendeneintrag> legende;
    double unten = 0;
    double oben = 1;
    int schritt_zehntel = 2;
    int stellen = 1;
    QString y_text;
    std::optional<double> brewster_grad;
    std::optional<double> grenz_grad;
};
void kurvenrahmen_zeichnen(QPainter& maler, const QRectF& flaeche, const TKurvenrahmen& rahmen);
