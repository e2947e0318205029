// Writing output to a path the user named, the same way for every format and
// for the window and the command line alike.
//
// "-" is standard output. An existing file that is not a regular file (a
// device, a pipe, a terminal, also reached through a symbolic link) is written
// in place and never replaced. Any other path gets a new file in the same
// folder, written, flushed and synced, that takes the old one's place by a
// rename only once all of it was written: a failure leaves the old file, or
// none, and no partial one. A symbolic link stays and its target is replaced;
// a loop of links is refused with ELOOP, as a shell's redirection refuses it.
// The path is used as the bytes given (on Windows as UTF-8, turned into the
// system's UTF-16 names; the replacing is a move written through to the disk).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// How a pipe or device is opened. The command line waits for a reader as a
// shell's redirection would; the window must not hang, so a pipe without a
// reader fails at once with ENXIO.
enum class Oeffnen { wartend, sofort };

// Calls `schreiben` with the open target. Writes into it never fail for the
// writer: after the first failure the rest is dropped and the failure's
// number kept, so no encoder breaks off with a message of its own.
// `schreiben` returns false only when it could not make its bytes, which for
// ours means it ran out of memory. On any failure returns false with
// `fehler` set to the cause's errno (on Windows mostly the system's error
// code, carried as meldetext.h says).
bool ausgabe_schreiben(const QByteArray& ziel, const std::function<bool(QIODevice&)>& schreiben, Oeffnen art,
                       int& fehler);

// The window's form: a name as the file dialog gives it, never waiting, the
// cause in German words. A name that stands for bytes that are no UTF-8
// (shown with U+FFFD) is refused: it would name another file.
bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler);
