// lumirax-export: the program's numbers and pictures for worksheets.

#include "export/befehle.h"
#include "export/meldung.h"

#include <cstring>
#include <string>

namespace {

const char* const hilfe =
    "Usage: lumirax-export COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  table     the readouts as CSV, one row per setting (lumirax-export table --help)\n"
    "  picture   the 3D picture as PNG (lumirax-export picture --help)\n"
    "  plot      R and T against the angle as PNG or SVG (lumirax-export plot --help)\n"
    "\n"
    "  --help    this text; --version the version\n"
    "\n"
    "Exit status: 0 done, 1 failure (e.g. writing), 2 bad input.\n";

} // namespace

int main(int argc, char** argv)
{
    standardkanaele_sichern();
    if (argc < 2) {
        melden("lumirax-export", "missing command (table, picture or plot); try --help");
        return 2;
    }
    const char* befehl = argv[1];
    if (std::strcmp(befehl, "--help") == 0 || std::strcmp(befehl, "-h") == 0) {
        if (ausgeben(hilfe)) return 0;
        melden("lumirax-export", std::string("writing the help text failed: ") + ausgabe_ursache());
        return 1;
    }
    if (std::strcmp(befehl, "--version") == 0) {
        if (ausgeben("lumirax-export " LUMIRAX_VERSION "\n")) return 0;
        melden("lumirax-export", std::string("writing the version failed: ") + ausgabe_ursache());
        return 1;
    }
    if (std::strcmp(befehl, "table") == 0) return tabelle_ausgeben(argc - 1, argv + 1);
    if (std::strcmp(befehl, "picture") == 0) return bild_ausgeben(argc - 1, argv + 1);
    if (std::strcmp(befehl, "plot") == 0) return kurven_ausgeben(argc - 1, argv + 1);
    melden("lumirax-export", std::string("unknown command '") + befehl + "'; try --help");
    return 2;
}
