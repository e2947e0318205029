// The one writer of output files: what becomes of the target when writing
// succeeds and when it fails, for regular files and for pipes.

#include "toolkit/dateiausgabe.h"

#include "tests/datentraeger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Dateiausgabe : public ::testing::Test {
protected:
    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    QStringList dateien() const
    {
        return QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
    }
    QByteArray inhalt(const char* name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    void anlegen(const char* name, const QByteArray& daten) const
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }

    QTemporaryDir ordner;
};

// Writes `daten`, then reports success or failure as `gelingt` says.
auto schreiber(const QByteArray& daten, bool gelingt)
{
    return [daten, gelingt](QIODevice& ziel) { return ziel.write(daten) == daten.size() && gelingt; };
}

// A regular file, new or old, holds the new bytes only after a success;
// after a failure the old bytes, or nothing, and never a half-written rest.
TEST_F(Dateiausgabe, Regulaere_Datei_nur_ganz_oder_gar_nicht)
{
    struct Fall {
        const char* name;
        bool vorhanden;
        bool gelingt;
        QByteArray danach;
    };
    const Fall faelle[] = {
        {"neu_gut", false, true, "neu"},
        {"neu_schlecht", false, false, "<fehlt>"},
        {"alt_gut", true, true, "neu"},
        {"alt_schlecht", true, false, "alt und laenger"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.vorhanden) anlegen(f.name, "alt und laenger");
        QString fehler;
        EXPECT_EQ(ausgabe_schreiben(pfad(f.name), schreiber("neu", f.gelingt), fehler), f.gelingt);
        EXPECT_EQ(fehler.isEmpty(), f.gelingt) << fehler.toStdString();
        EXPECT_EQ(inhalt(f.name), f.danach);
    }
    EXPECT_EQ(dateien(), (QStringList{"alt_gut", "alt_schlecht", "neu_gut"}));
}

// A replaced file keeps its permission bits, whatever the umask; a new one
// gets what the umask leaves of rw for everyone, as any new file does.
TEST_F(Dateiausgabe, ReplacedFileKeepsItsPermissionsNewOneFollowsTheUmask)
{
    const auto rechte = [this](const char* name) {
        struct stat info = {};
        return ::stat(QFile::encodeName(pfad(name)).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    struct Fall {
        const char* name;
        int vorher; // -1: no file yet
        mode_t maske;
        int nachher;
    };
    const Fall faelle[] = {
        {"privat", 0600, 022, 0600}, {"gruppe", 0640, 077, 0640}, {"programm", 0755, 022, 0755},
        {"seltsam", 0604, 0, 0604},  {"neu_022", -1, 022, 0644},  {"neu_077", -1, 077, 0600},
        {"neu_002", -1, 002, 0664},
    };
    const mode_t vorige_maske = ::umask(022);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.vorher >= 0) {
            anlegen(f.name, "alt");
            ASSERT_EQ(::chmod(QFile::encodeName(pfad(f.name)).constData(), mode_t(f.vorher)), 0);
        }
        ::umask(f.maske);
        QString fehler;
        EXPECT_TRUE(ausgabe_schreiben(pfad(f.name), schreiber("neu", true), fehler)) << fehler.toStdString();
        ::umask(022);
        EXPECT_EQ(inhalt(f.name), "neu");
        EXPECT_EQ(rechte(f.name), f.nachher) << std::oct << rechte(f.name);
    }
    ::umask(vorige_maske);
}

// A missing folder or a folder as target: false with a reason, nothing made.
TEST_F(Dateiausgabe, Unmoegliches_Ziel)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    for (const char* name : {"fehlt/datei", "ordner"}) {
        SCOPED_TRACE(name);
        QString fehler;
        EXPECT_FALSE(ausgabe_schreiben(pfad(name), schreiber("neu", true), fehler));
        EXPECT_FALSE(fehler.isEmpty());
    }
    EXPECT_EQ(dateien(), QStringList{"ordner"});
    EXPECT_TRUE(QDir(pfad("ordner")).isEmpty());
}

