#include "toolkit/dateiausgabe.h"

#include "toolkit/meldetext.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <cstdlib>
#include <new>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor as a device that takes every byte: the first failed write's
// errno is kept and what follows is dropped, so a PNG or SVG encoder runs to
// its end without a failure path (and libpng without its own error line).
class Deskriptor : public QIODevice {
public:
    explicit Deskriptor(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~Deskriptor() override { close(); }

    bool isSequential() const override { return true; }

    // Writes what is held back; the kept errno, 0 when all arrived.
    int leeren()
    {
        const char* daten = puffer_.constData();
        qsizetype rest = puffer_.size();
        while (fehler_ == 0 && rest > 0) {
            const ssize_t n = ::write(fd_, daten, static_cast<size_t>(rest));
            if (n < 0) {
                if (errno != EINTR) fehler_ = errno;
                continue;
            }
            // A write of nothing would be repeated forever.
            if (n == 0) fehler_ = EIO;
            daten += n;
            rest -= n;
        }
        puffer_.clear();
        return fehler_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        if (fehler_ == 0) {
            puffer_.append(daten, static_cast<qsizetype>(laenge));
            if (puffer_.size() >= Puffergroesse) leeren();
        }
        return laenge;
    }

private:
    static constexpr qsizetype Puffergroesse = 1 << 16;
    int fd_;
    int fehler_ = 0;
    QByteArray puffer_;
};

// Runs the writer into `fd`; 0 or the errno of the first failure.
int hineinschreiben(int fd, const std::function<bool(QIODevice&)>& schreiben)
{
    try {
        Deskriptor geraet(fd);
        const bool gemacht = schreiben(geraet);
        if (const int fehler = geraet.leeren()) return fehler;
        return gemacht ? 0 : ENOMEM;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

QByteArray ordner_von(const QByteArray& pfad)
{
    const qsizetype schnitt = pfad.lastIndexOf('/');
    if (schnitt < 0) return QByteArrayLiteral(".");
    if (schnitt == 0) return QByteArrayLiteral("/");
    return pfad.left(schnitt);
}

// The path a write through `pfad` lands on: symbolic links followed to the
// file they name, which may not exist yet. 0 or the errno (ELOOP for a loop).
int ziel_aufloesen(QByteArray& pfad, struct stat& info, bool& vorhanden)
{
    if (::stat(pfad.constData(), &info) == 0) {
        vorhanden = true;
        // Devices and pipes are opened by the name given, which may be one
        // of the kernel's own links (/dev/stdout); a file is replaced where
        // it really is.
        if (!S_ISREG(info.st_mode)) return 0;
        char* echt = ::realpath(pfad.constData(), nullptr);
        if (echt == nullptr) return errno;
        pfad = echt;
        std::free(echt);
        return 0;
    }
    if (errno != ENOENT) return errno;
    // Nothing there, or a link to nothing: the file is made where the last
    // link points, as a shell's redirection makes it.
    vorhanden = false;
    for (int schritte = 0; schritte <= 40; ++schritte) {
        struct stat verweis_info = {};
        if (::lstat(pfad.constData(), &verweis_info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(verweis_info.st_mode)) return ENOENT;
        char verweis[PATH_MAX];
        const ssize_t n = ::readlink(pfad.constData(), verweis, sizeof verweis);
        if (n < 0) return errno;
        if (n == sizeof verweis) return ENAMETOOLONG;
        const QByteArray ziel(verweis, n);
        pfad = ziel.startsWith('/') ? ziel : ordner_von(pfad) + '/' + ziel;
    }
    return ELOOP;
}

mode_t neue_rechte()
{
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

// A new file beside `pfad` takes its place once all of it is on the disk.
int ersetzen(const QByteArray& pfad, const struct stat* alt, const std::function<bool(QIODevice&)>& schreiben)
{
    const qsizetype schnitt = pfad.lastIndexOf('/');
    QByteArray vorlage = pfad.left(schnitt + 1) + '.' + pfad.mid(schnitt + 1) + ".XXXXXX";
    int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENAMETOOLONG) {
        // A name near the limit leaves no room for the temporary one's additions.
        vorlage = pfad.left(schnitt + 1) + ".lumirax.XXXXXX";
        fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    }
    if (fd < 0) return errno;
    int fehler = 0;
    if (::fchmod(fd, alt != nullptr ? (alt->st_mode & 07777) : neue_rechte()) != 0) fehler = errno;
    if (fehler == 0) fehler = hineinschreiben(fd, schreiben);
    if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && ::rename(vorlage.constData(), pfad.constData()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(vorlage.constData());
        return fehler;
    }
    // The rename itself on the disk; the file is complete either way.
    const int ordner = ::open(ordner_von(pfad).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return 0;
}

// A pipe, device or terminal, written as it is.
int hindurchschreiben(const QByteArray& pfad, Oeffnen art, const std::function<bool(QIODevice&)>& schreiben)
{
    // Without O_CREAT: should the node vanish meanwhile, nothing is created in
    // its place. Without O_TRUNC: a device has nothing to truncate.
    const int fd = ::open(pfad.constData(),
                          O_WRONLY | O_NOCTTY | O_CLOEXEC | (art == Oeffnen::sofort ? O_NONBLOCK : 0));
    if (fd < 0) return errno;
    struct stat offen = {};
    if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode)) {
        // It became a regular file after all: then it is replaced as one.
        ::close(fd);
        return ersetzen(pfad, &offen, schreiben);
    }
    // Open, the writes wait for the reader as they always do.
    if (art == Oeffnen::sofort) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int fehler = hineinschreiben(fd, schreiben);
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    return fehler;
}

} // namespace

bool ausgabe_schreiben(const QByteArray& ziel, const std::function<bool(QIODevice&)>& schreiben, Oeffnen art,
                       int& fehler)
{
    if (ziel == "-") {
        fehler = ::fcntl(STDOUT_FILENO, F_GETFL) < 0 ? errno : hineinschreiben(STDOUT_FILENO, schreiben);
        return fehler == 0;
    }
    if (ziel.isEmpty() || ziel.contains('\0')) {
        fehler = ENOENT;
        return false;
    }
    QByteArray pfad = ziel;
    struct stat info = {};
    bool vorhanden = false;
    fehler = ziel_aufloesen(pfad, info, vorhanden);
    if (fehler == 0) {
        if (!vorhanden)
            fehler = ersetzen(pfad, nullptr, schreiben);
        else if (S_ISREG(info.st_mode))
            fehler = ersetzen(pfad, &info, schreiben);
        else if (S_ISDIR(info.st_mode))
            fehler = EISDIR;
        else
            fehler = hindurchschreiben(pfad, art, schreiben);
    }
    return fehler == 0;
}

bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    if (ziel.contains(QChar::ReplacementCharacter)) {
        fehler = QStringLiteral("der Name steht f\u00FCr Zeichen, die kein g\u00FCltiger Dateiname sind");
        return false;
    }
    int nummer = 0;
    if (ausgabe_schreiben(QFile::encodeName(ziel), schreiben, Oeffnen::sofort, nummer)) return true;
    fehler = ursache_text(nummer);
    return false;
}
