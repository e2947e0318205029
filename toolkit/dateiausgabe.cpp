#include "toolkit/dateiausgabe.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fehlertext(int nummer)
{
    return QString::fromLocal8Bit(std::strerror(nummer));
}

// Writes into a descriptor that stays as it is: no temporary file, no
// rename. The descriptor is closed by the caller, whose close may report the
// last error of a device.
bool direkt_schreiben(int fd, const QString& name, const std::function<bool(QIODevice&)>& schreiben,
                      QString& fehler)
{
    QFile datei;
    // QFile takes a closed descriptor without complaint.
    if (::fcntl(fd, F_GETFL) < 0) {
        fehler = QStringLiteral("cannot write %1: %2").arg(name, fehlertext(errno));
        return false;
    }
    if (!datei.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        fehler = QStringLiteral("cannot write %1: %2").arg(name, datei.errorString());
        return false;
    }
    const bool gut = schreiben(datei) && datei.flush() && datei.error() == QFileDevice::NoError;
    if (!gut) fehler = QStringLiteral("writing %1 failed: %2").arg(name, datei.errorString());
    datei.close();
    return gut;
}

bool atomar_schreiben(const QString& ziel, const QString& name, const std::function<bool(QIODevice&)>& schreiben,
                      QString& fehler)
{
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("cannot write %1: %2").arg(name, datei.errorString());
        return false;
    }
    if (!schreiben(datei) || !datei.commit()) {
        fehler = QStringLiteral("writing %1 failed: %2").arg(name, datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    if (ziel == QLatin1String("-"))
        return direkt_schreiben(STDOUT_FILENO, QStringLiteral("standard output"), schreiben, fehler);

    const QString name = QLatin1Char('\'') + ziel + QLatin1Char('\'');
    const QByteArray pfad = QFile::encodeName(ziel);
    struct stat info {};
    if (::stat(pfad.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return atomar_schreiben(ziel, name, schreiben, fehler);

    // Without O_CREAT: should the node vanish meanwhile, nothing is created in
    // its place. Without O_TRUNC: a device has nothing to truncate.
    const int fd = ::open(pfad.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fehler = QStringLiteral("cannot write %1: %2").arg(name, fehlertext(errno));
        return false;
    }
    struct stat offen {};
    if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode)) {
        // It became a regular file after all: then it is replaced as one.
        ::close(fd);
        return atomar_schreiben(ziel, name, schreiben, fehler);
    }
    bool gut = direkt_schreiben(fd, name, schreiben, fehler);
    if (::close(fd) != 0 && gut) {
        fehler = QStringLiteral("writing %1 failed: %2").arg(name, fehlertext(errno));
        gut = false;
    }
    return gut;
}

QImage png_form(const QImage& bild)
{
    const QImage quelle = bild.hasAlphaChannel() ? bild.convertToFormat(QImage::Format_ARGB32)
                                                 : bild.convertToFormat(QImage::Format_RGB32);
    QImage index(quelle.size(), QImage::Format_Indexed8);
    if (index.isNull()) return bild;

    // Open addressing over twice the largest palette: every lookup ends at
    // the colour or at a free slot.
    constexpr int Plaetze = 512;
    std::array<std::uint32_t, Plaetze> farbe_an{};
    std::array<int, Plaetze> nummer_an;
    nummer_an.fill(-1);
    QList<QRgb> palette;
    palette.reserve(256);

    std::uint32_t letzte_farbe = 0;
    int letzte_nummer = -1;
    for (int y = 0; y < quelle.height(); ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(quelle.constScanLine(y));
        uchar* ziel = index.scanLine(y);
        for (int x = 0; x < quelle.width(); ++x) {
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

bool png_schreiben(const QImage& bild, QIODevice& geraet)
{
    return png_form(bild).save(&geraet, "PNG");
}

bool png_schreiben(const QImage& bild, const QString& ziel, QString& fehler)
{
    const QImage form = png_form(bild);
    return ausgabe_schreiben(ziel, [&](QIODevice& geraet) { return form.save(&geraet, "PNG"); }, fehler);
}
