#include "toolkit/dateiausgabe.h"

#include "toolkit/meldetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>

#ifdef _WIN32
#include <QRandomGenerator>

#include "toolkit/windows_api.h"
#include <io.h>
#else
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A target as a device that takes every byte: the first failed write's
// error is kept and what follows is dropped, so a PNG or SVG encoder runs to
// its end without a failure path (and libpng without its own error line).
class Senke : public QIODevice {
public:
    Senke() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~Senke() override { close(); }

    bool isSequential() const override { return true; }

    // Writes what is held back; the kept error, 0 when all arrived.
    int leeren()
    {
        const char* daten = puffer_.constData();
        qsizetype rest = puffer_.size();
        while (fehler_ == 0 && rest > 0) {
            const qint64 n = senden(daten, rest, fehler_);
            if (n < 0) continue;
            // A write of nothing would be repeated forever.
            if (n == 0) fehler_ = EIO;
            daten += n;
            rest -= n;
        }
        puffer_.clear();
        return fehler_;
    }

protected:
    // Writes some of the bytes: how many, or -1 with `fehler` set (left 0
    // when the write is to be tried again).
    virtual qint64 senden(const char* daten, qsizetype laenge, int& fehler) = 0;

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
    int fehler_ = 0;
    QByteArray puffer_;
};

// A descriptor; its errors are errno's.
class Deskriptor : public Senke {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}

protected:
    qint64 senden(const char* daten, qsizetype laenge, int& fehler) override
    {
#ifdef _WIN32
        const int n = ::_write(fd_, daten, static_cast<unsigned>(std::min<qsizetype>(laenge, 1 << 30)));
#else
        const ssize_t n = ::write(fd_, daten, static_cast<size_t>(laenge));
#endif
        if (n < 0 && errno != EINTR) fehler = errno;
        return n;
    }

private:
    int fd_;
};

// Runs the writer into `geraet`; 0 or the error of the first failure.
int hineinschreiben(Senke& geraet, const std::function<bool(QIODevice&)>& schreiben, int kein_speicher)
{
    try {
        const bool gemacht = schreiben(geraet);
        if (const int fehler = geraet.leeren()) return fehler;
        return gemacht ? 0 : kein_speicher;
    } catch (const std::bad_alloc&) {
        return kein_speicher;
    }
}

int hineinschreiben(int fd, const std::function<bool(QIODevice&)>& schreiben)
{
    Deskriptor geraet(fd);
    return hineinschreiben(geraet, schreiben, ENOMEM);
}

#ifdef _WIN32

// Windows keeps its own error codes; they travel negated (meldetext.h).
int systemfehler(DWORD code = GetLastError())
{
    return -static_cast<int>(code);
}

// The longest path the system's wide calls take, in UTF-16 units.
constexpr DWORD Laengster_pfad = 32768;

