// The program's command line: it takes only --help and --version, which are
// answered before any window or display is touched; everything else that Qt
// does not take itself is refused. A missing display is told in one German line.
#pragma once

#include <optional>

// Answers --help or --version and returns the exit status 0; nullopt if the
// command line asks for neither.
std::optional<int> auskunft_geben(int argc, char** argv);

// Collects Qt's messages while the application object connects to the display.
// If Qt cannot start its platform, prints one German line that names the
// display and the platform, and ends the program with status 1. Otherwise the
// collected messages are passed on when the guard ends.
class TAnzeigewaechter {
public:
    TAnzeigewaechter();
    ~TAnzeigewaechter();
    TAnzeigewaechter(const TAnzeigewaechter&) = delete;
    TAnzeigewaechter& operator=(const TAnzeigewaechter&) = delete;
};

// After Qt has taken its own options out of argv: refuses what is left with one
// line on standard error and returns 2; nullopt if nothing is left.
std::optional<int> reste_ablehnen(int argc, char** argv);
