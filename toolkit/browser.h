// What the browser build (Qt for WebAssembly, scripts/web.sh) does its own way,
// in one place. Everywhere else the program is the desktop's: the callers ask
// Im_Browser or call these functions, which do nothing on the desktop.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#if defined(__EMSCRIPTEN__)
inline constexpr bool Im_Browser = true;
#else
inline constexpr bool Im_Browser = false;
#endif

// Hands `inhalt` to the browser as a download named `name` (the browser
// decides where it goes). Only in the browser.
void browser_herunterladen(const QByteArray& inhalt, const QString& name);

// A file of the book in the program's file system (`pfad` below
// /share/lumirax/help) that the site keeps beside the page instead (the
// handouts, web/CMakeLists.txt): the browser fetches it from there as a
// download. Only in the browser.
void browser_buchdatei_anbieten(const QString& pfad);

// Whether the browser lets the page write a picture to its clipboard: only
// over https or from this computer, and where it has the asynchronous
// clipboard. Always on the desktop.
bool browser_zwischenablage_offen();

// Keeps the language chosen in the Extras menu where the page reads it before
// the program starts (the browser's local storage for the site,
// "lumirax-sprache"): the page then runs the program in it and loads its book.
// Only in the browser; the program's own choice is kept as on the desktop.
void browser_sprache_merken(const QString& sprache);

// Registers the fonts only the book draws with, which the page loads after
// the window is shown (lib/fonts/buch beside the program), as far as they are
// there and not yet registered. Only in the browser; the desktop has them all.
void browser_schriften_nachladen();

// The browser's "save as": the browser asks for the place itself, so
// `schreiben` writes into a file of the program's in-memory file system, the
// same way as into a file on a desktop's disk, and what it wrote is then
// handed to the browser as a download named `name`. Nothing is handed over
// when nothing was written.
void browser_speichern(const QString& name, const std::function<void(const QString& datei)>& schreiben);
