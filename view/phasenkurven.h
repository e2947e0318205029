// The phases of the reflected light against the angle of incidence for one
// index: δ⊥, δ∥ and δ⊥ − δ∥ from 0.0° to 90.0°, in degrees from −180 to 180,
// drawn in the look of the reflection curves (view/kurvenbild.h), with the
// Brewster angle, where δ∥ jumps, and the critical angle, where total
// reflection begins, marked.
#pragma once

#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

// The three phases at one angle; none where nothing is reflected.
struct TPhasenwert {
    std::optional<double> senkrecht;
    std::optional<double> parallel;
    std::optional<double> differenz;
};

struct TPhasenkurven {
    double brechzahl = 1.5;
    std::vector<TPhasenwert> werte; // index = angle control position
    std::optional<double> brewster_grad;
    std::optional<double> grenz_grad;
};

// The phases at each position of the angle control; touches no state.
TPhasenkurven phasenkurven_berechnen(double brechzahl_2);

// The whole plot into `flaeche`; with `cursor_grad` a line at that angle (on
// the control's grid) with the three phases beside it in the readouts' format.
void phasenkurven_zeichnen(QPainter& maler, const QRectF& flaeche, const TPhasenkurven& kurven,
                           std::optional<double> cursor_grad = std::nullopt);

// The y coordinate of a phase in degrees in a plot drawn into `flaeche`.
double y_bei_phase(const QRectF& flaeche, double grad);
