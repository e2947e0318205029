// The program's command line: it takes only --language, --help and --version
// and Qt's own options. The whole line is read before any window or display is touched:
// anything else is refused then, with or without a display. A display that
// cannot be had is told in one line naming the real cause, in the program's
// language.
#pragma once

#include <optional>

// Reads the whole command line: takes --language out of it and sets the
// language of this run (sprache_einrichten); refuses an argument that is
// neither ours nor one of Qt's own options with one line and returns 2; else
// answers --help or --version and returns 0, or 1 when the answer could not be
// written; nullopt when the program is to start.
std::optional<int> auskunft_geben(int& argc, char** argv);

// Collects Qt's messages while the application object connects to the display.
// If Qt cannot start its platform, prints one line that names the
// platform and why it does not start (no such platform, no display set, a
// display that does not answer), and ends the program with status 1.
// Otherwise the collected messages are passed on when the guard ends.
class TAnzeigewaechter {
public:
    // `argc`, `argv`: the command line before Qt takes its options out.
    TAnzeigewaechter(int argc, char** argv);
    ~TAnzeigewaechter();
    TAnzeigewaechter(const TAnzeigewaechter&) = delete;
    TAnzeigewaechter& operator=(const TAnzeigewaechter&) = delete;
};

// After Qt has taken its own options out of argv: refuses what is left with one
// line on standard error and returns 2; nullopt if nothing is left.
std::optional<int> reste_ablehnen(int argc, char** argv);
