// `lumirax-export table`: the readouts for a range of settings, as CSV.

#include "view/tabelle.h"
#include "export/befehle.h"
#include "export/meldung.h"
#include "export/werte.h"
#include "optics/zustand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const name = "lumirax-export table";

const char* const hilfe =
    "Usage: lumirax-export table [--angles FROM:TO:STEP] [--indices FROM:TO:STEP] [--precise]\n"
    "\n"
    "Prints CSV on standard output: a header line, then one row per setting, the\n"
    "indices in the outer loop and the angles in the inner loop, both ascending.\n"
    "Each column holds exactly the text of the program's readout panel.\n"
    "\n"
    "  --angles FROM:TO:STEP   angles of incidence in degrees, 0 to 90 in steps of 0.1\n"
    "                          (default 0:90:0.1); a single value means that value alone\n"
    "  --indices FROM:TO:STEP  refractive indices of the second medium, 0.01 to 3.01 in\n"
    "                          steps of 0.01 (default 1.50); a single value as above\n"
    "  --precise               round-trip values (17 significant digits) instead of the\n"
    "                          panel texts, followed by r_senkrecht, r_parallel,\n"
    "                          t_senkrecht and t_parallel\n"
    "  --help                  this text\n";

} // namespace

int tabelle_ausgeben(int argc, char** argv)
{
    std::string winkel_text = "0:90:0.1", brechzahl_text = "1.50";
    bool genau = false;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
            if (ausgeben(hilfe)) return 0;
            melden(name, std::string("writing the help text failed: ") + ausgabe_ursache());
            return 1;
        }
        if (std::strcmp(option, "--precise") == 0) {
            genau = true;
        } else if (std::strcmp(option, "--angles") == 0 || std::strcmp(option, "--indices") == 0) {
            if (i + 1 >= argc) {
                melden(name, std::string(option) + " needs a value; try --help");
                return 2;
            }
            if (sieht_wie_option_aus(argv[i + 1])) {
                melden(name, std::string(option) + " needs a value, not the option '" + argv[i + 1] + "'; try --help");
                return 2;
            }
            (option[2] == 'a' ? winkel_text : brechzahl_text) = argv[++i];
        } else {
            melden(name, std::string("unknown option '") + option + "'; try --help");
            return 2;
        }
    }

    std::vector<int> winkel, brechzahlen;
    std::string fehler;
    if (!positionen_lesen(winkel_text, Winkelwerte, winkel, fehler) ||
        !positionen_lesen(brechzahl_text, Brechzahlwerte, brechzahlen, fehler)) {
        melden(name, fehler);
        return 2;
    }

    // The same start as the program's, so every row shows what the window shows.
    startwerte_setzen();
    // The first failure's cause; once standard output fails, the rest is dropped.
    int fehlernummer = 0;
    tabelle_schreiben(brechzahlen, winkel, genau, [&fehlernummer](const std::string& teil) {
        if (fehlernummer == 0 && std::fwrite(teil.data(), 1, teil.size(), stdout) != teil.size())
            fehlernummer = errno != 0 ? errno : EIO;
    });
    if (fehlernummer == 0 && std::fflush(stdout) != 0) fehlernummer = errno != 0 ? errno : EIO;
    if (fehlernummer == 0 && std::ferror(stdout)) fehlernummer = EIO;
    if (fehlernummer != 0) {
        melden(name, "writing the table failed: " + ausgabe_ursache(fehlernummer));
        return 1;
    }
    return 0;
}
