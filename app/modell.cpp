/*
 * Keeps the two control positions, the setting computed from them and the view in step. Setters,
 * keys and reset all end in setzen, which clamps, compares, recomputes and only then emits
 * geaendert, so receivers read the new state. Equal values stop there without a signal, so a
 * follower may set a value back without looping.
 */
#include "app/modell.h"

#include <QKeyEvent>

#include <algorithm>

// The positions must stay declared before einstellung_, whose initializer reads them.
TModell::TModell()
    : winkel_position_(winkel_startposition()), brechzahl_position_(brechzahl_startposition()),
      einstellung_(einstellung_berechnen(eingaben_aus_positionen(winkel_position_, brechzahl_position_)))
{
}

bool TModell::setzen(int winkel_position, int brechzahl_position, const TAnsicht& ansicht)
{
    winkel_position = std::clamp(winkel_position, Winkelregler.Min, Winkelregler.Max);
    brechzahl_position = std::clamp(brechzahl_position, Brechzahlregler.Min, Brechzahlregler.Max);
    const bool eingaben_neu = winkel_position != winkel_position_ || brechzahl_position != brechzahl_position_;
    if (!eingaben_neu && ansicht == ansicht_) return false;
    if (eingaben_neu) {
        winkel_position_ = winkel_position;
        brechzahl_position_ = brechzahl_position;
        einstellung_ = einstellung_berechnen(eingaben_aus_positionen(winkel_position_, brechzahl_position_));
    }
    ansicht_ = ansicht;
    emit geaendert();
    return true;
}

bool TModell::zuruecksetzen()
{
    TAnsicht ansicht = ansicht_;
    grundeinstellung(ansicht);
    return setzen(winkel_startposition(), brechzahl_startposition(), ansicht);
}

bool TModell::winkeltaste(const QKeyEvent& taste)
{
    int p = winkel_position_;
    switch (taste.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        p += Winkelregler.SmallChange;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        p -= Winkelregler.SmallChange;
        break;
    case Qt::Key_PageDown:
        p += Winkelregler.LargeChange;
        break;
    case Qt::Key_PageUp:
        p -= Winkelregler.LargeChange;
        break;
    case Qt::Key_Home:
        p = Winkelregler.Min;
        break;
    case Qt::Key_End:
        p = Winkelregler.Max;
        break;
    default:
        return false;
    }
    // A step past an end is clamped in setzen; the key counts as handled even when nothing moved.
    winkel_setzen(p);
    return true;
}
