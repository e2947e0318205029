// `lumirax-export picture`: the window's 3D picture for one setting, as PNG.

#include "export/befehle.h"
#include "export/meldung.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/bilddatei.h"
#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ansichtsschritte.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"

#include <QString>

#include <array>
#include <optional>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const name = "lumirax-export picture";

// The picture's controls keep the scrollbars' grids; only the option names
// differ from the table's.
constexpr Regler Winkel{"--angle", Winkelwerte.einheit, Winkelwerte.bereich};
constexpr Regler Brechzahl{"--index", Brechzahlwerte.einheit, Brechzahlwerte.bereich};

struct Bereich {
    long kleinste;
    long groesste;
};

constexpr Bereich Breiten{64, 7680};
constexpr Bereich Hoehen{64, 4320};
constexpr long Vorgabe_Breite = 648;
constexpr long Vorgabe_Hoehe = 488;
constexpr Bereich Verschiebungen{-1000000, 1000000};

constexpr Bereich bereich(const TDrehbereich& d)
{
    return {d.Kleinste, d.Groesste};
}

std::string text(const Bereich& b)
{
    return std::to_string(b.kleinste) + " to " + std::to_string(b.groesste);
}

// The ranges and defaults come from the controls and the view buttons, so the
// text cannot drift from what the options accept.
std::string hilfe()
{
    const auto zahl = [](const TRegler& r, int position) { return wert_text(r, position); };
    const TRegler& w = Winkelregler;
    const TRegler& n = Brechzahlregler;
    startwerte_setzen();
    grundeinstellung();
    char text[2048];
    std::snprintf(text, sizeof text,
                  "Usage: lumirax-export picture [--angle DEG] [--index N] [--size WxH] [--rotate X,Y,Z]\n"
                  "                              [--shift X,Y] [--zoom STEPS] -o FILE.png\n"
                  "\n"
                  "Writes the program's 3D picture as PNG, pixel for pixel as the window composes\n"
                  "it when its maximized outer size is W x H.\n"
                  "\n"
                  "  --angle DEG     angle of incidence, %s to %s in steps of %s (default %s)\n"
                  "  --index N       refractive index of the second medium, %s to %s in steps\n"
                  "                  of %s (default %s)\n"
                  "  --size WxH      outer size of the maximized window, W %ld to %ld, H %ld to %ld\n"
                  "                  (default %ldx%ld); the picture has this size\n"
                  "  --rotate X,Y,Z  view rotation in whole degrees, X %d to %d, Y %d to %d,\n"
                  "                  Z %d to %d (default %d,%d,%d)\n"
                  "  --shift X,Y     view shift in whole pixels, each %ld to %ld\n"
                  "                  (default %g,%g)\n"
                  "  --zoom STEPS    presses of the enlarge (positive, at most %d) or reduce\n"
                  "                  (negative, at least %d) button (default 0)\n"
                  "  -o FILE         the PNG file to write; - for standard output\n"
                  "  --help          this text\n",
                  zahl(w, w.Min).c_str(), zahl(w, w.Max).c_str(), zahl(w, w.SmallChange).c_str(),
                  zahl(w, winkel_startposition()).c_str(), zahl(n, n.Min).c_str(), zahl(n, n.Max).c_str(),
                  zahl(n, n.SmallChange).c_str(), brechzahl_text(Brechzahl_2).c_str(), Breiten.kleinste,
                  Breiten.groesste, Hoehen.kleinste, Hoehen.groesste, Vorgabe_Breite, Vorgabe_Hoehe,
                  Drehbereich_x.Kleinste, Drehbereich_x.Groesste, Drehbereich_y.Kleinste, Drehbereich_y.Groesste,
                  Drehbereich_z.Kleinste, Drehbereich_z.Groesste, Drehung_x, Drehung_y, Drehung_z,
                  Verschiebungen.kleinste, Verschiebungen.groesste, Verschiebung_x, Verschiebung_y, Vergroesserungen,
                  -Verkleinerungen);
    return text;
}

// Whole numbers separated by `trenner`, one per range.
bool ganzzahlen_lesen(const std::string& text, char trenner, const Bereich* bereiche, int anzahl, long* werte)
{
    std::size_t anfang = 0;
    for (int i = 0; i < anzahl; ++i) {
        const std::size_t ende = i + 1 < anzahl ? text.find(trenner, anfang) : text.size();
        if (ende == std::string::npos) return false;
        if (!ganzzahl_lesen(text.substr(anfang, ende - anfang), bereiche[i].kleinste, bereiche[i].groesste, werte[i]))
            return false;
        anfang = ende + 1;
    }
    return true;
}

