#include "toolkit/scrollbar.h"

#include "toolkit/zugang.h"

#include <QKeyEvent>
#include <QPaintEngine>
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

// Qt's raster engine hands a fill of 96 spans or more to Qt's global thread
// pool and waits for it; with that pool busy (other work of the program) the
// UI thread would wait behind that work. A vertical scrollbar's groove and
// outline are one span per row, so it is painted in bands of rows, each under
// a system clip of just that band: every fill stays below that threshold and
// is done here. Clipping a fill or a thin line to a rectangle leaves each
// pixel it sets as it was, so the bands together are the whole paint.
void TScrollBar::paintEvent(QPaintEvent* ereignis)
{
    QPaintEngine* maschine = nullptr;
    QRegion ganz;
    {
        QPainter p(this);
        maschine = p.paintEngine();
        if (maschine) ganz = maschine->systemClip();
    }
    const QRect umriss = ganz.boundingRect();
    if (!maschine || ganz.isEmpty() || umriss.height() <= Bandhoehe) {
        ganz_malen(ereignis);
        return;
    }
    for (int y = umriss.top(); y <= umriss.bottom(); y += Bandhoehe) {
        const QRegion band = ganz & QRect(umriss.left(), y, umriss.width(), Bandhoehe);
        if (band.isEmpty()) continue;
        maschine->setSystemClip(band);
        ganz_malen(ereignis);
    }
    maschine->setSystemClip(ganz);
}

void TScrollBar::ganz_malen(QPaintEvent* ereignis)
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
