// Where the extra windows appear: beside the main window where the screen has
// room for them, else over the main window where they cover none of its
// visible panels, as near its lower corner on the asked side as that allows.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

class QWidget;

enum class TSeite { links, rechts };

// The top left corner of a window of outer size `fenster` beside the main
// window's outer rectangle `haupt`: on `seite` where `bildschirm` has room
// there, else on the other side, else over the main window, clear of the
// rectangles `freihalten` (its panels) where the screen has room for that,
// nearest its lower corner on `seite`; `abstand` pixels apart from the edges,
// always on the screen.
QPoint platz_neben(const QRect& haupt, const QRect& bildschirm, QSize fenster, TSeite seite, int abstand,
                   std::span<const QRect> freihalten = {});

// The visible panels of `fenster`'s parent window, in screen coordinates.
std::vector<QRect> bedienfelder(const QWidget& fenster);

// Moves `fenster` to platz_neben its parent window, clear of its panels.
void neben_platzieren(QWidget& fenster, TSeite seite, int abstand);

// Whether `fenster` covers a visible panel of its parent window.
bool deckt_bedienfeld(const QWidget& fenster);
