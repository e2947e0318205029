#include "export/optionen.h"

#include "export/meldung.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <set>

namespace {

const TOption* option_suchen(const TBefehl& befehl, const std::string& name)
{
    for (const TOption& option : befehl.optionen)
        if (option.name == name) return &option;
    return nullptr;
}

std::string aufruf(const TOption& option)
{
    return option.platzhalter.empty() ? option.name : option.name + " " + option.platzhalter;
}

TGelesen abbruch(const TBefehl& befehl, const std::string& meldung)
{
    melden(befehl.programm, meldung);
    return {TGelesen::Art::fehler, 2};
}

} // namespace

TGelesen optionen_lesen(const TBefehl& befehl, int argc, char** argv)
{
    std::set<const TOption*> gegeben;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            if (ausgeben(hilfe_text(befehl))) return {TGelesen::Art::hilfe, 0};
            melden(befehl.programm, "writing the help text failed: " + ausgabe_ursache());
            return {TGelesen::Art::fehler, 1};
        }
        const TOption* option = option_suchen(befehl, name);
        if (!option) return abbruch(befehl, "unknown option '" + name + "'; try --help");
        std::string wert;
        if (!option->platzhalter.empty()) {
            if (i + 1 >= argc) return abbruch(befehl, name + " needs a value; try --help");
            wert = argv[++i];
            if (sieht_wie_option_aus(wert))
                return abbruch(befehl, name + " needs a value, not the option '" + wert + "'; try --help");
        }
        const std::string fehler = option->lesen(wert);
        if (!fehler.empty()) return abbruch(befehl, fehler);
        gegeben.insert(option);
    }
    for (const TOption& option : befehl.optionen)
        if (!option.pflicht.empty() && !gegeben.contains(&option))
            return abbruch(befehl, "missing " + option.pflicht + "; try --help");
    return {TGelesen::Art::weiter, 0};
}

std::string hilfe_text(const TBefehl& befehl)
{
    const TOption hilfe{"--help", "", "this text", nullptr};
    std::size_t breite = aufruf(hilfe).size();
    for (const TOption& option : befehl.optionen) breite = std::max(breite, aufruf(option).size());
    const std::string einzug(2 + breite + 2, ' ');

    std::string text = befehl.kopf;
    const auto eintrag = [&](const TOption& option) {
        std::string links = "  " + aufruf(option);
        links.resize(einzug.size(), ' ');
        text += links;
        for (const char c : option.hilfe) {
            text += c;
            if (c == '\n') text += einzug;
        }
        text += '\n';
    };
    for (const TOption& option : befehl.optionen) eintrag(option);
    eintrag(hilfe);
    return text;
}

std::string formatiert(const char* format, ...)
{
    std::va_list argumente;
    va_start(argumente, format);
    std::va_list kopie;
    va_copy(kopie, argumente);
    const int laenge = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    std::string text(laenge > 0 ? static_cast<std::size_t>(laenge) : 0, '\0');
    if (laenge > 0) std::vsnprintf(text.data(), text.size() + 1, format, argumente);
    va_end(argumente);
    return text;
}
