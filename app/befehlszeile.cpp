#include "app/befehlszeile.h"

#include "toolkit/meldetext.h"
#include "toolkit/uebersetzung.h"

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

// The texts of the command line are read before the application object
// exists: marked here for lupdate, translated by uebersetzt.
const char* const Kontext = "Befehlszeile";

QString text(const char* quelle)
{
    return uebersetzt(Kontext, quelle);
}

const char* const hilfetext =
    QT_TRANSLATE_NOOP("Befehlszeile",
                      "Aufruf: lumirax [--language de|en] [--help | --version]\n"
                      "\n"
                      "LUMIRAX zeigt, wie eine ebene Lichtwelle an der Grenzfläche zweier Medien\n"
                      "reflektiert und gebrochen wird. Das Programm nimmt keine weiteren Argumente;\n"
                      "Qts eigene Optionen (etwa -platform oder -display) gelten wie in jedem\n"
                      "Qt-Programm.\n"
                      "\n"
                      "  --language de|en  in dieser Sprache (sonst die in Extras gewählte, die\n"
                      "                    des Systems oder Deutsch)\n"
                      "  --help            diese Hilfe zeigen\n"
                      "  --version         die Version zeigen\n"
                      "\n"
                      "Tabellen und Bilder für Arbeitsblätter: lumirax-export --help\n");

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
    const QString name = QString::fromStdString(anzeigbar(utf8(plattform)));
    const auto zeile = [](const QString& satz) { return "lumirax: " + utf8(satz); };
    if (!gefunden) {
        const QString liste = vorhandene(meldungen);
        if (liste.isEmpty())
            return zeile(text(QT_TRANSLATE_NOOP("Befehlszeile", "Die Qt-Plattform „%1“ gibt es nicht.")).arg(name));
        return zeile(text(QT_TRANSLATE_NOOP("Befehlszeile", "Die Qt-Plattform „%1“ gibt es nicht; vorhanden sind: %2."))
                         .arg(name, QString::fromStdString(anzeigbar(utf8(liste)))));
    }
    const auto nicht_erreichbar = [&](const std::string& anzeige) {
        return zeile(
            text(QT_TRANSLATE_NOOP("Befehlszeile",
                                   "Die Anzeige %1 ist nicht erreichbar, die Qt-Plattform „%2“ startet nicht."))
                .arg(QString::fromStdString(anzeige), name));
    };
    if (plattform == QLatin1String("xcb")) {
        if (std::optional<std::string> anzeige = qt_wert(befehl_argc, befehl_argv, "display"))
            return zeile(text(QT_TRANSLATE_NOOP("Befehlszeile",
                                                "Die Anzeige „%1“ (-display) ist nicht erreichbar, "
                                                "die Qt-Plattform „%2“ startet nicht."))
                             .arg(QString::fromStdString(anzeigbar(*anzeige)), name));
        const QByteArray anzeige = qgetenv("DISPLAY");
        if (anzeige.isEmpty())
            return zeile(text(QT_TRANSLATE_NOOP("Befehlszeile",
                                                "Keine grafische Anzeige: DISPLAY ist nicht gesetzt, "
                                                "die Qt-Plattform „%1“ startet nicht."))
                             .arg(name));
        return nicht_erreichbar("DISPLAY=" + anzeigbar(anzeige.toStdString()));
    }
    if (plattform.startsWith(QLatin1String("wayland"))) {
        const QByteArray anzeige = qgetenv("WAYLAND_DISPLAY");
        if (anzeige.isEmpty())
            return zeile(text(QT_TRANSLATE_NOOP("Befehlszeile",
                                                "Keine Wayland-Anzeige: WAYLAND_DISPLAY ist nicht "
                                                "gesetzt, die Qt-Plattform „%1“ startet nicht."))
                             .arg(name));
        return nicht_erreichbar("WAYLAND_DISPLAY=" + anzeigbar(anzeige.toStdString()));
    }
    return zeile(text(QT_TRANSLATE_NOOP("Befehlszeile", "Die Qt-Plattform „%1“ startet nicht.")).arg(name));
}

int ablehnen(const char* argument)
{
    zeile_ausgeben(
        "lumirax: " +
        utf8(text(QT_TRANSLATE_NOOP("Befehlszeile", "unbekanntes Argument „%1“ (lumirax --help zeigt die Aufrufform)"))
                 .arg(QString::fromStdString(anzeigbar(argument)))));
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

namespace {

// Takes --language VALUE (or --language=VALUE) out of argv. The value, empty
// for none; nullptr when the option lacks its value.
const char* sprache_herausnehmen(int& argc, char** argv, bool& fehlt)
{
    const char* wert = "";
    fehlt = false;
    for (int i = 1; i < argc;) {
        if (const int genommen = qt_nimmt(argc, argv, i)) {
            i += genommen;
            continue;
        }
        int laenge = 0;
        if (std::strcmp(argv[i], "--language") == 0) {
            if (i + 1 >= argc) {
                fehlt = true;
                laenge = 1;
            } else {
                wert = argv[i + 1];
                laenge = 2;
            }
        } else if (std::strncmp(argv[i], "--language=", 11) == 0) {
            wert = argv[i] + 11;
            laenge = 1;
        }
        if (laenge == 0) {
            ++i;
            continue;
        }
        for (int k = i; k + laenge <= argc; ++k) argv[k] = argv[k + laenge];
        argc -= laenge;
    }
    return wert;
}

} // namespace

std::optional<int> auskunft_geben(int& argc, char** argv)
{
    bool fehlt = false;
    const std::string gewuenscht = sprache_herausnehmen(argc, argv, fehlt);
    std::optional<QString> sprache;
    if (!gewuenscht.empty()) sprache = sprache_erkennen(QString::fromLocal8Bit(gewuenscht.c_str()));
    // The refusal of a language is said in the language the program would have.
    sprache_einrichten(sprache_waehlen(sprache));
    if (fehlt || (!gewuenscht.empty() && !sprache)) {
        zeile_ausgeben("lumirax: " +
                       utf8(text(QT_TRANSLATE_NOOP("Befehlszeile", "--language nimmt de oder en, nicht „%1“"))
                                .arg(QString::fromStdString(anzeigbar(gewuenscht)))));
        return 2;
    }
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
    const std::string antwort = hilfe ? utf8(text(hilfetext)) : std::string("lumirax " LUMIRAX_VERSION "\n");
    if (const int fehler = ausgeben(antwort.c_str())) {
        const QString ursache = fehler == EBADF
                                    ? text(QT_TRANSLATE_NOOP("Befehlszeile", "die Standardausgabe ist geschlossen"))
                                    : ursache_text(fehler);
        zeile_ausgeben(
            "lumirax: " +
            utf8((hilfe ? text(QT_TRANSLATE_NOOP("Befehlszeile", "Die Hilfe konnte nicht ausgegeben werden: %1."))
                        : text(QT_TRANSLATE_NOOP("Befehlszeile", "Die Version konnte nicht ausgegeben werden: %1.")))
                     .arg(ursache)));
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
