#include "app/befehlszeile.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const hilfetext =
    "Aufruf: lumirax [--help | --version]\n"
    "\n"
    "LUMIRAX zeigt, wie eine ebene Lichtwelle an der Grenzfl\xC3\xA4"
    "che zweier Medien\n"
    "reflektiert und gebrochen wird. Das Programm nimmt keine weiteren Argumente;\n"
    "Qts eigene Optionen (etwa -platform oder -display) gelten wie in jedem\n"
    "Qt-Programm.\n"
    "\n"
    "  --help     diese Hilfe zeigen\n"
    "  --version  die Version zeigen\n"
    "\n"
    "Tabellen und Bilder f\xC3\xBCr Arbeitsbl\xC3\xA4tter: lumirax-export --help\n";

// Qt's messages while the guard is in force, formatted as Qt would print them.
QStringList* gesammelt = nullptr;
QtMessageHandler vorheriger = nullptr;

// The platform Qt tried: from its own message, else from the environment.
QString plattform_aus(const QStringList& meldungen)
{
    static const QRegularExpression name(QStringLiteral("platform plugin \"([^\"]+)\""));
    for (const QString& meldung : meldungen) {
        QRegularExpressionMatch treffer = name.match(meldung);
        if (treffer.hasMatch()) return treffer.captured(1);
    }
    QString umgebung = qEnvironmentVariable("QT_QPA_PLATFORM");
    return umgebung.isEmpty() ? QStringLiteral("xcb") : umgebung;
}

void sammeln(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    gesammelt->append(qFormatLogMessage(art, kontext, text));
    if (art != QtFatalMsg) return;
    const QString plattform = plattform_aus(*gesammelt);
    const QByteArray anzeige = qgetenv("DISPLAY");
    QString zeile =
        anzeige.isEmpty()
            ? QStringLiteral(
                  "lumirax: Keine grafische Anzeige: DISPLAY ist nicht gesetzt, die Qt-Plattform \u201E%1\u201C "
                  "startet nicht.")
                  .arg(plattform)
            : QStringLiteral(
                  "lumirax: Die Anzeige DISPLAY=%1 ist nicht erreichbar, die Qt-Plattform \u201E%2\u201C "
                  "startet nicht.")
                  .arg(QString::fromLocal8Bit(anzeige), plattform);
    std::fprintf(stderr, "%s\n", zeile.toLocal8Bit().constData());
    std::fflush(stderr);
    // Qt would abort next; the program has said why it cannot start.
    std::_Exit(1);
}

} // namespace

std::optional<int> auskunft_geben(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(hilfetext, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("lumirax " LUMIRAX_VERSION "\n", stdout);
            return 0;
        }
    }
    return std::nullopt;
}

TAnzeigewaechter::TAnzeigewaechter()
{
    gesammelt = new QStringList;
    vorheriger = qInstallMessageHandler(sammeln);
}

TAnzeigewaechter::~TAnzeigewaechter()
{
    qInstallMessageHandler(vorheriger);
    for (const QString& meldung : *gesammelt) std::fprintf(stderr, "%s\n", meldung.toLocal8Bit().constData());
    delete gesammelt;
    gesammelt = nullptr;
}

std::optional<int> reste_ablehnen(int argc, char** argv)
{
    if (argc < 2) return std::nullopt;
    std::fprintf(stderr, "lumirax: unbekanntes Argument \u201E%s\u201C (lumirax --help zeigt die Aufrufform)\n",
                 argv[1]);
    return 2;
}
