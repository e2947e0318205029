#include "app/fenstermasse.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

TFenstermasse bildschirm_masse(int menue_hoehe)
{
    TFenstermasse masse;
    QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm) return masse;
    QRect frei = schirm->availableGeometry();
    masse.Width = frei.width();
    masse.Height = frei.height();
    masse.ClientWidth = frei.width();
    masse.ClientHeight = frei.height() - menue_hoehe;
    masse.Pixel_pro_Zoll = static_cast<int>(std::lround(schirm->logicalDotsPerInchY()));
    return masse;
}
