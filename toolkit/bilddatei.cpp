#include "toolkit/bilddatei.h"

#include "toolkit/meldetext.h"

#include <QIODevice>

#include <cerrno>

#include <array>
#include <cstdint>

namespace {

// 100 pixels per inch, what Qt records where no screen is known: the file
// then says nothing of the screen it was saved from, and a picture saved
// from the window equals the exported one byte for byte.
constexpr int Punkte_je_Meter = 3937;

QImage aufloesung_festlegen(QImage bild)
{
    bild.setDotsPerMeterX(Punkte_je_Meter);
    bild.setDotsPerMeterY(Punkte_je_Meter);
    return bild;
}

QImage palettenbild(const QImage& bild)
{
    const QImage quelle = bild.hasAlphaChannel() ? bild.convertToFormat(QImage::Format_ARGB32)
                                                 : bild.convertToFormat(QImage::Format_RGB32);
    QImage index(quelle.size(), QImage::Format_Indexed8);
    if (index.isNull()) return bild;

    // Open addressing over twice the largest palette: every search ends at
    // the colour or at a free place. Runs of one colour skip the search.
    constexpr unsigned Plaetze = 512;
    std::array<std::uint32_t, Plaetze> farbe_an{};
    std::array<int, Plaetze> nummer_an;
    nummer_an.fill(-1);
    QList<QRgb> palette;
    palette.reserve(256);

    std::uint32_t letzte_farbe = 0;
    int letzte_nummer = -1;
    const int breite = quelle.width();
    for (int y = 0; y < quelle.height(); ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(quelle.constScanLine(y));
        uchar* ziel = index.scanLine(y);
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t farbe = zeile[x];
            if (farbe != letzte_farbe || letzte_nummer < 0) {
                unsigned platz = (farbe * 2654435761u) >> 23;
                while (nummer_an[platz] >= 0 && farbe_an[platz] != farbe) platz = (platz + 1) % Plaetze;
                if (nummer_an[platz] < 0) {
                    if (palette.size() == 256) return bild;
                    farbe_an[platz] = farbe;
                    nummer_an[platz] = static_cast<int>(palette.size());
                    palette.push_back(farbe);
                }
                letzte_farbe = farbe;
                letzte_nummer = nummer_an[platz];
            }
            ziel[x] = static_cast<uchar>(letzte_nummer);
        }
    }
    index.setColorTable(palette);
    return index;
}

} // namespace

QImage png_form(const QImage& bild)
{
    return aufloesung_festlegen(palettenbild(bild));
}

bool png_schreiben(const QImage& bild, QIODevice& geraet)
{
    // Qt's quality 60 is zlib level 3: a 4K picture deflates in half the
    // time of the default level 6, into a file under twice the size (some
    // 85 instead of 47 KiB). The pixels read back are the same.
    constexpr int Qualitaet = 60;
    return png_form(bild).save(&geraet, "PNG", Qualitaet);
}

bool png_speichern(const QImage& bild, const QString& datei, QString& fehler)
{
    // A picture that could not be made for want of memory is null.
    if (bild.isNull()) {
        fehler = ursache_text(ENOMEM);
        return false;
    }
    const auto schreiben = [&](QIODevice& geraet) { return png_schreiben(bild, geraet); };
    return ausgabe_schreiben(datei, schreiben, fehler);
}

bool png_speichern(const QImage& bild, const QByteArray& datei, Oeffnen art, int& fehler)
{
    if (bild.isNull()) {
        fehler = ENOMEM;
        return false;
    }
    const auto schreiben = [&](QIODevice& geraet) { return png_schreiben(bild, geraet); };
    return ausgabe_schreiben(datei, schreiben, art, fehler);
}

bool png_name(const QByteArray& datei)
{
    const qsizetype punkt = datei.lastIndexOf('.');
    if (punkt < 0 || datei.indexOf('/', punkt) >= 0 || punkt == datei.size() - 1) return true;
    // A leading dot names a hidden file, not an extension.
    if (punkt == 0 || datei[punkt - 1] == '/') return true;
    return datei.mid(punkt + 1).toLower() == "png";
}
