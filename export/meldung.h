// What lumirax-export prints: messages on standard error, one line each, and
// texts on standard output whose failure is noticed.
#pragma once

#include "toolkit/meldetext.h"

#include <string>
#include <string_view>

// Run first: a standard channel the caller left closed is held by /dev/null,
// opened so that nothing can be written through it. Else the next file the
// program opens would take its number, and "-o -" would write into that file.
// Standard output so held fails every write with EBADF.
// On Windows standard output is put in binary mode here.
void standardkanaele_sichern();

// The arguments as UTF-8: argv itself, except on Windows, where they are
// read from the system's command line.
char** argumente_utf8(int argc, char** argv);

// "programm: text" with `text` made anzeigbar, as one line on standard error.
void melden(std::string_view programm, std::string_view text);

// `text` on standard output, flushed; false when not all of it was written,
// and then ausgabe_ursache() tells why.
bool ausgeben(std::string_view text);

// Why the last ausgeben failed, or why standard output took no `nummer`
// (errno), in words: "No space left on device", "standard output is closed".
std::string ausgabe_ursache();
std::string ausgabe_ursache(int nummer);

// "cannot write 'datei': cause" for a failed write to `datei`, "-" for
// standard output.
std::string schreibfehler(const std::string& datei, int nummer);

// True when `wert`, given as the value of an option, looks like an option
// ("--zoom", "--x", "-o", "-h"): then the value was most likely forgotten. No
// value of ours begins with two dashes; a file so named can be given as ./--x.
bool sieht_wie_option_aus(std::string_view wert);
