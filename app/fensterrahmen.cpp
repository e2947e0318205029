#include "app/fensterrahmen.h"

#include <QStyle>
#include <QWidget>

QSize rahmen_schaetzen(const QWidget& fenster)
{
    const QSize aussen = fenster.frameGeometry().size();
    const QSize innen = fenster.geometry().size();
    if (aussen != innen) return aussen - innen;
    const int rand = fenster.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &fenster);
    const int kopf = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
    return {2 * rand, kopf + 2 * rand};
}
