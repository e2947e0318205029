#include "app/winkeltasten.h"

#include "toolkit/scrollbar.h"

#include <QKeyEvent>

bool winkeltaste(const QKeyEvent& taste, TScrollBar& winkel)
{
    QAbstractSlider::SliderAction aktion;
    switch (taste.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        aktion = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        aktion = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        aktion = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        aktion = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_Home:
        aktion = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        aktion = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    winkel.triggerAction(aktion);
    return true;
}
