// `lumirax-export plot`: R⊥, R∥, R and T against the angle of incidence for
// one index, as PNG or SVG.

#include "export/befehle.h"
#include "export/meldung.h"
#include "export/werte.h"
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/bilddatei.h"
#include "toolkit/dateiausgabe.h"
#include "view/kurvenbild.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

const char* const name = "lumirax-export plot";

constexpr Regler Winkel{"--angle", Winkelwerte.einheit, Winkelwerte.bereich};
constexpr Regler Brechzahl{"--index", Brechzahlwerte.einheit, Brechzahlwerte.bereich};

// The sizes the picture command accepts.
constexpr long Kleinste_Breite = 64, Groesste_Breite = 7680;
constexpr long Kleinste_Hoehe = 64, Groesste_Hoehe = 4320;
constexpr long Vorgabe_Breite = 800;
constexpr long Vorgabe_Hoehe = 500;

bool groesse_lesen(const std::string& text, long& breite, long& hoehe)
{
    const auto x = text.find('x');
    return x != std::string::npos && ganzzahl_lesen(text.substr(0, x), Kleinste_Breite, Groesste_Breite, breite) &&
           ganzzahl_lesen(text.substr(x + 1), Kleinste_Hoehe, Groesste_Hoehe, hoehe);
}

// The shared writer: regular files replaced only on success, devices and
// pipes written in place; returns the exit status.
int datei_schreiben(const std::string& pfad, const std::function<bool(QIODevice&)>& schreiben)
{
    QString fehler;
    if (ausgabe_schreiben(QString::fromStdString(pfad), schreiben, fehler)) return 0;
    melden(name, "cannot write '" + pfad + "': " + fehler.toStdString());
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
};

// The ranges come from the controls, so the text cannot drift from what the
// options accept.
std::string hilfe()
{
    const TRegler& w = Winkelregler;
    const TRegler& n = Brechzahlregler;
    char text[2048];
    std::snprintf(text, sizeof text,
                  "Usage: lumirax-export plot --index N [--angle DEG] [--amplitudes] [--inset]\n"
                  "                           [--size WxH] -o FILE\n"
                  "\n"
                  "Draws the reflectivities R\u22A5 and R\u2225, the reflectance R and the\n"
                  "transmittance T against the angle of incidence from %s to %s degrees, as the\n"
                  "program computes them, with the Brewster angle and (for N below 1) the\n"
                  "critical angle marked. The file's extension chooses the format: .png or .svg.\n"
                  "\n"
                  "  --index N    refractive index of the second medium, %s to %s in steps\n"
                  "               of %s\n"
                  "  --angle DEG  a cursor at this angle of incidence, %s to %s in steps of %s,\n"
                  "               with the four values beside it as the readouts show them\n"
                  "  --amplitudes the signed amplitude coefficients r\u22A5, r\u2225, t\u22A5 and t\u2225\n"
                  "               instead, the range of total reflection shaded\n"
                  "  --inset      for N below 1, an enlarged inset of the rise before the\n"
                  "               critical angle\n"
                  "  --size WxH   size in pixels, W %ld to %ld, H %ld to %ld (default %ldx%ld)\n"
                  "  -o FILE      the PNG or SVG file to write\n"
                  "  --help       this text\n",
                  wert_text(w, w.Min).c_str(), wert_text(w, w.Max).c_str(), wert_text(n, n.Min).c_str(),
                  wert_text(n, n.Max).c_str(), wert_text(n, n.SmallChange).c_str(), wert_text(w, w.Min).c_str(),
                  wert_text(w, w.Max).c_str(), wert_text(w, w.SmallChange).c_str(), Kleinste_Breite, Groesste_Breite,
                  Kleinste_Hoehe, Groesste_Hoehe, Vorgabe_Breite, Vorgabe_Hoehe);
    return text;
}

