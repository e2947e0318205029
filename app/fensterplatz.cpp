#include "app/fensterplatz.h"

#include "app/fensterrahmen.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint platz_neben(const QRect& haupt, const QRect& bildschirm, QSize fenster, TSeite seite, int abstand)
{
    const bool rechts_frei = bildschirm.right() - haupt.right() >= fenster.width() + abstand;
    const bool links_frei = haupt.left() - bildschirm.left() >= fenster.width() + abstand;
    const int rechts_daneben = haupt.right() + 1 + abstand;
    const int links_daneben = haupt.left() - abstand - fenster.width();
    QPoint platz;
    if (seite == TSeite::rechts && rechts_frei)
        platz = {rechts_daneben, haupt.top()};
    else if (seite == TSeite::links && links_frei)
        platz = {links_daneben, haupt.top()};
    else if (rechts_frei)
        platz = {rechts_daneben, haupt.top()};
    else if (links_frei)
        platz = {links_daneben, haupt.top()};
    else
        // No room beside it: the main window fills the screen.
        platz = {seite == TSeite::rechts ? haupt.right() + 1 - abstand - fenster.width() : haupt.left() + abstand,
                 haupt.bottom() + 1 - abstand - fenster.height()};
    // Left and top edges win where the window is larger than the screen: the
    // title bar stays reachable.
    platz.setX(std::max(std::min(platz.x(), bildschirm.right() + 1 - fenster.width()), bildschirm.left()));
    platz.setY(std::max(std::min(platz.y(), bildschirm.bottom() + 1 - fenster.height()), bildschirm.top()));
    return platz;
}

void neben_platzieren(QWidget& fenster, TSeite seite, int abstand)
{
    const QWidget* haupt = fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    if (haupt == nullptr) return;
    const QScreen* schirm = haupt->screen();
    const QRect bildschirm = schirm ? schirm->availableGeometry() : haupt->frameGeometry();
    fenster.move(
        platz_neben(haupt->frameGeometry(), bildschirm, fenster.size() + rahmen_schaetzen(fenster), seite, abstand));
}
