// The frame a window manager puts around a window, known only once the window
// is on the screen.
#pragma once

#include <QSize>

class QWidget;

// How much wider and higher than its client area the window is on screen:
// its frame where it is known already, otherwise a title bar and a border as
// the style draws them.
QSize rahmen_schaetzen(const QWidget& fenster);
