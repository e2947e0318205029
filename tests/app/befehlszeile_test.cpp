// The program's command line, run as a user runs it: what is answered before
// any display is touched, what is refused, and what a missing display says.
#include "tests/datentraeger.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Lauf {
    int status = -1;
    std::string ausgabe;
    std::string fehler;
};

// `plattform` empty: Qt's default one. Without DISPLAY, that can only fail.
Lauf starten(const QStringList& argumente, const QString& plattform, const QString& anzeige,
             const QString& sprachen = {})
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    if (!plattform.isEmpty()) umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    if (!anzeige.isEmpty()) umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    // A desktop session's locale is a UTF-8 one; under any other, newer Qt
    // versions warn in lines of their own before the program says anything.
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("LANGUAGE"), sprachen);
    // No language the user chose in an earlier run.
    QTemporaryDir einstellungen;
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen.path());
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
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: lumirax [--language de|en] [--help | --version]\n", 0), 0u) << hilfe.ausgabe;
    EXPECT_NE(hilfe.ausgabe.find("  --version         die Version zeigen\n"), std::string::npos) << hilfe.ausgabe;
    EXPECT_EQ(hilfe.fehler, "");
}

// English where the user's languages ask for it or --language says so; the
// option is taken out of the line, wherever it stands; a language the program
// does not have is refused in the language it would have spoken.
TEST(Befehlszeile, LanguageFromTheUsersListOrTheOption)
{
    const std::string englisch = "Usage: lumirax [--language de|en] [--help | --version]\n";
    const std::string deutsch = "Aufruf: lumirax [--language de|en] [--help | --version]\n";
    struct Fall {
        QStringList argumente;
        QString sprachen;
        std::string anfang;
    };
    const Fall faelle[] = {
        {{QStringLiteral("--help")}, QStringLiteral("en_GB:de"), englisch},
        {{QStringLiteral("--help")}, QStringLiteral("fr:it"), deutsch},
        {{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")}, {}, englisch},
        {{QStringLiteral("--help"), QStringLiteral("--language=de")}, QStringLiteral("en"), deutsch},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help"),
          QStringLiteral("--language"), QStringLiteral("en")},
         {},
         englisch},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(u' ').toStdString() + " LANGUAGE=" + fall.sprachen.toStdString());
        Lauf lauf = starten(fall.argumente, {}, {}, fall.sprachen);
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.ausgabe.rfind(fall.anfang, 0), 0u) << lauf.ausgabe;
        EXPECT_EQ(lauf.fehler, "");
    }
    Lauf fremd = starten({QStringLiteral("--language"), QStringLiteral("fr")}, {}, {}, QStringLiteral("en"));
    EXPECT_EQ(fremd.status, 2);
    EXPECT_EQ(fremd.fehler, "lumirax: --language takes de or en, not \u201Cfr\u201D\n");
    Lauf ohne = starten({QStringLiteral("--language")}, {}, {});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_EQ(ohne.fehler, "lumirax: --language nimmt de oder en, nicht \u201E\u201C\n");
    Lauf unbekannt = starten({QStringLiteral("--farbe")}, {}, {}, QStringLiteral("en"));
    EXPECT_EQ(unbekannt.fehler, "lumirax: unknown argument \u201C--farbe\u201D (lumirax --help shows the usage)\n");
    Lauf anzeige = starten({QStringLiteral("--language"), QStringLiteral("en")}, QStringLiteral("xcb"), {});
    EXPECT_EQ(anzeige.fehler,
              "lumirax: No graphical display: DISPLAY is not set, the Qt platform \u201Cxcb\u201D does not start.\n");
}

