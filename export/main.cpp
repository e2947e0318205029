// lumirax-export: the program's numbers and pictures for worksheets.

#include "export/befehle.h"
#include "export/meldung.h"
#include "toolkit/uebersetzung.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The commands, in the order the help lists them. A new command is one line
// here and its function in befehle.h.
struct TBefehlseintrag {
    std::string name;
    std::string zweck; // one line in the help
    int (*ausfuehren)(int argc, char** argv);
};

const TBefehlseintrag befehle[] = {
    {"table", "the readouts as CSV, one row per setting", tabelle_ausgeben},
    {"picture", "the 3D picture as PNG", bild_ausgeben},
    {"plot", "R and T against the angle as PNG or SVG", kurven_ausgeben},
    {"polarisation", "degree of polarisation, phases and penetration depth as CSV", polarisation_ausgeben},
};

std::string hilfe()
{
    std::size_t breite = std::string("--help").size();
    for (const auto& befehl : befehle) breite = std::max(breite, befehl.name.size());
    const auto zeile = [breite](const std::string& links, const std::string& rechts) {
        std::string text = "  " + links;
        text.resize(2 + breite + 3, ' ');
        return text + rechts + "\n";
    };
    std::string text =
        "Usage: lumirax-export [--language de|en] COMMAND [OPTIONS]\n"
        "\n"
        "Commands:\n";
    for (const auto& befehl : befehle)
        text += zeile(befehl.name, befehl.zweck + " (lumirax-export " + befehl.name + " --help)");
    text += "\n" + zeile("--help", "this text; --version the version") +
            "\n"
            "The plots' titles, axes and legends and the CSV columns are German or\n"
            "English: --language de|en, given anywhere, else the first of the user's\n"
            "languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that is one of them, else\n"
            "German (also under C and POSIX). Messages and help are English.\n"
            "\n"
            "Exit status: 0 done, 1 failure (e.g. writing), 2 bad input.\n";
    return text;
}

// The commands' names as a sentence: "table, picture, plot or polarisation".
std::string befehlsliste()
{
    std::string text;
    const std::size_t anzahl = std::size(befehle);
    for (std::size_t i = 0; i < anzahl; ++i) text += (i == 0 ? "" : i + 1 == anzahl ? " or " : ", ") + befehle[i].name;
    return text;
}

// Takes --language VALUE or --language=VALUE out of argv, wherever it stands,
// and sets the language of this run; 2 with a message for a value that is no
// language of the program's.
int sprache_nehmen(int& argc, char** argv)
{
    std::optional<QString> sprache;
    for (int i = 1; i < argc;) {
        const std::string argument = argv[i];
        int laenge = 0;
        std::string wert;
        if (argument == "--language") {
            laenge = i + 1 < argc ? 2 : 1;
            if (laenge == 2) wert = argv[i + 1];
        } else if (argument.rfind("--language=", 0) == 0) {
            laenge = 1;
            wert = argument.substr(11);
        }
        if (laenge == 0) {
            ++i;
            continue;
        }
        sprache = sprache_erkennen(QString::fromLocal8Bit(wert.c_str()));
        if (!sprache || sieht_wie_option_aus(wert)) {
            melden("lumirax-export", "--language takes de or en, not '" + wert + "'");
            return 2;
        }
        for (int k = i; k + laenge <= argc; ++k) argv[k] = argv[k + laenge];
        argc -= laenge;
    }
    // As the window program chooses, but never from its saved choice: a
    // script's table keeps its columns whatever the user chose in the window.
    sprache_einrichten(sprache.value_or(sprache_aus_liste(QLocale::system().uiLanguages())));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    standardkanaele_sichern();
    argv = argumente_utf8(argc, argv);
    if (const int status = sprache_nehmen(argc, argv)) return status;
    if (argc < 2) {
        melden("lumirax-export", "missing command (" + befehlsliste() + "); try --help");
        return 2;
    }
    const std::string befehl = argv[1];
    if (befehl == "--help" || befehl == "-h") {
        if (ausgeben(hilfe())) return 0;
        melden("lumirax-export", "writing the help text failed: " + ausgabe_ursache());
        return 1;
    }
    if (befehl == "--version") {
        if (ausgeben("lumirax-export " LUMIRAX_VERSION "\n")) return 0;
        melden("lumirax-export", "writing the version failed: " + ausgabe_ursache());
        return 1;
    }
    for (const auto& eintrag : befehle)
        if (befehl == eintrag.name) return eintrag.ausfuehren(argc - 1, argv + 1);
    melden("lumirax-export", "unknown command '" + befehl + "'; try --help");
    return 2;
}
