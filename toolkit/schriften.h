// Fonts shipped with the program where the system has not the desktop's
// (Windows, the browser).
#pragma once

class QString;

// The fonts the window uses on Linux (Liberation Sans, DejaVu Sans), shipped
// in `ordner`, made known to Qt, and DejaVu Sans as the menus' font, so the
// window looks as it does there whatever fonts the system has.
void schriften_laden(const QString& ordner);
