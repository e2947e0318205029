// `lumirax-export plot`: R⊥, R∥, R and T (or the amplitude coefficients
// r⊥, r∥, t⊥, t∥) against the angle of incidence for one index, as PNG or SVG.

#include "export/befehle.h"
#include "export/meldung.h"
#include "export/optionen.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/bilddatei.h"
#include "toolkit/dateiausgabe.h"
#include "toolkit/uebersetzung.h"
#include "view/kurvenbild.h"
#include "view/phasenkurven.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#ifndef LUMIRAX_OHNE_SVG
#include <QSvgGenerator>
#endif

#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

const char* const name = "lumirax-export plot";

constexpr long Vorgabe_Breite = 800;
constexpr long Vorgabe_Hoehe = 500;

// The shared writer: regular files replaced only on success, devices and
// pipes written in place; returns the exit status.
int datei_schreiben(const std::string& pfad, const std::function<bool(QIODevice&)>& schreiben)
{
    int fehler = 0;
    if (ausgabe_schreiben(QByteArray::fromStdString(pfad), schreiben, Oeffnen::wartend, fehler)) return 0;
    melden(name, schreibfehler(pfad, fehler));
    return 1;
}

enum class Format { png, svg };

std::optional<Format> format_fuer(const std::string& datei)
{
    const auto punkt = datei.rfind('.');
    if (punkt == std::string::npos || datei.find('/', punkt) != std::string::npos) return std::nullopt;
    std::string endung = datei.substr(punkt + 1);
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endung == "png") return Format::png;
    if (endung == "svg") return Format::svg;
    return std::nullopt;
}

struct Auftrag {
    std::optional<int> brechzahl_position;
    std::optional<int> winkel_position;
    long breite = Vorgabe_Breite;
    long hoehe = Vorgabe_Hoehe;
    std::string datei;
    Format format = Format::png;
    TKurvenoptionen optionen;
    bool phasen = false;
};

// The options, writing into `auftrag`. The ranges in the help come from the
// controls, so the text cannot drift from what the options accept.
TBefehl befehl_fuer(Auftrag& auftrag)
{
    const TRegler& w = Winkelregler;
    const TRegler& n = Brechzahlregler;
    const auto position = [](const Regler& regler, std::optional<int>& ziel) {
        return [&regler, &ziel](const std::string& wert) {
            std::string fehler;
            int gelesen = 0;
            position_lesen(wert, regler, gelesen, fehler);
            ziel = gelesen;
            return fehler;
        };
    };
    return {
        name,
        formatiert("Usage: lumirax-export plot --index N [--angle DEG] [--amplitudes] [--inset]\n"
                   "                           [--phases] [--size WxH] -o FILE\n"
                   "\n"
                   "Draws the reflectivities R\u22A5 and R\u2225, the reflectance R and the\n"
                   "transmittance T against the angle of incidence from %s to %s degrees, as the\n"
                   "program computes them, with the Brewster angle and (for N below 1) the\n"
                   "critical angle marked. The file's extension chooses the format: .png or .svg.\n"
                   "\n",
                   wert_text(w, w.Min).c_str(), wert_text(w, w.Max).c_str()),
        {
            {"--index", "N",
             formatiert("refractive index of the second medium, %s to %s in steps\nof %s", wert_text(n, n.Min).c_str(),
                        wert_text(n, n.Max).c_str(), wert_text(n, n.SmallChange).c_str()),
             position(Einzelbrechzahl, auftrag.brechzahl_position), "--index N"},
            {"--angle", "DEG",
             formatiert("a cursor at this angle of incidence, %s to %s in steps of %s,\nwith the four values beside "
                        "it as the readouts show them",
                        wert_text(w, w.Min).c_str(), wert_text(w, w.Max).c_str(), wert_text(w, w.SmallChange).c_str()),
             position(Einzelwinkel, auftrag.winkel_position)},
            {"--amplitudes", "",
             "the signed amplitude coefficients r\u22A5, r\u2225, t\u22A5 and t\u2225\ninstead, the range of "
             "total reflection shaded",
             [&auftrag](const std::string&) {
                 auftrag.optionen.amplituden = true;
                 return std::string();
             }},
            {"--inset", "", "for N below 1, an enlarged inset of the steep rise before\nthe critical angle",
             [&auftrag](const std::string&) {
                 auftrag.optionen.lupe = true;
                 return std::string();
             }},
            {"--phases", "",
             "the phases \u03B4\u22A5, \u03B4\u2225 and \u03B4\u22A5 - \u03B4\u2225 of the reflected light\n"
             "instead, -180 to 180 degrees (time dependence exp(+i omega t),\n"
             "the signs of the program's picture; see lumirax-export\n"
             "polarisation --help); not with --amplitudes or --inset",
             [&auftrag](const std::string&) {
                 auftrag.phasen = true;
                 return std::string();
             }},
            {"--size", "WxH",
             formatiert("size in pixels, W %ld to %ld, H %ld to %ld (default %ldx%ld)", Breiten.kleinste,
                        Breiten.groesste, Hoehen.kleinste, Hoehen.groesste, Vorgabe_Breite, Vorgabe_Hoehe),
             [&auftrag](const std::string& wert) { return groesse_lesen(wert, auftrag.breite, auftrag.hoehe); }},
            {"-o", "FILE", "the PNG or SVG file to write",
             [&auftrag](const std::string& wert) {
                 if (wert.empty()) return std::string("-o: the file name is empty");
                 const auto format = format_fuer(wert);
                 if (!format) return "-o: '" + wert + "' ends neither in .png nor in .svg";
#ifdef LUMIRAX_OHNE_SVG
                 // The Windows build has no Qt SVG (Debian has no source of it to build from).
                 if (*format == Format::svg)
                     return std::string("-o: SVG is not available in this build (no Qt SVG); use .png");
#endif
                 auftrag.datei = wert;
                 auftrag.format = *format;
                 return std::string();
             },
             "-o FILE.png or -o FILE.svg"},
        },
    };
}

} // namespace

