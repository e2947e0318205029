#include "export/meldung.h"

#include <cstdio>

namespace {

void hex_anhaengen(std::string& ziel, const char* vorsatz, unsigned wert, int stellen)
{
    static const char ziffern[] = "0123456789abcdef";
    ziel += vorsatz;
    for (int i = stellen - 1; i >= 0; --i) ziel += ziffern[(wert >> (4 * i)) & 0xF];
}

// Length of the UTF-8 sequence at `text[i]` and its code point; 0 when the
// bytes there are no valid sequence.
int utf8_lesen(std::string_view text, std::size_t i, unsigned& zeichen)
{
    const auto b = static_cast<unsigned char>(text[i]);
    int laenge = 0;
    unsigned kleinste = 0;
    if (b < 0x80) {
        zeichen = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        laenge = 2, zeichen = b & 0x1F, kleinste = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        laenge = 3, zeichen = b & 0x0F, kleinste = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        laenge = 4, zeichen = b & 0x07, kleinste = 0x10000;
    } else {
        return 0;
    }
    if (i + laenge > text.size()) return 0;
    for (int k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(text[i + k]);
        if ((f & 0xC0) != 0x80) return 0;
        zeichen = zeichen << 6 | (f & 0x3F);
    }
    if (zeichen < kleinste || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) return 0;
    return laenge;
}

} // namespace

std::string anzeigbar(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned zeichen = 0;
        const int laenge = utf8_lesen(text, i, zeichen);
        if (laenge == 0) {
            hex_anhaengen(ergebnis, "\\x", static_cast<unsigned char>(text[i]), 2);
            ++i;
            continue;
        }
        if (zeichen == '\\') {
            ergebnis += "\\\\";
        } else if (zeichen == '\n') {
            ergebnis += "\\n";
        } else if (zeichen == '\r') {
            ergebnis += "\\r";
        } else if (zeichen == '\t') {
            ergebnis += "\\t";
        } else if (zeichen < 0x20 || zeichen == 0x7F) {
            hex_anhaengen(ergebnis, "\\x", zeichen, 2);
        } else if ((zeichen >= 0x80 && zeichen < 0xA0) || zeichen == 0x2028 || zeichen == 0x2029) {
            // C1 controls and the Unicode line and paragraph separators.
            hex_anhaengen(ergebnis, "\\u", zeichen, 4);
        } else {
            ergebnis.append(text.substr(i, laenge));
        }
        i += laenge;
    }
    return ergebnis;
}

void melden(std::string_view programm, std::string_view text)
{
    std::string zeile(programm);
    zeile += ": ";
    zeile += anzeigbar(text);
    zeile += '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
}

bool ausgeben(std::string_view text)
{
    const bool geschrieben = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && geschrieben && !std::ferror(stdout);
}

bool sieht_wie_option_aus(std::string_view wert)
{
    return wert.starts_with("--") || wert == "-o" || wert == "-h";
}
