// Where the picture and the help texts go, and what the programs make of
// arguments that are no values: every case ends with the documented status
// and at most one line on standard error.

#include "programmlauf.h"

#include "tests/datentraeger.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

std::string aufruf_text(const std::vector<std::string>& argumente)
{
    std::string text;
    for (const auto& a : argumente) text += "[" + a + "] ";
    return text;
}

int zeilen(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool ist_png(const std::string& inhalt)
{
    return inhalt.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

QImage bild_aus(const std::string& inhalt)
{
    return QImage::fromData(QByteArray::fromStdString(inhalt), "PNG");
}

std::string lesen(const std::string& pfad)
{
    QFile datei(QString::fromStdString(pfad));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return datei.readAll().toStdString();
}

class Ziele : public ::testing::Test {
protected:
    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }
    QStringList dateien() const
    {
        return QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // A character device of our own in the scratch folder, with the numbers
    // of the kernel's null (1,3) or full (1,7) device. Empty when it could be
    // made and opened, else why not: mknod needs root, and a container or a
    // nodev mount may forbid device nodes even to root.
    std::string geraet(const char* name, unsigned nebennummer)
    {
        if (::geteuid() != 0) return "mknod of a character device needs root";
        if (::mknod(pfad(name).c_str(), S_IFCHR | 0600, makedev(1, nebennummer)) != 0)
            return std::string("mknod refused: ") + std::strerror(errno);
        const int fd = ::open(pfad(name).c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return std::string("a device node here cannot be opened: ") + std::strerror(errno);
        ::close(fd);
        return {};
    }

    bool ist_geraet(const char* name) const
    {
        struct stat info = {};
        return ::lstat(pfad(name).c_str(), &info) == 0 && S_ISCHR(info.st_mode);
    }

    QTemporaryDir ordner;
};

const std::vector<std::string> klein{"picture", "--size", "100x80"};

std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& dazu)
{
    a.insert(a.end(), dazu.begin(), dazu.end());
    return a;
}

// "-o -" writes the very bytes a file would get, and nothing else.
TEST_F(Ziele, Strich_ist_die_Standardausgabe)
{
    const auto datei = export_starten(mit(klein, {"-o", pfad("bild.png")}));
    const auto strom = export_starten(mit(klein, {"-o", "-"}));
    ASSERT_EQ(datei.status, 0) << datei.fehler;
    ASSERT_EQ(strom.status, 0) << strom.fehler;
    EXPECT_EQ(strom.fehler, "");
    EXPECT_TRUE(ist_png(strom.ausgabe));
    EXPECT_EQ(strom.ausgabe, lesen(pfad("bild.png")));
    EXPECT_EQ(dateien(), QStringList{"bild.png"});
}

// A regular file is replaced as a whole, also through a symbolic link, which
// stays a link; nothing is left beside it.
TEST_F(Ziele, Regulaere_Datei_wird_ersetzt)
{
    for (const char* name : {"alt.png", "ziel.png"}) {
        QFile f(QString::fromStdString(pfad(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alter Inhalt, der laenger ist als nichts");
    }
    ASSERT_EQ(::symlink("ziel.png", pfad("zeiger.png").c_str()), 0);
    for (const char* name : {"alt.png", "zeiger.png"}) {
        const auto lauf = export_starten(mit(klein, {"-o", pfad(name)}));
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    }
    EXPECT_FALSE(bild_aus(lesen(pfad("alt.png"))).isNull());
    EXPECT_FALSE(bild_aus(lesen(pfad("ziel.png"))).isNull());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pfad("zeiger.png"))).isSymLink());
    EXPECT_EQ(dateien(), (QStringList{"alt.png", "zeiger.png", "ziel.png"}));
}

// A pipe is written in place: the reader gets the picture, the pipe stays.
// The read end is open before the program starts and the small picture fits
// into the pipe's buffer, so nothing waits on anything.
TEST_F(Ziele, Pipe_wird_beschrieben_nicht_ersetzt)
{
    ASSERT_EQ(::mkfifo(pfad("rohr").c_str(), 0600), 0);
    const int leser = ::open(pfad("rohr").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(leser, 0);
    const auto lauf = export_starten(mit(klein, {"-o", pfad("rohr")}));
    std::string gelesen;
    char puffer[4096];
    for (ssize_t n; (n = ::read(leser, puffer, sizeof puffer)) > 0;) gelesen.append(puffer, n);
    ::close(leser);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(ist_png(gelesen));
    EXPECT_EQ(bild_aus(gelesen).size(), QSize(100, 80));
    struct stat info = {};
    ASSERT_EQ(::lstat(pfad("rohr").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(dateien(), QStringList{"rohr"});

    // The same for a pipe on standard output reached by its name.
    int rohr[2];
    ASSERT_EQ(::pipe2(rohr, O_NONBLOCK | O_CLOEXEC), 0);
    const auto benannt = export_starten(mit(klein, {"-o", "/dev/stdout"}), {rohr[1]});
    ::close(rohr[1]);
    std::string aus_rohr;
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) aus_rohr.append(puffer, n);
    ::close(rohr[0]);
    EXPECT_EQ(benannt.status, 0) << benannt.fehler;
    EXPECT_EQ(aus_rohr, gelesen);
}

// Devices stay devices: a sink takes the picture, a full one fails with
// status 1, directly or through a link.
TEST_F(Ziele, Geraet_wird_beschrieben_nicht_ersetzt)
{
    for (const auto& [name, nummer] : {std::pair{"leer", 3u}, std::pair{"voll", 7u}})
        if (const std::string warum = geraet(name, nummer); !warum.empty()) GTEST_SKIP() << warum;
    ASSERT_EQ(::symlink("voll", pfad("zeiger").c_str()), 0);
    struct Fall {
        const char* ziel;
        int status;
    };
    for (const Fall& f : {Fall{"leer", 0}, Fall{"voll", 1}, Fall{"zeiger", 1}}) {
        const auto lauf = export_starten(mit(klein, {"-o", pfad(f.ziel)}));
        EXPECT_EQ(lauf.status, f.status) << f.ziel << ": " << lauf.fehler;
        EXPECT_EQ(zeilen(lauf.fehler), f.status == 0 ? 0 : 1) << lauf.fehler;
        if (f.status != 0) {
            EXPECT_NE(lauf.fehler.find("No space left on device"), std::string::npos) << lauf.fehler;
        }
    }
    EXPECT_TRUE(ist_geraet("leer"));
    EXPECT_TRUE(ist_geraet("voll"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pfad("zeiger"))).isSymLink());
    EXPECT_EQ(dateien(), (QStringList{"leer", "voll", "zeiger"}));
}

// Standard output that takes nothing: full, closed, or a pipe nobody reads.
// Every text that goes there then ends with status 1 and one line of error.
TEST_F(Ziele, Unschreibbare_Standardausgabe)
{
    // A closed pipe must show as a write error, not as the signal that would
    // end the program first.
    struct sigaction ignorieren = {}, vorher = {};
    ignorieren.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGPIPE, &ignorieren, &vorher), 0);

    const std::string ohne_geraet = geraet("voll", 7);
    const bool mit_geraet = ohne_geraet.empty();
    const std::vector<std::vector<std::string>> aufrufe = {{"--help"},
                                                           {"--version"},
                                                           {"table", "--help"},
                                                           {"picture", "--help"},
                                                           {"plot", "--help"},
                                                           {"table", "--angles", "45"},
                                                           mit(klein, {"-o", "-"})};
    for (const auto& argumente : aufrufe) {
        struct Ziel {
            const char* wohin;
            int fd;
            const char* ursache;
        };
        std::vector<Ziel> ziele;
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        ::close(rohr[0]);
        ziele.push_back({"closed pipe", rohr[1], "Broken pipe"});
        ziele.push_back({"closed", Standardausgabe::geschlossen, "standard output is closed"});
        int voll = -1;
        if (mit_geraet) {
            voll = ::open(pfad("voll").c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(voll, 0);
            ziele.push_back({"full device", voll, "No space left on device"});
        }
        for (const auto& [wohin, fd, ursache] : ziele) {
            const auto lauf = export_starten(argumente, {fd});
            EXPECT_EQ(lauf.status, 1) << aufruf_text(argumente) << "> " << wohin;
            EXPECT_EQ(zeilen(lauf.fehler), 1) << aufruf_text(argumente) << "> " << wohin << ": " << lauf.fehler;
            EXPECT_NE(lauf.fehler.find(ursache), std::string::npos) << aufruf_text(argumente) << "> " << wohin;
        }
        ::close(rohr[1]);
        if (voll >= 0) ::close(voll);
    }
    ::sigaction(SIGPIPE, &vorher, nullptr);
    if (!mit_geraet) GTEST_SKIP() << "full device case left out (" << ohne_geraet << "); the other cases ran";
}

// A disk that fills up while a picture or plot is written: status 1, one
// line naming the file and the cause, the old file whole, nothing beside it.
TEST_F(Ziele, VollerDatentraegerLaesstDieAlteDatei)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("klein")));
    TKleinerDatentraeger datentraeger;
    if (const std::string warum = datentraeger.einhaengen(QString::fromStdString(pfad("klein")), 64 * 1024);
        !warum.empty())
        GTEST_SKIP() << warum;
    const std::string alt = "alter Inhalt";
    for (const char* name : {"klein/a.png", "klein/b.png", "klein/c.svg"}) {
        QFile f(QString::fromStdString(pfad(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt.data(), static_cast<qint64>(alt.size()));
    }
    ASSERT_TRUE(datentraeger.fuellen());
    const std::vector<std::vector<std::string>> aufrufe = {
        {"picture", "--size", "1280x1024", "-o", pfad("klein/a.png")},
        {"plot", "--index", "1.5", "-o", pfad("klein/b.png")},
        {"plot", "--index", "1.5", "-o", pfad("klein/c.svg")},
        {"picture", "-o", pfad("klein/neu.png")},
    };
    for (const auto& argumente : aufrufe) {
        const auto lauf = export_starten(argumente);
        EXPECT_EQ(lauf.status, 1) << aufruf_text(argumente);
        EXPECT_EQ(lauf.fehler, "lumirax-export " + argumente[0] + ": cannot write '" + argumente.back() +
                                   "': No space left on device\n");
    }
    for (const char* name : {"klein/a.png", "klein/b.png", "klein/c.svg"}) EXPECT_EQ(lesen(pfad(name)), alt) << name;
    EXPECT_EQ(QDir(QString::fromStdString(pfad("klein")))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
              (QStringList{"a.png", "b.png", "c.svg", "fuellung"}));
}

// Names as given: bytes that are no UTF-8 name that very file; a name of
// another format is refused by picture as by plot; a loop of links is
// refused as a shell's redirection refuses it.
TEST_F(Ziele, NamenWieGegeben)
{
    ASSERT_EQ(::symlink("b", pfad("a.png").c_str()), 0);
    ASSERT_EQ(::symlink("a.png", pfad("b").c_str()), 0);
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string meldung; // part of the one line, empty for none
    };
    const std::string roh = ordner.path().toStdString() + "/\xfc";
    const Fall faelle[] = {
        {mit(klein, {"-o", roh + ".png"}), 0, ""},
        {{"plot", "--index", "1.5", "-o", roh + ".svg"}, 0, ""},
        {mit(klein, {"-o", pfad("x.jpg")}), 2, "names another format"},
        {{"plot", "--index", "1.5", "-o", pfad("x.jpg")}, 2, "ends neither in .png nor in .svg"},
        {mit(klein, {"-o", pfad("a.png")}), 1, "': Too many levels of symbolic links"},
        {{"plot", "--index", "1.5", "-o", pfad("a.png")}, 1, "': Too many levels of symbolic links"},
    };
    for (const Fall& f : faelle) {
        const auto lauf = export_starten(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << aufruf_text(f.argumente) << lauf.fehler;
        EXPECT_EQ(zeilen(lauf.fehler), f.meldung.empty() ? 0 : 1) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
    }
    const auto datei = [](const std::string& name) {
        std::ifstream f(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_TRUE(ist_png(datei(roh + ".png")));
    EXPECT_EQ(datei(roh + ".svg").rfind("<?xml", 0), 0u);
    struct stat info = {};
    EXPECT_NE(::lstat(pfad("\xef\xbf\xbd.png").c_str(), &info), 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pfad("a.png"))).isSymLink());
    EXPECT_NE(::lstat(pfad("x.jpg").c_str(), &info), 0);
    // Qt's folder removal cannot name them.
    ::unlink((roh + ".png").c_str());
    ::unlink((roh + ".svg").c_str());
}

struct Falsch {
    std::vector<std::string> argumente;
    const char* erwartet; // must appear in the message
};

// Values that a double would round onto the grid, values on the grid far out
// of range, and option names where a value belongs.
TEST_F(Ziele, Werte_genau_nach_ihrem_Text)
{
    const Falsch faelle[] = {
        {{"table", "--angles", "44.99999999"}, "44.99999999 is off the grid"},
        {{"table", "--angles", "45.00000001"}, "45.00000001 is off the grid"},
        {{"table", "--indices", "1.000000001"}, "1.000000001 is off the grid"},
        {{"table", "--indices", "0.0100000000000000000001"}, "is off the grid"},
        {{"picture", "--angle", "44.99999999", "-o", "x.png"}, "44.99999999 is off the grid"},
        {{"picture", "--index", "1.000000001", "-o", "x.png"}, "1.000000001 is off the grid"},
        {{"table", "--angles", "100000000"}, "100000000 is out of range"},
        {{"table", "--angles", "99999999999999999999999999"}, "is out of range"},
        {{"table", "--angles", "90.00000001"}, "90.00000001 is out of range"},
        {{"table", "--angles", "-0.00000001"}, "-0.00000001 is out of range"},
        {{"table", "--angles", "-100000000"}, "-100000000 is out of range"},
        {{"table", "--indices", "0.009"}, "0.009 is out of range"},
        {{"table", "--indices", "3.0100001"}, "3.0100001 is out of range"},
        {{"picture", "--angle", "100000000", "-o", "x.png"}, "100000000 is out of range"},
        {{"picture", "--zoom", "100000000", "-o", "x.png"}, "100000000 is out of range"},
        {{"picture", "--zoom", "-99999999999999999999999", "-o", "x.png"}, "is out of range"},
        {{"picture", "--zoom", "1.5", "-o", "x.png"}, "'1.5' is not a whole number"},
        {{"table", "--angles", "0:90:0.10000001"}, "step '0.10000001'"},
        {{"table", "--angles", "0:90:-0.0"}, "step '-0.0'"},
        {{"table", "--angles", "."}, "not a number"},
        {{"table", "--angles", "4 5"}, "not a number"},
        {{"picture", "-o", "--zoom"}, "not the option '--zoom'"},
        {{"picture", "--zoom", "-o", "x.png"}, "not the option '-o'"},
        {{"picture", "--angle", "--help"}, "not the option '--help'"},
        {{"picture", "-o", "-h"}, "not the option '-h'"},
        {{"table", "--angles", "--precise"}, "not the option '--precise'"},
        {{"table", "--indices", "--angles", "45"}, "not the option '--angles'"},
        {{"plot", "--index", "1.5", "-o", "--size"}, "not the option '--size'"},
        {{"plot", "--index", "1.000000001", "-o", "x.png"}, "1.000000001 is off the grid"},
    };
    for (const Falsch& f : faelle) {
        const auto lauf = export_starten(f.argumente);
        EXPECT_EQ(lauf.status, 2) << aufruf_text(f.argumente);
        EXPECT_EQ(lauf.ausgabe, "") << aufruf_text(f.argumente);
        EXPECT_NE(lauf.fehler.find(f.erwartet), std::string::npos) << aufruf_text(f.argumente) << "-> " << lauf.fehler;
        EXPECT_EQ(zeilen(lauf.fehler), 1) << aufruf_text(f.argumente);
    }
    EXPECT_TRUE(dateien().isEmpty());
}

// Exact reading still takes every way of writing a grid value.
TEST_F(Ziele, Gleiche_Werte_anders_geschrieben)
{
    const auto zeile = [](const std::vector<std::string>& argumente) {
        const auto lauf = export_starten(argumente);
        EXPECT_EQ(lauf.status, 0) << aufruf_text(argumente) << lauf.fehler;
        return lauf.ausgabe;
    };
    const std::string vorgabe = zeile({"table", "--angles", "45", "--indices", "1.5"});
    for (const auto& [winkel, brechzahl] :
         {std::pair{"45.000000000000000000", "1.50"}, std::pair{"+45.0", "1.5000000000"}, std::pair{"045.", "+1.50"}})
        EXPECT_EQ(zeile({"table", "--angles", winkel, "--indices", brechzahl}), vorgabe) << winkel << " " << brechzahl;
    EXPECT_EQ(zeile({"table", "--angles", "-0.0"}), zeile({"table", "--angles", "0"}));
    EXPECT_EQ(zeile({"table", "--angles", ".5"}), zeile({"table", "--angles", "0.5"}));
    // A step far beyond the range leaves the first value alone.
    EXPECT_EQ(zeile({"table", "--angles", "3:90:100000000000000000000"}), zeile({"table", "--angles", "3"}));
}

// Control characters in an argument never break the message's line.
TEST_F(Ziele, Steuerzeichen_erscheinen_maskiert)
{
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {{"picture", "--angle", "4\n5", "-o", "x.png"}, 2, "'4\\n5'"},
        {{"table", "--angles", "1\r"}, 2, "'1\\r'"},
        {{"table", "--indices", "\t1"}, 2, "'\\t1'"},
        {{"\x1b[31mrot"}, 2, "'\\x1b[31mrot'"},
        {{"table", "--x\x7f"}, 2, "'--x\\x7f'"},
        {{"table", "--angles", "1\xc2\x9b"}, 2, "'1\\u009b'"},
        {{"table", "--angles", "1\xe2\x80\xa8"}, 2, "'1\\u2028'"},
        {{"table", "--angles", "1\xff"}, 2, "'1\\xff'"},
        {{"table", "--angles", "a\\nb"}, 2, "'a\\\\nb'"},
        {{"table", "--angles",
          "gr\xc3\xb6\xc3\x9f"
          "e"},
         2,
         "'gr\xc3\xb6\xc3\x9f"
         "e'"},
        {{"plot", "--index", "1.5", "--size", "\x1b"}, 2, "'\\x1b'"},
        {{"picture", "--size", "64x64", "-o", "fehlt/a\nb.png"}, 1, "a\\nb.png"},
        {{"plot", "--index", "1.5", "-o", "fehlt/a\nb.png"}, 1, "a\\nb.png"},
    };
    for (const Fall& f : faelle) {
        auto argumente = f.argumente;
        if (f.status == 1) argumente.back() = pfad("fehlt") + argumente.back().substr(5);
        const auto lauf = export_starten(argumente);
        EXPECT_EQ(lauf.status, f.status) << aufruf_text(argumente);
        EXPECT_EQ(zeilen(lauf.fehler), 1) << aufruf_text(argumente) << "-> " << lauf.fehler;
        EXPECT_EQ(lauf.fehler.back(), '\n');
        EXPECT_NE(lauf.fehler.find(f.erwartet), std::string::npos) << aufruf_text(argumente) << "-> " << lauf.fehler;
        EXPECT_EQ(std::count_if(lauf.fehler.begin(), lauf.fehler.end() - 1,
                                [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
                  0)
            << lauf.fehler;
    }
    EXPECT_TRUE(dateien().isEmpty());
}

} // namespace
