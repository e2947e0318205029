// Writing output to a path the user named, the same way for every format and
// for the window and the command line alike.
//
// "-" is standard output. An existing file that is not a regular file (a
// device, a pipe, a terminal, also reached through a symbolic link) is written
// in place and never replaced. Any other path gets a new file that takes the
// old one's place only once everything was written, so a failure leaves the
// old file, or none, and no partial one.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

// Calls `schreiben` with the open target; it returns false when it could not
// write everything. On any failure returns false with `fehler` set to one
// sentence naming the target and the reason.
bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler);

// The form in which png_schreiben stores `bild`: with at most 256 distinct
// colours an 8-bit palette image, else `bild` itself. Its pixels decode to
// exactly those of `bild`.
QImage png_form(const QImage& bild);

// `bild` as PNG in the form of png_form.
bool png_schreiben(const QImage& bild, const QString& ziel, QString& fehler);
bool png_schreiben(const QImage& bild, QIODevice& geraet);