const wchar_t* breit(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// A file handle, written with WriteFile.
class Griff : public Senke {
public:
    explicit Griff(HANDLE griff) : griff_(griff) {}

protected:
    qint64 senden(const char* daten, qsizetype laenge, int& fehler) override
    {
        DWORD n = 0;
        if (!WriteFile(griff_, daten, static_cast<DWORD>(std::min<qsizetype>(laenge, 1 << 30)), &n, nullptr)) {
            fehler = systemfehler();
            return -1;
        }
        if (n == 0) {
            fehler = systemfehler(ERROR_WRITE_FAULT);
            return -1;
        }
        return n;
    }

private:
    HANDLE griff_;
};

int hineinschreiben(HANDLE griff, const std::function<bool(QIODevice&)>& schreiben)
{
    Griff geraet(griff);
    return hineinschreiben(geraet, schreiben, systemfehler(ERROR_NOT_ENOUGH_MEMORY));
}

// A new file beside `pfad` takes its place once all of it is on the disk:
// flushed, then moved over the old one, the move itself written through.
int ersetzen(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben)
{
    const qsizetype schnitt = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    const QString ordner = pfad.left(schnitt + 1);
    QString vorsatz = ordner + u'.' + pfad.mid(schnitt + 1) + u'.';
    QString vorlage;
    HANDLE griff = INVALID_HANDLE_VALUE;
    for (int versuch = 0; versuch < 100 && griff == INVALID_HANDLE_VALUE; ++versuch) {
        vorlage = vorsatz + QString::number(QRandomGenerator::global()->bounded(36 * 36 * 36 * 36 * 36), 36);
        griff = CreateFileW(breit(vorlage), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (griff != INVALID_HANDLE_VALUE) break;
        const DWORD code = GetLastError();
        // A name near the limit leaves no room for the temporary one's additions.
        if (code == ERROR_FILENAME_EXCED_RANGE && vorsatz != ordner + QStringLiteral(".lumirax."))
            vorsatz = ordner + QStringLiteral(".lumirax.");
        else if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
            return systemfehler(code);
    }
    if (griff == INVALID_HANDLE_VALUE) return systemfehler(ERROR_FILE_EXISTS);
    int fehler = hineinschreiben(griff, schreiben);
    if (fehler == 0 && !FlushFileBuffers(griff)) fehler = systemfehler();
    if (!CloseHandle(griff) && fehler == 0) fehler = systemfehler();
    if (fehler == 0 && !MoveFileExW(breit(vorlage), breit(pfad), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fehler = systemfehler();
    if (fehler != 0) DeleteFileW(breit(vorlage));
    return fehler;
}

// A device (NUL, COM1) or a pipe, written as it is.
int hindurchschreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben)
{
    const HANDLE griff = CreateFileW(breit(pfad), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (griff == INVALID_HANDLE_VALUE) return systemfehler();
    int fehler = hineinschreiben(griff, schreiben);
    if (!CloseHandle(griff) && fehler == 0) fehler = systemfehler();
    return fehler;
}

// The file a write to `pfad` lands on, links and junctions followed; empty
// with `fehler` set when it cannot be had.
QString ziel_aufloesen(const QString& pfad, int& fehler)
{
    const HANDLE griff = CreateFileW(breit(pfad), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (griff == INVALID_HANDLE_VALUE) {
        fehler = systemfehler();
        return {};
    }
    std::wstring puffer(Laengster_pfad, L'\0');
    const DWORD laenge = GetFinalPathNameByHandleW(griff, puffer.data(), Laengster_pfad,
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    fehler = laenge == 0 || laenge >= Laengster_pfad ? systemfehler() : 0;
    CloseHandle(griff);
    return fehler == 0 ? QString::fromWCharArray(puffer.data(), static_cast<qsizetype>(laenge)) : QString();
}

// The byte form's work on Windows: `ziel` is UTF-8, the system's names are UTF-16.
int windows_schreiben(const QByteArray& ziel, const std::function<bool(QIODevice&)>& schreiben)
{
    const QString name = QString::fromUtf8(ziel);
    if (name.toUtf8() != ziel) return systemfehler(ERROR_NO_UNICODE_TRANSLATION);
    std::wstring puffer(Laengster_pfad, L'\0');
    const DWORD laenge = GetFullPathNameW(breit(name), Laengster_pfad, puffer.data(), nullptr);
    if (laenge == 0 || laenge >= Laengster_pfad)
        return systemfehler(laenge == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE);
    const QString voll = QString::fromWCharArray(puffer.data(), static_cast<qsizetype>(laenge));
    // The system names a device or a pipe by \\.\ in front: NUL, CON, \\.\pipe\name.
    if (voll.startsWith(QLatin1String("\\\\.\\"))) return hindurchschreiben(voll, schreiben);
    const DWORD art = GetFileAttributesW(breit(voll));
    if (art == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        return code == ERROR_FILE_NOT_FOUND ? ersetzen(voll, schreiben) : systemfehler(code);
    }
    if (art & FILE_ATTRIBUTE_REPARSE_POINT) {
        int fehler = 0;
        const QString echt = ziel_aufloesen(voll, fehler);
        if (fehler != 0) return fehler;
        const DWORD echte_art = GetFileAttributesW(breit(echt));
        if (echte_art != INVALID_FILE_ATTRIBUTES && (echte_art & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
        return ersetzen(echt, schreiben);
    }
    // errno has the words for it; the system says only "access denied".
    if (art & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    return ersetzen(voll, schreiben);
}

#else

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

#endif

} // namespace

bool ausgabe_schreiben(const QByteArray& ziel, const std::function<bool(QIODevice&)>& schreiben, Oeffnen art,
                       int& fehler)
{
#ifdef _WIN32
    // Standard output in binary mode (meldung.cpp), so through the C library.
    if (ziel == "-") {
        fehler = ::_get_osfhandle(1) == -1 ? EBADF : hineinschreiben(1, schreiben);
        return fehler == 0;
    }
    if (ziel.isEmpty() || ziel.contains('\0')) {
        fehler = systemfehler(ERROR_INVALID_NAME);
        return false;
    }
    (void)art; // a pipe without a reader fails at once on Windows either way
    fehler = windows_schreiben(ziel, schreiben);
    return fehler == 0;
#else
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
#endif
}

bool ausgabe_schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    if (ziel.contains(QChar::ReplacementCharacter)) {
        fehler = QCoreApplication::translate("Ursache", "der Name steht für Zeichen, die kein gültiger Dateiname sind");
        return false;
    }
    int nummer = 0;
#ifdef _WIN32
    // The system's names are Unicode; the byte form takes them as UTF-8.
    const QByteArray name = ziel.toUtf8();
#else
    const QByteArray name = QFile::encodeName(ziel);
#endif
    if (ausgabe_schreiben(name, schreiben, Oeffnen::sofort, nummer)) return true;
    fehler = ursache_text(nummer);
    return false;
}
