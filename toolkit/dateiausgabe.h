// Writing output to a path the user named, the same way for every format and
// for the window and the command line alike.
//
// "-" is standard output. An existing file that is not a regular file (a
// device, a pipe, a terminal, also reached through a symbolic link) is written
// in place and never replaced. Any other path gets a new file that takes the
// old one's place only once everything was written, so a failure leaves the
// old file, or none, and no partial one.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Calls `schreiben` with the open target; it returns false when it could not
// write everything. On any failure returns false with `fehler` set to the
// reason.
bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler);