int kurven_ausgeben(int argc, char** argv)
{
    Auftrag auftrag;
    const TGelesen gelesen = optionen_lesen(befehl_fuer(auftrag), argc, argv);
    if (gelesen.beendet()) return gelesen.status;
    if (auftrag.phasen && (auftrag.optionen.amplituden || auftrag.optionen.lupe)) {
        melden(name, "--phases draws neither amplitudes nor an inset; give it alone");
        return 2;
    }

    // Text needs a GUI application; the plot needs no display. Qt's notes on
    // its set-up would break the rule that a successful run prints nothing.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg) melden(name, text.toStdString());
    });
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QGuiApplication anwendung(qt_argc, qt_argv);
    sprache_anwenden(anwendung);

    const double brechzahl_2 = regler_wert(Brechzahlregler, *auftrag.brechzahl_position);
    const TKurven kurven = auftrag.phasen ? TKurven{} : kurven_berechnen(brechzahl_2);
    const TPhasenkurven phasen = auftrag.phasen ? phasenkurven_berechnen(brechzahl_2) : TPhasenkurven{};
    const QRectF flaeche(0, 0, static_cast<double>(auftrag.breite), static_cast<double>(auftrag.hoehe));

    std::optional<double> cursor;
    if (auftrag.winkel_position) cursor = regler_wert(Winkelregler, *auftrag.winkel_position);
    const auto zeichnen = [&](QPainter& maler) {
        if (auftrag.phasen)
            phasenkurven_zeichnen(maler, flaeche, phasen, cursor);
        else
            kurven_zeichnen(maler, flaeche, kurven, cursor, auftrag.optionen);
    };

    return datei_schreiben(auftrag.datei, [&](QIODevice& datei) {
#ifndef LUMIRAX_OHNE_SVG
        if (auftrag.format == Format::svg) {
            QSvgGenerator svg;
            svg.setOutputDevice(&datei);
            svg.setSize(flaeche.size().toSize());
            svg.setViewBox(flaeche);
            const char* titel = auftrag.phasen ? QT_TRANSLATE_NOOP("Kurvenbild",
                                                                   "LUMIRAX: Phasen der Reflexion, Rel. Brechzahl %1")
                                : auftrag.optionen.amplituden
                                    ? QT_TRANSLATE_NOOP("Kurvenbild", "LUMIRAX: r und t, Rel. Brechzahl %1")
                                    : QT_TRANSLATE_NOOP("Kurvenbild", "LUMIRAX: R und T, Rel. Brechzahl %1");
            svg.setTitle(QCoreApplication::translate("Kurvenbild", titel)
                             .arg(QString::fromStdString(brechzahl_text(brechzahl_2))));
            QPainter maler;
            if (!maler.begin(&svg)) return false;
            zeichnen(maler);
            return maler.end();
        }
#endif
        QImage bild(flaeche.size().toSize(), QImage::Format_RGB32);
        // Null when its memory could not be had.
        if (bild.isNull()) return false;
        QPainter maler(&bild);
        zeichnen(maler);
        maler.end();
        return png_schreiben(bild, datei);
    });
}
