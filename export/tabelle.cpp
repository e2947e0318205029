// `lumirax-export table`: the readouts for a range of settings, as CSV.

#include "view/tabelle.h"
#include "export/befehle.h"
#include "export/meldung.h"
#include "export/optionen.h"
#include "export/werte.h"
#include "optics/zustand.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kopf =
    "Usage: lumirax-export table [--angles FROM:TO:STEP] [--indices FROM:TO:STEP] [--precise]\n"
    "\n"
    "Prints CSV on standard output: a header line, then one row per setting, the\n"
    "indices in the outer loop and the angles in the inner loop, both ascending.\n"
    "Each column holds exactly the text of the program's readout panel. In English\n"
    "(lumirax-export --help) the columns are angle_of_incidence,\n"
    "angle_of_refraction, index, R_perpendicular, R_parallel, reflectance,\n"
    "transmittance, sum (with --precise also r_perpendicular, r_parallel,\n"
    "t_perpendicular, t_parallel).\n"
    "\n";

} // namespace

// Ends with 0 when the table is written, 1 when standard output fails and 2 for a refused range;
// when optionen_lesen ends the command, its status is passed on.
int tabelle_ausgeben(int argc, char** argv)
{
    // The ranges are read after all options, so the last of a repeated
    // option counts and --help anywhere wins over a bad range.
    std::string winkel_text = "0:90:0.1", brechzahl_text = "1.50";
    bool genau = false;
    // Makes a reader that only stores its text and accepts it. The inner lambda refers to the
    // caller's string, not to the parameter, so it works after merken has returned, as long as
    // that string lives; both targets are declared before befehl and outlive it.
    const auto merken = [](std::string& ziel) {
        return [&ziel](const std::string& wert) {
            ziel = wert;
            return std::string();
        };
    };
    const TBefehl befehl{
        "lumirax-export table",
        kopf,
        {
            {"--angles", "FROM:TO:STEP",
             "angles of incidence in degrees, 0 to 90 in steps of 0.1\n"
             "(default 0:90:0.1); a single value means that value alone",
             merken(winkel_text)},
            {"--indices", "FROM:TO:STEP",
             "refractive indices of the second medium, 0.01 to 3.01 in\n"
             "steps of 0.01 (default 1.50); a single value as above",
             merken(brechzahl_text)},
            {"--precise", "",
             "round-trip values (17 significant digits) instead of the\n"
             "panel texts, followed by r_senkrecht, r_parallel,\n"
             "t_senkrecht and t_parallel",
             [&genau](const std::string&) {
                 // A switch is handed an empty value, which is ignored; giving it twice changes
                 // nothing.
                 genau = true;
                 return std::string();
             }},
        },
    };
    const TGelesen gelesen = optionen_lesen(befehl, argc, argv);
    if (gelesen.beendet()) return gelesen.status;

    std::vector<int> winkel, brechzahlen;
    std::string fehler;
    // The || stops at the first refusal, so with two bad ranges only the one for --angles is
    // reported.
    if (!positionen_lesen(winkel_text, Winkelwerte, winkel, fehler) ||
        !positionen_lesen(brechzahl_text, Brechzahlwerte, brechzahlen, fehler)) {
        melden(befehl.programm, fehler);
        return 2;
    }

    // The first failure's cause; once standard output fails, the rest is dropped.
    int fehlernummer = 0;
    // The callback returns nothing and so cannot stop the writer; after a failure it just ignores
    // further parts. EIO replaces an errno of 0 because 0 in fehlernummer means that nothing has
    // failed yet.
    tabelle_schreiben(brechzahlen, winkel, genau, [&fehlernummer](const std::string& teil) {
        if (fehlernummer == 0 && std::fwrite(teil.data(), 1, teil.size(), stdout) != teil.size())
            fehlernummer = errno != 0 ? errno : EIO;
    });
    // Output may still sit in the stdio buffer, so a full disk can show up only at this flush;
    // without it the command could return 0 for a table that was never stored.
    if (fehlernummer == 0 && std::fflush(stdout) != 0) fehlernummer = errno != 0 ? errno : EIO;
    if (fehlernummer == 0 && std::ferror(stdout)) fehlernummer = EIO;
    // The number is passed on explicitly: ausgabe_ursache() without an argument knows only
    // failures of ausgeben, which this command does not use for its rows.
    if (fehlernummer != 0) {
        melden(befehl.programm, "writing the table failed: " + ausgabe_ursache(fehlernummer));
        return 1;
    }
    return 0;
}