// The whole line is read before a display is needed: on a working platform
// and without any display, beside --version too, an unknown argument is
// refused in one line, escaped as the export escapes it.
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
        {{QStringLiteral("--version"), QStringLiteral("--bogus")}, "--bogus"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help"), QStringLiteral("x")}, "x"},
        {{QStringLiteral("a\nb\x1b[31m")}, "a\\nb\\x1b[31m"},
    };
    for (const Fall& fall : faelle) {
        // xcb without DISPLAY: were the display needed first, the start would fail.
        for (const QString& plattform : {QStringLiteral("offscreen"), QStringLiteral("xcb")}) {
            Lauf lauf = starten(fall.argumente, plattform, {});
            SCOPED_TRACE(fall.argumente.join(u' ').toStdString() + " on " + plattform.toStdString());
            EXPECT_EQ(lauf.status, 2);
            EXPECT_EQ(lauf.ausgabe, "");
            EXPECT_EQ(lauf.fehler, "lumirax: unbekanntes Argument \u201E" + fall.abgelehnt +
                                       "\u201C (lumirax --help zeigt die Aufrufform)\n");
        }
    }
}

// --help and --version into standard output that takes nothing: status 1
// and one German line with the cause.
TEST(Befehlszeile, AnAnswerThatCannotBeWrittenFails)
{
    QTemporaryDir ordner;
    const QByteArray voll = QFile::encodeName(ordner.filePath(QStringLiteral("voll")));
    struct Fall {
        const char* wohin;
        QString datei; // empty: closed
        std::string ursache;
    };
    std::vector<Fall> faelle = {{"closed", {}, "die Standardausgabe ist geschlossen"}};
    const std::string ohne_geraet = geraet_anlegen(voll.toStdString(), 1, 7);
    if (ohne_geraet.empty())
        faelle.push_back({"full device", QFile::decodeName(voll), "kein Platz mehr auf dem Ger\u00E4t"});
    for (const Fall& fall : faelle) {
        for (const QString& frage : {QStringLiteral("--help"), QStringLiteral("--version")}) {
            SCOPED_TRACE(std::string(fall.wohin) + " " + frage.toStdString());
            QProcess programm;
            if (fall.datei.isEmpty())
                programm.setStandardOutputFile(QProcess::nullDevice());
            else
                programm.setStandardOutputFile(fall.datei, QIODevice::Append);
            // Closed for real: the child's descriptor 1 is shut before exec.
            if (fall.datei.isEmpty()) programm.setChildProcessModifier([] { ::close(1); });
            programm.start(QStringLiteral(LUMIRAX_PROGRAMM), {frage});
            ASSERT_TRUE(programm.waitForFinished(30000));
            EXPECT_EQ(programm.exitCode(), 1);
            const std::string fehler = programm.readAllStandardError().toStdString();
            EXPECT_EQ(fehler, std::string("lumirax: Die ") + (frage == QLatin1String("--help") ? "Hilfe" : "Version") +
                                  " konnte nicht ausgegeben werden: " + fall.ursache + ".\n");
        }
    }
    if (!ohne_geraet.empty()) GTEST_SKIP() << "full device left out (" << ohne_geraet << "); the closed case ran";
}

// A platform that fails is named with its real cause: a platform Qt does
// not have, a display given with -display that does not answer.
TEST(Befehlszeile, APlatformThatFailsIsNamedWithItsCause)
{
    struct Fall {
        QStringList argumente;
        QString plattform;
        std::string anfang;
    };
    const Fall faelle[] = {
        {{QStringLiteral("-platform"), QStringLiteral("nonesuch")},
         {},
         "lumirax: Die Qt-Plattform \u201Enonesuch\u201C gibt es nicht; vorhanden sind: "},
        {{},
         QStringLiteral("nonesuch"),
         "lumirax: Die Qt-Plattform \u201Enonesuch\u201C gibt es nicht; vorhanden sind: "},
        {{QStringLiteral("-display"), QStringLiteral(":4711")},
         QStringLiteral("xcb"),
         "lumirax: Die Anzeige \u201E:4711\u201C (-display) ist nicht erreichbar, die Qt-Plattform \u201Excb\u201C "
         "startet nicht.\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(u' ').toStdString() + " " + fall.plattform.toStdString());
        Lauf lauf = starten(fall.argumente, fall.plattform, {});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.fehler.rfind(fall.anfang, 0), 0u) << lauf.fehler;
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << lauf.fehler;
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
