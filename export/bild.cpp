// `lumirax-export picture`: the window's 3D picture for one setting, as PNG.

#include "export/befehle.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"
#include "toolkit/grafik.h"
#include "view/ersatzfenster.h"
#include "view/groesse.h"
#include "view/projektion.h"
#include "view/szene.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const hilfe =
    "Usage: lumirax-export picture [--angle DEG] [--index N] [--size WxH] [--rotate X,Y,Z]\n"
    "                              [--shift X,Y] [--zoom STEPS] -o FILE.png\n"
    "\n"
    "Writes the program's 3D picture as PNG, pixel for pixel as the window composes\n"
    "it when its maximized outer size is W x H.\n"
    "\n"
    "  --angle DEG     angle of incidence, 0 to 90 in steps of 0.1 (default 45)\n"
    "  --index N       refractive index of the second medium, 0.01 to 3.01 in steps\n"
    "                  of 0.01 (default 1.50)\n"
    "  --size WxH      outer size of the maximized window, W 64 to 7680, H 64 to 4320\n"
    "                  (default 648x488); the picture has this size\n"
    "  --rotate X,Y,Z  view rotation in whole degrees, X 0 to 35, Y -80 to -40,\n"
    "                  Z -60 to 0 (default 10,-65,-10)\n"
    "  --shift X,Y     view shift in whole pixels, each -1000000 to 1000000\n"
    "                  (default 0,-50)\n"
    "  --zoom STEPS    presses of the enlarge (positive, at most 5) or reduce\n"
    "                  (negative, at least -8) button (default 0)\n"
    "  -o FILE         the PNG file to write\n"
    "  --help          this text\n";

const char* const name = "lumirax-export picture";

// The picture's controls keep the scrollbars' grids; only the option names
// differ from the table's.
constexpr Regler Winkel{"--angle", Winkelregler.einheit, Winkelregler.faktor, Winkelregler.kleinste,
                        Winkelregler.groesste};
constexpr Regler Brechzahl{"--index", Brechzahlregler.einheit, Brechzahlregler.faktor, Brechzahlregler.kleinste,
                           Brechzahlregler.groesste};

struct Bereich {
    long kleinste;
    long groesste;
};

// Whole numbers separated by `trenner`, one per range.
bool ganzzahlen_lesen(const std::string& text, char trenner, const Bereich* bereiche, int anzahl, long* werte)
{
    std::size_t anfang = 0;
    for (int i = 0; i < anzahl; ++i) {
        const std::size_t ende = i + 1 < anzahl ? text.find(trenner, anfang) : text.size();
        if (ende == std::string::npos) return false;
        if (!ganzzahl_lesen(text.substr(anfang, ende - anfang), bereiche[i].kleinste, bereiche[i].groesste,
                            werte[i]))
            return false;
        anfang = ende + 1;
    }
    return true;
}

struct Auftrag {
    int winkel_position = 450;
    int brechzahl_position = 150;
    long breite = 648;
    long hoehe = 488;
    long drehung[3] = {10, -65, -10};
    long verschiebung[2] = {0, -50};
    long zoom = 0;
    std::string datei;
};

