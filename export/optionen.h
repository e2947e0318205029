// The command line of lumirax-export. Each command lists its options once in
// a table (name, value reader, help text); one reader walks the arguments
// against that table, so --help, unknown options, missing values and values
// that look like options are answered alike by every command, and the help
// text is laid out from the same table.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One option of a command.
struct TOption {
    std::string name;        // as typed: "--angle", "-o"
    std::string platzhalter; // the value in the help ("DEG"); empty: a switch, which takes no value
    // The help text; each further line is indented under the first.
    std::string hilfe;
    // Takes the value (a switch gets ""); returns the message when the value
    // is refused, an empty text when it is taken.
    std::function<std::string(const std::string& wert)> lesen;
    // Non-empty for an option that must be given: what the message names as
    // missing ("-o FILE.png").
    std::string pflicht = {};
};

// A command and its options, in the order its help lists them.
struct TBefehl {
    std::string programm; // for messages: "lumirax-export picture"
    std::string kopf;     // usage and description, printed before the options
    std::vector<TOption> optionen;
};

// How reading a command line ended.
struct TGelesen {
    enum class Art {
        weiter, // every option taken: the command goes on
        hilfe,  // --help or -h: the help is printed, the command ends
        fehler, // a message is printed, the command ends
    };
    Art art;
    int status; // the exit status when the command ends: 0, 1 or 2

    bool beendet() const { return art != Art::weiter; }
};

// Reads argv[1..argc-1] against the command's options, left to right. Stops
// at the first --help (printing the help) or the first refused argument
// (printing its message, status 2); after the last argument reports the
// first missing required option.
TGelesen optionen_lesen(const TBefehl& befehl, int argc, char** argv);

// The help text: the head, then one entry per option and one for --help.
std::string hilfe_text(const TBefehl& befehl);

// printf into a std::string, for help texts that name numbers.
std::string formatiert(const char* format, ...) __attribute__((format(printf, 1, 2)));