// Reads the options into `auftrag`; returns 0 to go on, -1 after --help,
// otherwise the exit status with the message already printed.
int auftrag_lesen(int argc, char** argv, Auftrag& auftrag)
{
    std::string fehler;
    bool mit_datei = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            if (ausgeben(hilfe())) return -1;
            melden(name, "writing the help text failed");
            return 1;
        }
        if (option == "--amplitudes" || option == "--inset") {
            (option == "--inset" ? auftrag.optionen.lupe : auftrag.optionen.amplituden) = true;
            continue;
        }
        if (option != "--index" && option != "--angle" && option != "--size" && option != "-o") {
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
        int position = 0;
        if (option == "--index") {
            gut = position_lesen(wert, Brechzahl, position, fehler);
            auftrag.brechzahl_position = position;
        } else if (option == "--angle") {
            gut = position_lesen(wert, Winkel, position, fehler);
            auftrag.winkel_position = position;
        } else if (option == "--size") {
            gut = groesse_lesen(wert, auftrag.breite, auftrag.hoehe);
            if (!gut)
                fehler = "--size: '" + wert + "' is not WxH with W " + std::to_string(Kleinste_Breite) + " to " +
                         std::to_string(Groesste_Breite) + " and H " + std::to_string(Kleinste_Hoehe) + " to " +
                         std::to_string(Groesste_Hoehe);
        } else if (wert.empty()) {
            gut = false;
            fehler = "-o: the file name is empty";
        } else if (const auto format = format_fuer(wert)) {
            auftrag.datei = wert;
            auftrag.format = *format;
            mit_datei = true;
        } else {
            gut = false;
            fehler = "-o: '" + wert + "' ends neither in .png nor in .svg";
        }
        if (!gut) {
            melden(name, fehler);
            return 2;
        }
    }
    if (!auftrag.brechzahl_position) {
        melden(name, "missing --index N; try --help");
        return 2;
    }
    if (!mit_datei) {
        melden(name, "missing -o FILE.png or -o FILE.svg; try --help");
        return 2;
    }
    return 0;
}

} // namespace

int kurven_ausgeben(int argc, char** argv)
{
    Auftrag auftrag;
    const int status = auftrag_lesen(argc, argv, auftrag);
    if (status != 0) return status < 0 ? 0 : status;

    // Text needs a GUI application; the plot needs no display. Qt's notes on
    // its set-up would break the rule that a successful run prints nothing.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg) melden(name, text.toStdString());
    });
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QGuiApplication anwendung(qt_argc, qt_argv);

    startwerte_setzen();
    brechzahl_aus_position(*auftrag.brechzahl_position);
    const TKurven kurven = kurven_berechnen(Brechzahl_2);
    const QRectF flaeche(0, 0, static_cast<double>(auftrag.breite), static_cast<double>(auftrag.hoehe));

    std::optional<double> cursor;
    if (auftrag.winkel_position) cursor = *auftrag.winkel_position / static_cast<double>(Winkelregler.Teiler);

    return datei_schreiben(auftrag.datei, [&](QIODevice& datei) {
        if (auftrag.format == Format::svg) {
            QSvgGenerator svg;
            svg.setOutputDevice(&datei);
            svg.setSize(flaeche.size().toSize());
            svg.setViewBox(flaeche);
            svg.setTitle((auftrag.optionen.amplituden ? QStringLiteral("LUMIRAX: r und t, Rel. Brechzahl ")
                                                      : QStringLiteral("LUMIRAX: R und T, Rel. Brechzahl ")) +
                         QString::fromStdString(brechzahl_text(kurven.brechzahl)));
            QPainter maler;
            if (!maler.begin(&svg)) return false;
            kurven_zeichnen(maler, flaeche, kurven, cursor, auftrag.optionen);
            return maler.end();
        }
        QImage bild(flaeche.size().toSize(), QImage::Format_RGB32);
        QPainter maler(&bild);
        kurven_zeichnen(maler, flaeche, kurven, cursor, auftrag.optionen);
        maler.end();
        return png_schreiben(bild, datei);
    });
}
