// The words of messages that name a system error or quote what a user typed,
// shared by the window program and the export so both say the same.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// `text` with every control character written as an escape (\n, \t, \x1b,
// \u009b), bytes that are no UTF-8 as \xff, and the backslash as \\, so the
// text fits on one line and reads back unambiguously.
std::string anzeigbar(std::string_view text);

// On Windows a negative `nummer` is the system's own error code (GetLastError)
// negated; its words are the system's (FormatMessageW) in the language asked
// for. A positive one is errno, as everywhere.

// The cause behind the error number `nummer` (errno) in words of the
// program's language (German, or the translation), for the window and the
// window program's own lines: never the C library's, which follow the locale,
// so a message never mixes two languages.
QString ursache_text(int nummer);

// The same in English, for the export's messages, whatever the locale.
std::string ursache_englisch(int nummer);