// A pipe is written through and stays a pipe; nothing appears beside it.
TEST_F(Dateiausgabe, Pipe_bleibt_Pipe)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("rohr")).constData(), 0600), 0);
    const int leser = ::open(QFile::encodeName(pfad("rohr")).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(leser, 0);
    QString fehler;
    EXPECT_TRUE(ausgabe_schreiben(pfad("rohr"), schreiber("durch das Rohr", true), fehler)) << fehler.toStdString();
    char puffer[64] = {};
    const ssize_t n = ::read(leser, puffer, sizeof puffer);
    ::close(leser);
    EXPECT_EQ(QByteArray(puffer, n > 0 ? int(n) : 0), QByteArray("durch das Rohr"));
    struct stat info = {};
    ASSERT_EQ(::lstat(QFile::encodeName(pfad("rohr")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(dateien(), QStringList{"rohr"});
}

// Targets a write cannot reach: each fails at once with its own errno, and
// what was there before is as it was, with nothing left beside it.
TEST_F(Dateiausgabe, UnerreichbareZieleNennenIhreUrsache)
{
    const QByteArray ort = QFile::encodeName(ordner.path()) + '/';
    const auto roh = [&ort](const char* name) { return ort + name; };
    struct Fall {
        const char* name;
        std::function<std::string()> anlegen; // empty, or why the case cannot be had here
        const char* ziel;
        int fehler;
    };
    const Fall faelle[] = {
        // The window must not hang on a pipe nobody reads.
        {"pipe without a reader", [&] { return ::mkfifo(roh("rohr").constData(), 0600) == 0 ? "" : "mkfifo"; }, "rohr",
         ENXIO},
        // A shell's redirection refuses a loop of links; nothing replaces them.
        {"loop of links",
         [&] {
             return ::symlink("b", roh("a.png").constData()) == 0 && ::symlink("a.png", roh("b").constData()) == 0
                        ? ""
                        : "symlink";
         },
         "a.png", ELOOP},
        {"full device (1,7)", [&] { return geraet_anlegen(roh("voll").toStdString(), 1, 7); }, "voll", ENOSPC},
        {"folder", [&] { return QDir(ordner.path()).mkdir(QStringLiteral("ordner")) ? "" : "mkdir"; }, "ordner",
         EISDIR},
        {"missing folder", [] { return std::string(); }, "fehlt/datei.png", ENOENT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (const std::string warum = f.anlegen(); !warum.empty()) {
            ADD_FAILURE() << "case not set up: " << warum;
            continue;
        }
        const QStringList vorher = dateien();
        int fehler = 0;
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_FALSE(ausgabe_schreiben(roh(f.ziel), schreiber("neu", true), Oeffnen::sofort, fehler));
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
        EXPECT_EQ(fehler, f.fehler) << std::strerror(fehler);
        EXPECT_EQ(dateien(), vorher);
    }
    EXPECT_TRUE(QFileInfo(pfad("a.png")).isSymLink());
}

// A name is the bytes given: one that is no UTF-8 names that very file, and
// a link to nothing makes its target, as a shell's redirection does.
TEST_F(Dateiausgabe, NamenAlsGegebeneBytes)
{
    const QByteArray ort = QFile::encodeName(ordner.path()) + '/';
    ASSERT_EQ(::symlink("ziel.csv", (ort + "zeiger.csv").constData()), 0);
    for (const QByteArray& name : {QByteArray("\xfc.png"), QByteArray("zeiger.csv")}) {
        int fehler = 0;
        EXPECT_TRUE(ausgabe_schreiben(ort + name, schreiber("neu", true), Oeffnen::wartend, fehler))
            << std::strerror(fehler);
    }
    struct stat info = {};
    EXPECT_EQ(::lstat((ort + "\xfc.png").constData(), &info), 0);
    // Not the name Qt would make of those bytes.
    EXPECT_NE(::lstat((ort + "\xef\xbf\xbd.png").constData(), &info), 0);
    EXPECT_EQ(inhalt("ziel.csv"), "neu");
    EXPECT_TRUE(QFileInfo(pfad("zeiger.csv")).isSymLink());

    // The window's form refuses a name that stands for such bytes.
    QString grund;
    EXPECT_FALSE(ausgabe_schreiben(QFile::decodeName(ort + "\xfc.png"), schreiber("neu", true), grund));
    EXPECT_FALSE(grund.isEmpty());
    EXPECT_NE(::lstat((ort + "\xef\xbf\xbd.png").constData(), &info), 0);
    // Qt's folder removal cannot name it.
    ::unlink((ort + "\xfc.png").constData());
}

// A disk that fills up while the file is written: the old file stays, whole,
// and no temporary file is left; a new one is not made at all.
TEST_F(Dateiausgabe, VollerDatentraegerLaesstDieAlteDatei)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("klein")));
    TKleinerDatentraeger datentraeger;
    if (const std::string warum = datentraeger.einhaengen(pfad("klein"), 64 * 1024); !warum.empty())
        GTEST_SKIP() << warum;
    anlegen("klein/alt.csv", "alt und laenger");
    ASSERT_TRUE(datentraeger.fuellen());
    const QByteArray gross(256 * 1024, 'z');
    for (const char* name : {"klein/alt.csv", "klein/neu.csv"}) {
        SCOPED_TRACE(name);
        int fehler = 0;
        EXPECT_FALSE(
            ausgabe_schreiben(QFile::encodeName(pfad(name)), schreiber(gross, true), Oeffnen::wartend, fehler));
        EXPECT_EQ(fehler, ENOSPC) << std::strerror(fehler);
    }
    EXPECT_EQ(inhalt("klein/alt.csv"), "alt und laenger");
    EXPECT_EQ(QDir(pfad("klein")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
              (QStringList{"alt.csv", "fuellung"}));
}

} // namespace
