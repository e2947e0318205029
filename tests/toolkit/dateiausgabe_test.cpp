// The one writer of output files: what becomes of the target when writing
// succeeds and when it fails, for regular files and for pipes.

#include "toolkit/dateiausgabe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Dateiausgabe : public ::testing::Test {
protected:
    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    QStringList dateien() const
    {
        return QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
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

} // namespace
