#include "app/befehlszeile.h"

#include "toolkit/meldetext.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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

// Qt's own options (QGuiApplication, QApplication, the X11 platform), with
// one or two dashes, as Qt reads them; those in the first list take a value.
const char* const Qt_mit_wert[] = {"platform",
                                   "platformpluginpath",
                                   "platformtheme",
                                   "plugin",
                                   "qwindowgeometry",
                                   "qwindowicon",
                                   "qwindowtitle",
                                   "session",
                                   "display",
                                   "geometry",
                                   "title",
                                   "icon",
                                   "name",
                                   "visual",
                                   "ncols",
                                   "cmap",
                                   "style",
                                   "stylesheet"};
const char* const Qt_ohne_wert[] = {"reverse", "sync", "nograb", "dograb", "widgetcount", "testability"};
const char* const Qt_mit_gleich[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The name of an option without its one or two dashes; nullptr for no option.
const char* optionsname(const char* argument)
{
    if (argument[0] != '-') return nullptr;
    return argument + (argument[1] == '-' ? 2 : 1);
}

// How many arguments from argv[i] on Qt takes as its own option: 0 for none.
int qt_nimmt(int argc, char** argv, int i)
{
    const char* name = optionsname(argv[i]);
    if (name == nullptr) return 0;
    for (const char* o : Qt_mit_wert)
        if (std::strcmp(name, o) == 0) return i + 1 < argc ? 2 : 0;
    for (const char* o : Qt_ohne_wert)
        if (std::strcmp(name, o) == 0) return 1;
    for (const char* o : Qt_mit_gleich)
        if (std::strncmp(name, o, std::strlen(o)) == 0) return 1;
    return 0;
}

// The value of Qt's option `option` on the command line, the last one given.
std::optional<std::string> qt_wert(int argc, char** argv, const char* option)
{
    std::optional<std::string> wert;
    for (int i = 1; i < argc;) {
        const int genommen = qt_nimmt(argc, argv, i);
        if (genommen == 2 && std::strcmp(optionsname(argv[i]), option) == 0) wert = argv[i + 1];
        i += genommen > 0 ? genommen : 1;
    }
    return wert;
}

void zeile_ausgeben(const std::string& zeile)
{
    const std::string ganz = zeile + '\n';
    std::fwrite(ganz.data(), 1, ganz.size(), stderr);
    std::fflush(stderr);
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// `text` on standard output; 0, or the errno of the failure.
int ausgeben(const char* text)
{
    errno = 0;
    const bool geschrieben = std::fputs(text, stdout) >= 0;
    int nummer = errno;
    if (std::fflush(stdout) == 0 && geschrieben && !std::ferror(stdout)) return 0;
    if (nummer == 0) nummer = errno;
    return nummer != 0 ? nummer : EIO;
}

// The command line as given, for the message when the platform fails.
int befehl_argc = 0;
char** befehl_argv = nullptr;

// Qt's messages while the guard is in force, formatted as Qt would print them.
QStringList* gesammelt = nullptr;
QtMessageHandler vorheriger = nullptr;

// The platform Qt tried: from its own message, else from the command line or
// the environment. `gefunden` tells whether Qt has such a plugin at all.
QString plattform_aus(const QStringList& meldungen, bool& gefunden)
{
    static const QRegularExpression name(QStringLiteral("platform plugin \"([^\"]+)\""));
    gefunden = true;
    for (const QString& meldung : meldungen) {
        QRegularExpressionMatch treffer = name.match(meldung);
        if (!treffer.hasMatch()) continue;
        gefunden = !meldung.contains(QLatin1String("Could not find"));
        return treffer.captured(1);
    }
    if (std::optional<std::string> wert = qt_wert(befehl_argc, befehl_argv, "platform"))
        return QString::fromLocal8Bit(*wert).section(u':', 0, 0);
    QString umgebung = qEnvironmentVariable("QT_QPA_PLATFORM").section(u':', 0, 0);
    return umgebung.isEmpty() ? QStringLiteral("xcb") : umgebung;
}

// The platforms Qt has, from its last message ("Available platform plugins
// are: a, b."), empty when it names none.
QString vorhandene(const QStringList& meldungen)
{
    static const QRegularExpression liste(QStringLiteral("Available platform plugins are: ([^\\n]*[^.\\n])"));
    for (const QString& meldung : meldungen) {
        QRegularExpressionMatch treffer = liste.match(meldung);
        if (treffer.hasMatch()) return treffer.captured(1);
    }
    return {};
}

std::string warum_nicht(const QStringList& meldungen)
{
    bool gefunden = true;
    const QString plattform = plattform_aus(meldungen, gefunden);
    const std::string name = anzeigbar(utf8(plattform));
    if (!gefunden) {
        const QString liste = vorhandene(meldungen);
        return "lumirax: Die Qt-Plattform \u201E" + name + "\u201C gibt es nicht" +
               (liste.isEmpty() ? std::string(".") : "; vorhanden sind: " + anzeigbar(utf8(liste)) + ".");
    }
    const std::string startet_nicht = ", die Qt-Plattform \u201E" + name + "\u201C startet nicht.";
    if (plattform == QLatin1String("xcb")) {
        if (std::optional<std::string> anzeige = qt_wert(befehl_argc, befehl_argv, "display"))
            return "lumirax: Die Anzeige \u201E" + anzeigbar(*anzeige) + "\u201C (-display) ist nicht erreichbar" +
                   startet_nicht;
        const QByteArray anzeige = qgetenv("DISPLAY");
        if (anzeige.isEmpty()) return "lumirax: Keine grafische Anzeige: DISPLAY ist nicht gesetzt" + startet_nicht;
        return "lumirax: Die Anzeige DISPLAY=" + anzeigbar(anzeige.toStdString()) + " ist nicht erreichbar" +
               startet_nicht;
    }
    if (plattform.startsWith(QLatin1String("wayland"))) {
        const QByteArray anzeige = qgetenv("WAYLAND_DISPLAY");
        if (anzeige.isEmpty())
            return "lumirax: Keine Wayland-Anzeige: WAYLAND_DISPLAY ist nicht gesetzt" + startet_nicht;
        return "lumirax: Die Anzeige WAYLAND_DISPLAY=" + anzeigbar(anzeige.toStdString()) + " ist nicht erreichbar" +
               startet_nicht;
    }
    return "lumirax: Die Qt-Plattform \u201E" + name + "\u201C startet nicht.";
}

int ablehnen(const char* argument)
{
    zeile_ausgeben("lumirax: unbekanntes Argument \u201E" + anzeigbar(argument) +
                   "\u201C (lumirax --help zeigt die Aufrufform)");
    return 2;
}

void sammeln(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    gesammelt->append(qFormatLogMessage(art, kontext, text));
    if (art != QtFatalMsg) return;
    zeile_ausgeben(warum_nicht(*gesammelt));
    // Qt would abort next; the program has said why it cannot start.
    std::_Exit(1);
}

} // namespace

std::optional<int> auskunft_geben(int argc, char** argv)
{
    const char* auskunft = nullptr;
    for (int i = 1; i < argc;) {
        if (const int genommen = qt_nimmt(argc, argv, i)) {
            i += genommen;
            continue;
        }
        const char* argument = argv[i++];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0 ||
            std::strcmp(argument, "--version") == 0) {
            if (auskunft == nullptr) auskunft = argument;
            continue;
        }
        return ablehnen(argument);
    }
    if (auskunft == nullptr) return std::nullopt;
    const bool hilfe = std::strcmp(auskunft, "--version") != 0;
    if (const int fehler = ausgeben(hilfe ? hilfetext : "lumirax " LUMIRAX_VERSION "\n")) {
        zeile_ausgeben(
            std::string(hilfe ? "lumirax: Die Hilfe" : "lumirax: Die Version") + " konnte nicht ausgegeben werden: " +
            (fehler == EBADF ? std::string("die Standardausgabe ist geschlossen") : utf8(ursache_deutsch(fehler))) +
            ".");
        return 1;
    }
    return 0;
}

TAnzeigewaechter::TAnzeigewaechter(int argc, char** argv)
{
    befehl_argc = argc;
    befehl_argv = argv;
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
    return ablehnen(argv[1]);
}
