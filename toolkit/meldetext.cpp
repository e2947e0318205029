#include "toolkit/meldetext.h"

#include "toolkit/uebersetzung.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include "toolkit/windows_api.h"
#endif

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

struct Ursache {
    int nummer;
    const char* deutsch;
    const char* englisch; // nullptr: the C library's own words
};

// The errors a write, an open or a rename can end with. English keeps the
// C library's words, which the export has always printed, except where they
// do not say what happened.
const Ursache Ursachen[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("Ursache", "kein Platz mehr auf dem Gerät"), nullptr},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("Ursache", "das Speicherkontingent ist erschöpft"), nullptr},
#endif
    {EFBIG, QT_TRANSLATE_NOOP("Ursache", "die Datei wäre zu groß"), nullptr},
    {ENOMEM, QT_TRANSLATE_NOOP("Ursache", "nicht genug Speicher"), "Out of memory"},
    {EIO, QT_TRANSLATE_NOOP("Ursache", "Ein-/Ausgabefehler"), nullptr},
    {EPIPE, QT_TRANSLATE_NOOP("Ursache", "niemand liest mehr am anderen Ende"), nullptr},
    {ENXIO, QT_TRANSLATE_NOOP("Ursache", "niemand liest am anderen Ende der Pipe, oder das Gerät fehlt"), nullptr},
    {EAGAIN, QT_TRANSLATE_NOOP("Ursache", "das Gerät ist gerade nicht bereit"), nullptr},
    {EBADF, QT_TRANSLATE_NOOP("Ursache", "der Kanal ist geschlossen"), nullptr},
    {EROFS, QT_TRANSLATE_NOOP("Ursache", "das Dateisystem ist nur lesbar"), nullptr},
    {EACCES, QT_TRANSLATE_NOOP("Ursache", "keine Berechtigung"), nullptr},
    {EPERM, QT_TRANSLATE_NOOP("Ursache", "nicht erlaubt"), nullptr},
    {ENOENT, QT_TRANSLATE_NOOP("Ursache", "der Ordner oder die Datei existiert nicht"), nullptr},
    {ENOTDIR, QT_TRANSLATE_NOOP("Ursache", "ein Teil des Pfades ist kein Ordner"), nullptr},
    {EISDIR, QT_TRANSLATE_NOOP("Ursache", "das ist ein Ordner"), nullptr},
    {ELOOP, QT_TRANSLATE_NOOP("Ursache", "zu viele Ebenen symbolischer Verknüpfungen (eine Schleife)"), nullptr},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Ursache", "der Dateiname ist zu lang"), nullptr},
    {EEXIST, QT_TRANSLATE_NOOP("Ursache", "die Datei existiert bereits"), nullptr},
    {EBUSY, QT_TRANSLATE_NOOP("Ursache", "die Datei oder das Gerät ist belegt"), nullptr},
    {ETXTBSY, QT_TRANSLATE_NOOP("Ursache", "die Datei wird gerade ausgeführt"), nullptr},
    {EXDEV, QT_TRANSLATE_NOOP("Ursache", "nicht über die Grenze eines Dateisystems hinweg"), nullptr},
    {ENODEV, QT_TRANSLATE_NOOP("Ursache", "kein solches Gerät"), nullptr},
    {EMFILE, QT_TRANSLATE_NOOP("Ursache", "zu viele offene Dateien"), nullptr},
    {ENFILE, QT_TRANSLATE_NOOP("Ursache", "zu viele offene Dateien im System"), nullptr},
    {EINVAL, QT_TRANSLATE_NOOP("Ursache", "ungültiges Argument"), nullptr},
    {EINTR, QT_TRANSLATE_NOOP("Ursache", "unterbrochen"), nullptr},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("Ursache", "vom Dateisystem nicht unterstützt"), nullptr},
};

const Ursache* finden(int nummer)
{
    for (const Ursache& u : Ursachen)
        if (u.nummer == nummer) return &u;
    return nullptr;
}

#ifdef _WIN32
// The system's own words for its error `code` in the language `sprache`,
// without the full stop and line end it ends them with; empty when it has
// none in that language.
QString systemwoerter(DWORD code, LANGID sprache)
{
    wchar_t* text = nullptr;
    const DWORD laenge = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, sprache, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString woerter = laenge > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(laenge)).trimmed() : QString();
    LocalFree(text);
    if (woerter.endsWith(u'.')) woerter.chop(1);
    return woerter;
}

// In the language asked for, else in the one the system has.
QString systemursache(int nummer, LANGID sprache)
{
    const auto code = static_cast<DWORD>(-nummer);
    QString woerter = systemwoerter(code, sprache);
    if (woerter.isEmpty()) woerter = systemwoerter(code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT));
    if (woerter.isEmpty()) woerter = QStringLiteral("Windows error %1").arg(code);
    return woerter;
}
#endif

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

QString ursache_text(int nummer)
{
#ifdef _WIN32
    if (nummer < 0)
        return systemursache(nummer, aktuelle_sprache() == QLatin1String("de")
                                         ? MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)
                                         : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
#endif
    if (const Ursache* u = finden(nummer)) return uebersetzt("Ursache", u->deutsch);
    return uebersetzt("Ursache", QT_TRANSLATE_NOOP("Ursache", "Systemfehler Nummer %1")).arg(nummer);
}

std::string ursache_englisch(int nummer)
{
#ifdef _WIN32
    if (nummer < 0) return systemursache(nummer, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)).toStdString();
#endif
    if (const Ursache* u = finden(nummer); u != nullptr && u->englisch != nullptr) return u->englisch;
#ifdef __GLIBC__
    // The description alone, in English whatever the locale says.
    if (const char* text = strerrordesc_np(nummer)) return text;
#else
    // Without glibc (Windows' C library, the browser build's) the words are
    // English whatever the locale.
    if (const char* text = std::strerror(nummer)) return text;
#endif
    return "system error " + std::to_string(nummer);
}
