// The program's command line, run as a user runs it: what is answered before
// any display is touched, what is refused, and what a missing display says.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Lauf {
    int status = -1;
    std::string ausgabe;
    std::string fehler;
};

// `plattform` empty: Qt's default one. Without DISPLAY, that can only fail.
Lauf starten(const QStringList& argumente, const QString& plattform, const QString& anzeige)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    if (!plattform.isEmpty()) umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    if (!anzeige.isEmpty()) umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    // A desktop session's locale is a UTF-8 one; under any other, newer Qt
    // versions warn in lines of their own before the program says anything.
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Qt's warning about a missing runtime folder is not one of the program's lines.
    QTemporaryDir laufzeit;
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(LUMIRAX_PROGRAMM), argumente);
    Lauf lauf;
    if (!programm.waitForFinished(30000)) {
        programm.kill();
        programm.waitForFinished();
        return lauf;
    }
    lauf.status = programm.exitStatus() == QProcess::NormalExit ? programm.exitCode() : -1;
    lauf.ausgabe = programm.readAllStandardOutput().toStdString();
    lauf.fehler = programm.readAllStandardError().toStdString();
    return lauf;
}

// --help and --version are answered without a display: were a window opened,
// the start would fail for want of one.
TEST(Befehlszeile, HelpAndVersionAnswerBeforeAnyWindow)
{
    Lauf version = starten({QStringLiteral("--version")}, {}, {});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.ausgabe, "lumirax " LUMIRAX_VERSION "\n");
    EXPECT_EQ(version.fehler, "");

    Lauf hilfe = starten({QStringLiteral("--help")}, {}, {});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: lumirax [--help | --version]\n", 0), 0u) << hilfe.ausgabe;
    EXPECT_NE(hilfe.ausgabe.find("  --version  die Version zeigen\n"), std::string::npos) << hilfe.ausgabe;
    EXPECT_EQ(hilfe.fehler, "");
}

TEST(Befehlszeile, WhatQtDoesNotTakeIsRefusedInOneLine)
{
    struct Fall {
        QStringList argumente;
        std::string abgelehnt;
    };
    const Fall faelle[] = {
        {{QStringLiteral("--farbe")}, "--farbe"},
        {{QStringLiteral("Hilfe0.hlp")}, "Hilfe0.hlp"},
        // Qt takes its own option and its value; what follows is refused.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-x")}, "-x"},
    };
    for (const Fall& fall : faelle) {
        Lauf lauf = starten(fall.argumente, QStringLiteral("offscreen"), {});
        SCOPED_TRACE(fall.argumente.join(u' ').toStdString());
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.ausgabe, "");
        EXPECT_EQ(lauf.fehler, "lumirax: unbekanntes Argument \u201E" + fall.abgelehnt +
                                   "\u201C (lumirax --help zeigt die Aufrufform)\n");
    }
}

TEST(Befehlszeile, WithoutADisplayOneGermanLineNamesTheProblem)
{
    Lauf ohne = starten({}, QStringLiteral("xcb"), {});
    EXPECT_EQ(ohne.status, 1);
    EXPECT_EQ(ohne.fehler,
              "lumirax: Keine grafische Anzeige: DISPLAY ist nicht gesetzt, die "
              "Qt-Plattform \u201Excb\u201C startet nicht.\n");

    // A display number no X server answers on.
    Lauf unerreichbar = starten({}, QStringLiteral("xcb"), QStringLiteral(":4711"));
    EXPECT_EQ(unerreichbar.status, 1);
    EXPECT_EQ(unerreichbar.fehler,
              "lumirax: Die Anzeige DISPLAY=:4711 ist nicht erreichbar, die "
              "Qt-Plattform \u201Excb\u201C startet nicht.\n");
}

} // namespace
