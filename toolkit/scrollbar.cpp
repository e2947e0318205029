#include "toolkit/scrollbar.h"

#include "toolkit/zugang.h"

#include <QKeyEvent>
#include <QPainter>

TScrollBar::TScrollBar(Qt::Orientation Kind, QWidget* parent) : QScrollBar(Kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The interface with the value in its own unit.
    zugang_einrichten();
    zugang_erneuern(this);
}

void TScrollBar::keyPressEvent(QKeyEvent* ereignis)
{
    // QScrollBar inverts its controls, which turns Left and Right around on
    // both orientations; the steps are therefore named here.
    SliderAction aktion = SliderNoAction;
    if (!(ereignis->modifiers() & ~Qt::KeypadModifier)) {
        switch (ereignis->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            aktion = SliderSingleStepAdd;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            aktion = SliderSingleStepSub;
            break;
        case Qt::Key_PageDown:
            aktion = SliderPageStepAdd;
            break;
        case Qt::Key_PageUp:
            aktion = SliderPageStepSub;
            break;
        case Qt::Key_Home:
            aktion = SliderToMinimum;
            break;
        case Qt::Key_End:
            aktion = SliderToMaximum;
            break;
        default:
            break;
        }
    }
    if (aktion == SliderNoAction) {
        QScrollBar::keyPressEvent(ereignis);
        return;
    }
    triggerAction(aktion);
    ereignis->accept();
}

void TScrollBar::paintEvent(QPaintEvent* ereignis)
{
    QScrollBar::paintEvent(ereignis);
    if (!hasFocus()) return;
    // Black on the button face and on the groove: far above 3:1 against both.
    QPainter p(this);
    const QColor schwarz(Qt::black);
    const int b = Fokusrahmen;
    p.fillRect(0, 0, width(), b, schwarz);
    p.fillRect(0, height() - b, width(), b, schwarz);
    p.fillRect(0, 0, b, height(), schwarz);
    p.fillRect(width() - b, 0, b, height(), schwarz);
}
