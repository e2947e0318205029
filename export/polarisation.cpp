// `lumirax-export polarisation`: for one index, per angle of incidence, the
// degree of polarisation of both beams for unpolarised light, the phases of
// the reflected amplitudes and the penetration depth under total reflection.

#include "optics/polarisation.h"
#include "export/befehle.h"
#include "export/meldung.h"
#include "export/optionen.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/uebersetzung.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The column names in the language of the run, as the header line has them.
std::vector<std::string> spalten()
{
    const std::string zeile = uebersetzt("Polarisation",
                                         QT_TRANSLATE_NOOP("Polarisation",
                                                           "Einfall,P_reflektiert,P_gebrochen,Phase_senkrecht,"
                                                           "Phase_parallel,Phasendifferenz,Eindringtiefe"))
                                  .toStdString();
    std::vector<std::string> namen;
    for (std::size_t von = 0;;) {
        const std::size_t bis = zeile.find(',', von);
        namen.push_back(zeile.substr(von, bis == std::string::npos ? std::string::npos : bis - von));
        if (bis == std::string::npos) return namen;
        von = bis + 1;
    }
}

// The help names the columns as the header line of this run does.
std::string kopf()
{
    const std::vector<std::string> n = spalten();
    std::size_t breite = 17;
    for (const std::string& name : n) breite = std::max(breite, name.size() + 2);
    const auto spalte = [breite](const std::string& name, const char* text) {
        std::string z = "  " + name;
        if (*text != '\0') z.resize(2 + breite, ' ');
        return z + text + "\n";
    };
    const std::string weiter(2 + breite, ' ');
    return "Usage: lumirax-export polarisation --index N [--angles FROM:TO:STEP]\n"
           "\n"
           "Prints CSV on standard output: a header line, then one row per angle of\n"
           "incidence, ascending, for unpolarised incident light:\n" +
           spalte(n[0], "the angle as the program's readout shows it") +
           spalte(n[1], "degree of polarisation |I\u22A5 - I\u2225| / (I\u22A5 + I\u2225) of the") +
           spalte(n[2], "reflected and the transmitted light, 4 decimals") +
           spalte(n[3], "phases \u03B4\u22A5, \u03B4\u2225 of the reflected amplitudes r\u22A5, r\u2225 and") +
           spalte(n[4], "\u03B4\u22A5 - \u03B4\u2225, in degrees in (-180, 180], 1 decimal") + spalte(n[5], "") +
           spalte(n[6], "penetration depth d of the evanescent wave under total") + weiter +
           "reflection, where its amplitude has fallen to 1/e (its\n" + weiter +
           "intensity at d/2): d / lambda1 = 1 / (2 pi sqrt(sin^2 a - N^2)),\n" + weiter +
           "in wavelengths lambda1 of the first medium, 3 decimals\n"
           "A field is empty where its quantity does not exist: no reflection (N = 1)\n"
           "has no phases and no " +
           n[1] + ", total reflection no " + n[2] +
           ", and\n"
           "only total reflection has a penetration depth. The columns are named in\n"
           "German or English, by the language (lumirax-export --help).\n"
           "\n"
           "Convention: time dependence exp(+i omega t), a wave is\n"
           "Re(A exp(i(omega t - k.r))), so a positive phase is an advance in time.\n"
           "E\u22A5 is measured against one direction across the plane of incidence for\n"
           "all waves, E\u2225 against the direction in that plane turned from each wave's\n"
           "direction of travel by 90 degrees in the same sense, as in the program's\n"
           "picture: r\u22A5 = (cos a - N cos b) / (cos a + N cos b),\n"
           "r\u2225 = (N cos a - cos b) / (N cos a + cos b); at normal incidence r\u22A5 and r\u2225\n"
           "have opposite signs. Under total reflection N cos b = -i sqrt(sin^2 a - N^2),\n"
           "so the transmitted field decays into the second medium, and both phases\n"
           "grow from 0 at the critical angle to 180 degrees at grazing incidence.\n"
           "\n";
}

void feld(std::string& zeile, const std::optional<double>& wert, int stellen)
{
    zeile += ',';
    if (wert) zeile += zahl_formatieren(*wert, 1, stellen);
}

void phase(std::string& zeile, const std::optional<double>& wert)
{
    zeile += ',';
    if (wert) zeile += phase_text(*wert);
}

} // namespace

int polarisation_ausgeben(int argc, char** argv)
{
    // The angles are read after all options, as the table reads its ranges.
    std::string winkel_angabe = "0:90:0.1";
    int brechzahl = 0;
    const TBefehl befehl{
        "lumirax-export polarisation",
        kopf(),
        {
            {"--index", "N", "refractive index of the second medium, 0.01 to 3.01\nin steps of 0.01",
             [&brechzahl](const std::string& wert) {
                 std::string fehler;
                 position_lesen(wert, Einzelbrechzahl, brechzahl, fehler);
                 return fehler;
             },
             "--index N"},
            {"--angles", "FROM:TO:STEP",
             "angles of incidence in degrees, 0 to 90 in steps of 0.1\n"
             "(default 0:90:0.1); a single value means that value alone",
             [&winkel_angabe](const std::string& wert) {
                 winkel_angabe = wert;
                 return std::string();
             }},
        },
    };
    const TGelesen gelesen = optionen_lesen(befehl, argc, argv);
    if (gelesen.beendet()) return gelesen.status;
    std::vector<int> winkel;
    std::string fehler;
    if (!positionen_lesen(winkel_angabe, Winkelwerte, winkel, fehler)) {
        melden(befehl.programm, fehler);
        return 2;
    }

    const double brechzahl_2 = regler_wert(Brechzahlregler, brechzahl);
    std::string ausgabe;
    for (const std::string& name : spalten()) ausgabe += (ausgabe.empty() ? "" : ",") + name;
    ausgabe += '\n';
    for (int w : winkel) {
        const TPolarisation p = polarisation_berechnen(winkel_aus_position(w), brechzahl_2);
        ausgabe += winkel_text(regler_wert(Winkelregler, w));
        feld(ausgabe, p.P_reflektiert, 4);
        feld(ausgabe, p.P_gebrochen, 4);
        phase(ausgabe, p.phase_senkrecht);
        phase(ausgabe, p.phase_parallel);
        phase(ausgabe, p.phasendifferenz);
        feld(ausgabe, p.eindringtiefe, 3);
        ausgabe += '\n';
    }
    if (!ausgeben(ausgabe)) {
        melden(befehl.programm, "writing the table failed: " + ausgabe_ursache());
        return 1;
    }
    return 0;
}
