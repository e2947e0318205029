// Named settings and the hash of the picture each gives, per Qt release, as a
// table: a change that moves a single pixel of any of them shows here, with
// the setting's name. Each release Debian ships has a column (its raster
// engine may round an edge otherwise; 6.8.2 drew each of these as 6.4.2);
// one not looked at yet is skipped, saying which hashes it draws, so that
// they can be put in after looking at the pictures.
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ansichtsschritte.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QtGlobal>

#include <functional>
#include <string>

namespace {

struct TBildfall {
    const char* name;
    int winkel_position;
    int brechzahl_position;
    std::function<void(TAnsicht&)> ansicht; // view buttons' steps after the start
    const char* qt_6_4;
    const char* qt_6_8;
};

std::string bildhash(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 4));
    return hash.result().toHex().left(16).toStdString();
}

void mal(int anzahl, const std::function<void()>& schritt)
{
    for (int i = 0; i < anzahl; ++i) schritt();
}

TEST(Bildhashes, NamedSettingsDrawTheirKnownPictures)
{
    const TBildfall faelle[] = {
        {"Vorgabe", 450, 150, [](TAnsicht&) {}, "5a7bda6def9b133e", "5a7bda6def9b133e"},
        {"Brewster", 563, 150, [](TAnsicht&) {}, "e9e92383bc37762b", "e9e92383bc37762b"},
        {"Totalreflexion", 450, 50, [](TAnsicht&) {}, "ce4b8b3220f274a6", "ce4b8b3220f274a6"},
        {"gleiche Brechzahlen", 450, 100, [](TAnsicht&) {}, "538e253ca11f882d", "538e253ca11f882d"},
        {"senkrecht, groesste Brechzahl", 0, 301, [](TAnsicht&) {}, "233afc6b3fbc01cd", "233afc6b3fbc01cd"},
        {"streifend", 900, 150, [](TAnsicht&) {}, "62be85653a594b2a", "62be85653a594b2a"},
        {"Glas nach Luft", 300, 67, [](TAnsicht&) {}, "9db826a27d3073c8", "9db826a27d3073c8"},
        {"gedreht", 450, 150,
         [](TAnsicht& a) {
             mal(5, [&a] { drehung_erhoehen(a.Drehung_x, Drehbereich_x); });
             mal(3, [&a] { drehung_verringern(a.Drehung_y, Drehbereich_y); });
             mal(4, [&a] { drehung_verringern(a.Drehung_z, Drehbereich_z); });
         },
         "1df6b8b00ba2533d", "1df6b8b00ba2533d"},
        {"groesste Vergroesserung", 450, 150, [](TAnsicht& a) { mal(5, [&a] { groesse_erhoehen(a); }); },
         "48d79f820e51718e", "48d79f820e51718e"},
        {"kleinste Groesse", 450, 150, [](TAnsicht& a) { mal(8, [&a] { groesse_verringern(a); }); }, "ceafd31322d92733",
         "ceafd31322d92733"},
        {"verschoben", 600, 133,
         [](TAnsicht& a) {
             mal(6, [&a] { verschieben(a.Verschiebung_x, +1); });
             mal(4, [&a] { verschieben(a.Verschiebung_y, -1); });
         },
         "2224b020d0f05456", "2224b020d0f05456"},
    };
    const bool qt_6_4 = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
    const bool qt_6_8 = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0);
    bool unbekannt = false;
    std::string gezeichnet;
    for (const TBildfall& f : faelle) {
        TErsatzfenster fenster(648, 488);
        TAblauf ablauf;
        ablauf_starten(fenster, ablauf);
        f.ansicht(ablauf.ansicht);
        neu_berechnen(&fenster, ablauf, eingaben_aus_positionen(f.winkel_position, f.brechzahl_position));
        const std::string hash = bildhash(ablauf.grafik.Bildpuffer->Bild());
        gezeichnet += std::string("\n  ") + f.name + ": " + hash;
        const char* erwartet = qt_6_4 ? f.qt_6_4 : qt_6_8 ? f.qt_6_8 : nullptr;
        if (erwartet == nullptr) {
            unbekannt = true;
            continue;
        }
        EXPECT_EQ(hash, erwartet) << f.name;
    }
    if (unbekannt) GTEST_SKIP() << "no hashes for Qt " << qVersion() << " yet; it draws:" << gezeichnet;
}

} // namespace
