// What the browser build (Qt for WebAssembly, scripts/web.sh) does its own way,
// in one place. Everywhere else the program is the desktop's: the callers ask
// Im_Browser or call these functions, which do nothing on the desktop.
#pragma once

#include <QByteArray>
#include <QString>

#if defined(__EMSCRIPTEN__)
inline constexpr bool Im_Browser = true;
#else
inline constexpr bool Im_Browser = false;
#endif

// The browser has no fonts of its own for the program: the page's data puts
// the desktop's font files into /share/fonts; they are registered here, and
// the application font becomes the desktop's default one.
void browser_einrichten();

// Hands `inhalt` to the browser as a download named `name` (the browser
// decides where it goes). Only in the browser.
void browser_herunterladen(const QByteArray& inhalt, const QString& name);
