// `lumirax-export picture`: the window's 3D picture for one setting, as PNG.

#include "export/befehle.h"
#include "export/meldung.h"
#include "export/optionen.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/bilddatei.h"
#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ansichtsschritte.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

#include <cstdint>
#include <string>

namespace {

constexpr long Vorgabe_Breite = 648;
constexpr long Vorgabe_Hoehe = 488;
constexpr Bereich Verschiebungen{-1000000, 1000000};

constexpr Bereich bereich(const TDrehbereich& d)
{
    return {d.Kleinste, d.Groesste};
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

const char* const kopf =
    "Usage: lumirax-export picture [--angle DEG] [--index N] [--size WxH] [--rotate X,Y,Z]\n"
    "                              [--shift X,Y] [--zoom STEPS] -o FILE.png\n"
    "\n"
    "Writes the program's 3D picture as PNG, pixel for pixel as the window composes\n"
    "it when its maximized outer size is W x H.\n"
    "\n";

// The options, writing into `auftrag`. The ranges and defaults in the help
// come from the controls, the view buttons and the default view, so the text
// cannot drift from what the options accept.
TBefehl befehl_fuer(Auftrag& auftrag)
{
    const auto zahl = [](const TRegler& r, int position) { return wert_text(r, position); };
    const TRegler& w = Winkelregler;
    const TRegler& n = Brechzahlregler;
    const Bereich drehbereiche[3] = {bereich(Drehbereich_x), bereich(Drehbereich_y), bereich(Drehbereich_z)};
    const std::string zoombereich = "whole steps from " + std::to_string(-Verkleinerungen) + " to " +
                                    std::to_string(Vergroesserungen);
    return {
        "lumirax-export picture",
        kopf,
        {
            {"--angle", "DEG",
             formatiert("angle of incidence, %s to %s in steps of %s (default %s)", zahl(w, w.Min).c_str(),
                        zahl(w, w.Max).c_str(), zahl(w, w.SmallChange).c_str(),
                        zahl(w, winkel_startposition()).c_str()),
             [&auftrag](const std::string& wert) {
                 std::string fehler;
                 position_lesen(wert, Einzelwinkel, auftrag.winkel_position, fehler);
                 return fehler;
             }},
            {"--index", "N",
             formatiert("refractive index of the second medium, %s to %s in steps\nof %s (default %s)",
                        zahl(n, n.Min).c_str(), zahl(n, n.Max).c_str(), zahl(n, n.SmallChange).c_str(),
                        brechzahl_text(Brechzahl_2_Vorgabe).c_str()),
             [&auftrag](const std::string& wert) {
                 std::string fehler;
                 position_lesen(wert, Einzelbrechzahl, auftrag.brechzahl_position, fehler);
                 return fehler;
             }},
            {"--size", "WxH",
             formatiert("outer size of the maximized window, W %ld to %ld, H %ld to %ld\n(default %ldx%ld); the "
                        "picture has this size",
                        Breiten.kleinste, Breiten.groesste, Hoehen.kleinste, Hoehen.groesste, Vorgabe_Breite,
                        Vorgabe_Hoehe),
             [&auftrag](const std::string& wert) { return groesse_lesen(wert, auftrag.breite, auftrag.hoehe); }},
            {"--rotate", "X,Y,Z",
             formatiert("view rotation in whole degrees, X %d to %d, Y %d to %d,\nZ %d to %d (default %d,%d,%d)",
                        Drehbereich_x.Kleinste, Drehbereich_x.Groesste, Drehbereich_y.Kleinste, Drehbereich_y.Groesste,
                        Drehbereich_z.Kleinste, Drehbereich_z.Groesste, Drehung_x_Vorgabe, Drehung_y_Vorgabe,
                        Drehung_z_Vorgabe),
             [&auftrag, drehbereiche](const std::string& wert) {
                 std::array<long, 3> drehung{};
                 if (!ganzzahlen_lesen(wert, ',', drehbereiche, 3, drehung.data()))
                     return "--rotate: '" + wert + "' is not X,Y,Z in whole degrees with X " +
                            bereich_text(drehbereiche[0]) + ", Y " + bereich_text(drehbereiche[1]) + " and Z " +
                            bereich_text(drehbereiche[2]);
                 auftrag.drehung = drehung;
                 return std::string();
             }},
            {"--shift", "X,Y",
             formatiert("view shift in whole pixels, each %ld to %ld\n(default %g,%g)", Verschiebungen.kleinste,
                        Verschiebungen.groesste, Verschiebung_x_Vorgabe, Verschiebung_y_Vorgabe),
             [&auftrag](const std::string& wert) {
                 const Bereich bereiche[2] = {Verschiebungen, Verschiebungen};
                 std::array<long, 2> verschiebung{};
                 if (!ganzzahlen_lesen(wert, ',', bereiche, 2, verschiebung.data()))
                     return "--shift: '" + wert + "' is not X,Y in whole pixels, each " + bereich_text(Verschiebungen);
                 auftrag.verschiebung = verschiebung;
                 return std::string();
             }},
            {"--zoom", "STEPS",
             formatiert("presses of the enlarge (positive, at most %d) or reduce\n(negative, at least %d) button "
                        "(default 0)",
                        Vergroesserungen, -Verkleinerungen),
             [&auftrag, zoombereich](const std::string& wert) {
                 switch (ganzzahl_lesart(wert, -Verkleinerungen, Vergroesserungen, auftrag.zoom)) {
                 case Lesart::gut:
                     return std::string();
                 case Lesart::ausserhalb:
                     return "--zoom: " + wert + " is out of range (allowed: " + zoombereich + ")";
                 default:
                     return "--zoom: '" + wert + "' is not a whole number (allowed: " + zoombereich + ")";
                 }
             }},
            {"-o", "FILE", "the PNG file to write; - for standard output",
             [&auftrag](const std::string& wert) {
                 if (wert.empty()) return std::string("-o: the file name is empty");
                 auftrag.datei = wert;
                 return std::string();
             },
             "-o FILE.png"},
        },
    };
}

// The size buttons' steps, each clamped as the button clamps it.
void zoom_anwenden(TAnsicht& ansicht, long schritte)
{
    for (long i = 0; i < schritte; ++i) groesse_erhoehen(ansicht);
    for (long i = 0; i > schritte; --i) groesse_verringern(ansicht);
}

} // namespace

int bild_ausgeben(int argc, char** argv)
{
    Auftrag auftrag;
    const TBefehl befehl = befehl_fuer(auftrag);
    const TGelesen gelesen = optionen_lesen(befehl, argc, argv);
    if (gelesen.beendet()) return gelesen.status;
    // Refused before any drawing, as a bad option is.
    const QByteArray datei = QByteArray::fromStdString(auftrag.datei);
    if (!png_name(datei)) {
        melden(befehl.programm,
               "-o: '" + auftrag.datei + "' names another format; the picture is PNG and its name ends in .png");
        return 2;
    }

    const int breite = static_cast<int>(auftrag.breite);
    const int hoehe = static_cast<int>(auftrag.hoehe);

    // The program's own start, then the controls set as the user would.
    TErsatzfenster fenster(breite, hoehe);
    TAblauf ablauf;
    ablauf_starten(fenster, ablauf);
    const TEingaben eingaben = eingaben_aus_positionen(auftrag.winkel_position, auftrag.brechzahl_position);
    TAnsicht& ansicht = ablauf.ansicht;
    if (auftrag.drehung) {
        ansicht.Drehung_x = static_cast<std::int16_t>((*auftrag.drehung)[0]);
        ansicht.Drehung_y = static_cast<std::int16_t>((*auftrag.drehung)[1]);
        ansicht.Drehung_z = static_cast<std::int16_t>((*auftrag.drehung)[2]);
    }
    if (auftrag.verschiebung) {
        ansicht.Verschiebung_x = static_cast<double>((*auftrag.verschiebung)[0]);
        ansicht.Verschiebung_y = static_cast<double>((*auftrag.verschiebung)[1]);
    }
    zoom_anwenden(ansicht, auftrag.zoom);
    neu_berechnen(&fenster, ablauf, eingaben);

    int fehler = 0;
    if (!png_speichern(ablauf.grafik.Bildpuffer->Bild(), datei, Oeffnen::wartend, fehler)) {
        melden(befehl.programm, schreibfehler(auftrag.datei, fehler));
        return 1;
    }
    return 0;
}
