// What lumirax-export prints: messages on standard error, one line each, and
// texts on standard output whose failure is noticed.
#pragma once

#include <string>
#include <string_view>

// `text` with every control character written as an escape (\n, \t, \x1b,
// \u009b), bytes that are no UTF-8 as \xff, and the backslash as \\, so the
// text fits on one line and reads back unambiguously.
std::string anzeigbar(std::string_view text);

// "programm: text" with `text` made anzeigbar, as one line on standard error.
void melden(std::string_view programm, std::string_view text);

// `text` on standard output, flushed; false when not all of it was written.
bool ausgeben(std::string_view text);

// True when `wert`, given as the value of an option, looks like an option
// ("--zoom", "--x", "-o", "-h"): then the value was most likely forgotten. No
// value of ours begins with two dashes; a file so named can be given as ./--x.
bool sieht_wie_option_aus(std::string_view wert);