// What the command line asks for. The angle and index are always set, as
// their scrollbars would set them; rotation and shift only when given, over
// the program's defaults.
struct Auftrag {
    int winkel_position = winkel_startposition();
    int brechzahl_position = brechzahl_startposition();
    long breite = Vorgabe_Breite;
    long hoehe = Vorgabe_Hoehe;
    std::optional<std::array<long, 3>> drehung;
    std::optional<std::array<long, 2>> verschiebung;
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
            if (ausgeben(hilfe())) return -1;
            melden(name, std::string("writing the help text failed: ") + ausgabe_ursache());
            return 1;
        }
        const bool bekannt = option == "--angle" || option == "--index" || option == "--size" || option == "--rotate" ||
                             option == "--shift" || option == "--zoom" || option == "-o";
        if (!bekannt) {
            melden(name, "unknown option '" + option + "'; try --help");
            return 2;
        }
        if (i + 1 >= argc) {
            melden(name, option + " needs a value; try --help");
            return 2;
        }
        const std::string wert = argv[++i];
        if (sieht_wie_option_aus(wert)) {
            melden(name, option + " needs a value, not the option '" + wert + "'; try --help");
            return 2;
        }
        bool gut = true;
        if (option == "--angle") {
            gut = position_lesen(wert, Winkel, auftrag.winkel_position, fehler);
        } else if (option == "--index") {
            gut = position_lesen(wert, Brechzahl, auftrag.brechzahl_position, fehler);
        } else if (option == "--size") {
            const Bereich bereiche[2] = {Breiten, Hoehen};
            long groesse[2] = {};
            gut = ganzzahlen_lesen(wert, 'x', bereiche, 2, groesse);
            if (gut) {
                auftrag.breite = groesse[0];
                auftrag.hoehe = groesse[1];
            } else {
                fehler = "--size: '" + wert + "' is not WxH with W " + text(Breiten) + " and H " + text(Hoehen);
            }
        } else if (option == "--rotate") {
            const Bereich bereiche[3] = {bereich(Drehbereich_x), bereich(Drehbereich_y), bereich(Drehbereich_z)};
            std::array<long, 3> drehung{};
            gut = ganzzahlen_lesen(wert, ',', bereiche, 3, drehung.data());
            if (gut)
                auftrag.drehung = drehung;
            else
                fehler = "--rotate: '" + wert + "' is not X,Y,Z in whole degrees with X " + text(bereiche[0]) + ", Y " +
                         text(bereiche[1]) + " and Z " + text(bereiche[2]);
        } else if (option == "--shift") {
            const Bereich bereiche[2] = {Verschiebungen, Verschiebungen};
            std::array<long, 2> verschiebung{};
            gut = ganzzahlen_lesen(wert, ',', bereiche, 2, verschiebung.data());
            if (gut)
                auftrag.verschiebung = verschiebung;
            else
                fehler = "--shift: '" + wert + "' is not X,Y in whole pixels, each " + text(Verschiebungen);
        } else if (option == "--zoom") {
            const std::string erlaubt = "whole steps from " + std::to_string(-Verkleinerungen) + " to " +
                                        std::to_string(Vergroesserungen);
            switch (ganzzahl_lesart(wert, -Verkleinerungen, Vergroesserungen, auftrag.zoom)) {
            case Lesart::gut:
                break;
            case Lesart::ausserhalb:
                gut = false;
                fehler = "--zoom: " + wert + " is out of range (allowed: " + erlaubt + ")";
                break;
            default:
                gut = false;
                fehler = "--zoom: '" + wert + "' is not a whole number (allowed: " + erlaubt + ")";
                break;
            }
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
            melden(name, fehler);
            return 2;
        }
    }
    if (!mit_datei) {
        melden(name, "missing -o FILE.png; try --help");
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

} // namespace

int bild_ausgeben(int argc, char** argv)
{
    Auftrag auftrag;
    const int status = auftrag_lesen(argc, argv, auftrag);
    if (status != 0) return status < 0 ? 0 : status;
    // Refused before any drawing, as a bad option is.
    const QByteArray datei = QByteArray::fromStdString(auftrag.datei);
    if (!png_name(datei)) {
        melden(name, "-o: '" + auftrag.datei + "' names another format; the picture is PNG and its name ends in .png");
        return 2;
    }

    const int breite = static_cast<int>(auftrag.breite);
    const int hoehe = static_cast<int>(auftrag.hoehe);

    // The program's own start, then the controls set as the user would.
    TErsatzfenster fenster(breite, hoehe);
    ablauf_starten(fenster);
    eingaben_setzen(auftrag.winkel_position, auftrag.brechzahl_position);
    if (auftrag.drehung) {
        Drehung_x = static_cast<std::int16_t>((*auftrag.drehung)[0]);
        Drehung_y = static_cast<std::int16_t>((*auftrag.drehung)[1]);
        Drehung_z = static_cast<std::int16_t>((*auftrag.drehung)[2]);
    }
    if (auftrag.verschiebung) {
        Verschiebung_x = static_cast<double>((*auftrag.verschiebung)[0]);
        Verschiebung_y = static_cast<double>((*auftrag.verschiebung)[1]);
    }
    zoom_anwenden(auftrag.zoom);
    neu_berechnen(&fenster);

    int fehler = 0;
    if (!png_speichern(Bildpuffer->Bild(), datei, Oeffnen::wartend, fehler)) {
        melden(name, schreibfehler(auftrag.datei, fehler));
        return 1;
    }
    return 0;
}
