// lumirax-export: the program's numbers and pictures for worksheets.

#include "export/befehle.h"
#include "export/meldung.h"

#include <algorithm>
#include <string>

namespace {

// The commands, in the order the help lists them. A new command is one line
// here and its function in befehle.h.
struct TBefehlseintrag {
    std::string name;
    std::string zweck; // one line in the help
    int (*ausfuehren)(int argc, char** argv);
};

const TBefehlseintrag befehle[] = {
    {"table", "the readouts as CSV, one row per setting", tabelle_ausgeben},
    {"picture", "the 3D picture as PNG", bild_ausgeben},
    {"plot", "R and T against the angle as PNG or SVG", kurven_ausgeben},
    {"polarisation", "degree of polarisation, phases and penetration depth as CSV", polarisation_ausgeben},
};

std::string hilfe()
{
    std::size_t breite = std::string("--help").size();
    for (const auto& befehl : befehle) breite = std::max(breite, befehl.name.size());
    const auto zeile = [breite](const std::string& links, const std::string& rechts) {
        std::string text = "  " + links;
        text.resize(2 + breite + 3, ' ');
        return text + rechts + "\n";
    };
    std::string text =
        "Usage: lumirax-export COMMAND [OPTIONS]\n"
        "\n"
        "Commands:\n";
    for (const auto& befehl : befehle)
        text += zeile(befehl.name, befehl.zweck + " (lumirax-export " + befehl.name + " --help)");
    text += "\n" + zeile("--help", "this text; --version the version") +
            "\n"
            "Exit status: 0 done, 1 failure (e.g. writing), 2 bad input.\n";
    return text;
}

// "table, picture or plot".
std::string befehlsliste()
{
    std::string text;
    const std::size_t anzahl = std::size(befehle);
    for (std::size_t i = 0; i < anzahl; ++i) text += (i == 0 ? "" : i + 1 == anzahl ? " or " : ", ") + befehle[i].name;
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    standardkanaele_sichern();
    argv = argumente_utf8(argc, argv);
    if (argc < 2) {
        melden("lumirax-export", "missing command (" + befehlsliste() + "); try --help");
        return 2;
    }
    const std::string befehl = argv[1];
    if (befehl == "--help" || befehl == "-h") {
        if (ausgeben(hilfe())) return 0;
        melden("lumirax-export", "writing the help text failed: " + ausgabe_ursache());
        return 1;
    }
    if (befehl == "--version") {
        if (ausgeben("lumirax-export " LUMIRAX_VERSION "\n")) return 0;
        melden("lumirax-export", "writing the version failed: " + ausgabe_ursache());
        return 1;
    }
    for (const auto& eintrag : befehle)
        if (befehl == eintrag.name) return eintrag.ausfuehren(argc - 1, argv + 1);
    melden("lumirax-export", "unknown command '" + befehl + "'; try --help");
    return 2;
}
