// What the program needs on Windows only, before and after Qt starts: the
// one place of its kind in the window program (built on Windows alone).
#pragma once

class QString;

// The program is a window program there, so Windows opens no console beside
// it; --help and --version still answer in the console it was started from.
// Output its caller redirected to a file or pipe stays there.
void konsole_anbinden();

// The fonts the window uses on Linux (Liberation Sans, DejaVu Sans), shipped
// in `ordner`, made known to Qt, and DejaVu Sans as the menus' font, so the
// window looks as it does there whatever fonts Windows has.
void schriften_laden(const QString& ordner);
