// Where the extra windows first appear: beside the main window where the
// screen has room for them, else inside one of its lower corners, over the
// picture and clear of the panels at its top (so on a maximized main window).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

enum class TSeite { links, rechts };

// The top left corner of a window of outer size `fenster` beside the main
// window's outer rectangle `haupt`: on `seite` where `bildschirm` has room
// there, else on the other side, else inside the main window's lower corner
// on `seite`; `abstand` pixels apart from its edges, always on the screen.
QPoint platz_neben(const QRect& haupt, const QRect& bildschirm, QSize fenster, TSeite seite, int abstand);

// Moves the not yet shown `fenster` to platz_neben its parent window.
void neben_platzieren(QWidget& fenster, TSeite seite, int abstand);
