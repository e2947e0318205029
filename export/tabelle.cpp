// `lumirax-export table`: the readouts for a range of settings, as CSV.

#include "export/befehle.h"
#include "export/meldung.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "view/ablauf.h"

#include <charconv>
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

void genau_anhaengen(std::string& zeile, double wert)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::general, 17);
    zeile.push_back(',');
    zeile.append(buf, res.ptr);
}

void text_anhaengen(std::string& zeile, const std::string& text)
{
    zeile.push_back(',');
    zeile += text;
}

} // namespace

int tabelle_ausgeben(int argc, char** argv)
{
    std::string winkel_text = "0:90:0.1", brechzahl_text = "1.50";
    bool genau = false;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
            if (ausgeben(hilfe)) return 0;
            melden(name, "writing the help text failed");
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

    // The same start as the program's: then each setting as the scrollbars
    // set it, so every row shows what the window shows.
    startwerte_setzen();
    std::string ausgabe =
        "einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,durchlaessigkeit,summe";
    if (genau) ausgabe += ",r_senkrecht,r_parallel,t_senkrecht,t_parallel";
    ausgabe += '\n';

    std::string zeile;
    for (int b : brechzahlen) {
        for (int w : winkel) {
            eingaben_setzen(w, b);
            neu_berechnen(nullptr);
            zeile.clear();
            if (genau) {
                for (double wert : {Einfallswinkel_Grad, Brechungswinkel_Grad, rel_Brechzahl, R_senkrecht, R_parallel,
                                    Reflexionsgrad, Durchlaessigkeit, Summe_R_T, r_senkrecht, r_parallel, t_senkrecht,
                                    t_parallel})
                    genau_anhaengen(zeile, wert);
            } else {
                brechzahltext_bilden(rel_Brechzahl);
                for (const std::string* text : {&Text_Einfallswinkel, &Text_Brechungswinkel, &Text_Brechzahl,
                                                &Text_R_senkrecht, &Text_R_parallel, &Text_Reflexionsgrad,
                                                &Text_Durchlaessigkeit, &Text_Summe})
                    text_anhaengen(zeile, *text);
            }
            ausgabe.append(zeile, 1, std::string::npos);
            ausgabe += '\n';
            if (ausgabe.size() > (1u << 20)) {
                std::fwrite(ausgabe.data(), 1, ausgabe.size(), stdout);
                ausgabe.clear();
            }
        }
    }
    std::fwrite(ausgabe.data(), 1, ausgabe.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        melden(name, "writing the table failed");
        return 1;
    }
    return 0;
}