// Reads the options into `auftrag`; returns 0 to go on, otherwise the exit
// status, with the message already printed.
int auftrag_lesen(int argc, char** argv, Auftrag& auftrag)
{
    std::string fehler;
    bool mit_datei = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(hilfe, stdout);
            return -1;
        }
        const bool bekannt = option == "--angle" || option == "--index" || option == "--size" ||
                             option == "--rotate" || option == "--shift" || option == "--zoom" || option == "-o";
        if (!bekannt) {
            std::fprintf(stderr, "%s: unknown option '%s'; try --help\n", name, option.c_str());
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value; try --help\n", name, option.c_str());
            return 2;
        }
        const std::string wert = argv[++i];
        bool gut = true;
        if (option == "--angle") {
            gut = position_lesen(wert, Winkel, auftrag.winkel_position, fehler);
        } else if (option == "--index") {
            gut = position_lesen(wert, Brechzahl, auftrag.brechzahl_position, fehler);
        } else if (option == "--size") {
            const Bereich bereiche[2] = {{64, 7680}, {64, 4320}};
            long groesse[2] = {};
            gut = ganzzahlen_lesen(wert, 'x', bereiche, 2, groesse);
            if (gut) {
                auftrag.breite = groesse[0];
                auftrag.hoehe = groesse[1];
            } else {
                fehler = "--size: '" + wert + "' is not WxH with W 64 to 7680 and H 64 to 4320";
            }
        } else if (option == "--rotate") {
            const Bereich bereiche[3] = {{0, 35}, {-80, -40}, {-60, 0}};
            gut = ganzzahlen_lesen(wert, ',', bereiche, 3, auftrag.drehung);
            if (!gut)
                fehler = "--rotate: '" + wert + "' is not X,Y,Z in whole degrees with X 0 to 35, Y -80 to -40 "
                                                "and Z -60 to 0";
        } else if (option == "--shift") {
            const Bereich bereiche[2] = {{-1000000, 1000000}, {-1000000, 1000000}};
            gut = ganzzahlen_lesen(wert, ',', bereiche, 2, auftrag.verschiebung);
            if (!gut) fehler = "--shift: '" + wert + "' is not X,Y in whole pixels, each -1000000 to 1000000";
        } else if (option == "--zoom") {
            gut = ganzzahl_lesen(wert, -8, 5, auftrag.zoom);
            if (!gut) fehler = "--zoom: '" + wert + "' is not a whole number of steps from -8 to 5";
        } else {
            gut = !wert.empty();
            if (gut) {
                auftrag.datei = wert;
                mit_datei = true;
            } else {
                fehler = "-o: the file name is empty";
            }
        }
        if (!gut) {
            std::fprintf(stderr, "%s: %s\n", name, fehler.c_str());
            return 2;
        }
    }
    if (!mit_datei) {
        std::fprintf(stderr, "%s: missing -o FILE.png; try --help\n", name);
        return 2;
    }
    return 0;
}

// The size buttons' steps, each clamped as the button clamps it.
void zoom_anwenden(long schritte)
{
    for (long i = 0; i < schritte; ++i) groesse_erhoehen();
    for (long i = 0; i > schritte; --i) groesse_verringern();
}

// A maximized window's client area: the outer size less its frame, caption and
// menu bar. Only the copy at the end of the pass lands there; the picture
// written is the bitmap itself.
constexpr int Rahmen = 4;
constexpr int Kopfzeilen = 38;

} // namespace

int bild_ausgeben(int argc, char** argv)
{
    Auftrag auftrag;
    const int status = auftrag_lesen(argc, argv, auftrag);
    if (status != 0) return status < 0 ? 0 : status;

    const int breite = static_cast<int>(auftrag.breite);
    const int hoehe = static_cast<int>(auftrag.hoehe);

    // The program's own start, then the controls set as the user would.
    startwerte_setzen();
    TErsatzfenster fenster(breite, hoehe, breite - 2 * Rahmen, hoehe - 2 * Rahmen - Kopfzeilen);
    grafik_vorbereiten(fenster);
    einfallswinkel_aus_position(auftrag.winkel_position);
    brechzahl_aus_position(auftrag.brechzahl_position);
    Drehung_x = static_cast<std::int16_t>(auftrag.drehung[0]);
    Drehung_y = static_cast<std::int16_t>(auftrag.drehung[1]);
    Drehung_z = static_cast<std::int16_t>(auftrag.drehung[2]);
    Verschiebung_x = static_cast<double>(auftrag.verschiebung[0]);
    Verschiebung_y = static_cast<double>(auftrag.verschiebung[1]);
    zoom_anwenden(auftrag.zoom);
    koeffizienten_berechnen();
    szene_zeichnen(fenster);

    // QSaveFile writes beside the target and renames only on success, so a
    // failure leaves no partial file behind.
    QSaveFile datei(QString::fromStdString(auftrag.datei));
    if (!datei.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write '%s': %s\n", name, auftrag.datei.c_str(),
                     datei.errorString().toStdString().c_str());
        return 1;
    }
    if (!Bildpuffer->Bild().save(&datei, "PNG") || !datei.commit()) {
        datei.cancelWriting();
        std::fprintf(stderr, "%s: writing '%s' failed: %s\n", name, auftrag.datei.c_str(),
                     datei.errorString().toStdString().c_str());
        return 1;
    }
    return 0;
}
