#include "toolkit/dateiausgabe.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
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
bool direkt_schreiben(int fd, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    QFile datei;
    // QFile takes a closed descriptor without complaint.
    if (::fcntl(fd, F_GETFL) < 0) {
        fehler = fehlertext(errno);
        return false;
    }
    if (!datei.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        fehler = datei.errorString();
        return false;
    }
    const bool gut = schreiben(datei) && datei.flush() && datei.error() == QFileDevice::NoError;
    if (!gut) fehler = datei.errorString();
    datei.close();
    return gut;
}

bool atomar_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = datei.errorString();
        return false;
    }
    if (!schreiben(datei) || !datei.commit()) {
        fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    if (ziel == QLatin1String("-")) return direkt_schreiben(STDOUT_FILENO, schreiben, fehler);

    const QByteArray pfad = QFile::encodeName(ziel);
    struct stat info = {};
    if (::stat(pfad.constData(), &info) != 0 || S_ISREG(info.st_mode)) return atomar_schreiben(ziel, schreiben, fehler);

    // Without O_CREAT: should the node vanish meanwhile, nothing is created in
    // its place. Without O_TRUNC: a device has nothing to truncate.
    const int fd = ::open(pfad.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fehler = fehlertext(errno);
        return false;
    }
    struct stat offen = {};
    if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode)) {
        // It became a regular file after all: then it is replaced as one.
        ::close(fd);
        return atomar_schreiben(ziel, schreiben, fehler);
    }
    bool gut = direkt_schreiben(fd, schreiben, fehler);
    if (::close(fd) != 0 && gut) {
        fehler = fehlertext(errno);
        gut = false;
    }
    return gut;
}
