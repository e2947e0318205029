// Whether a window manager runs on the display, for the start-up placement of
// the main window.
#pragma once

// True when the program runs on X11 and a window manager has announced itself
// there. A window manager may need longer than any fixed wait to frame and
// maximize a window (at the first start, or when it starts together with the
// program), so only where none runs does the program size the window itself.
// False on every other platform, where nothing can be asked.
bool fensterverwaltung_laeuft();
