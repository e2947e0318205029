#include "export/meldung.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#ifdef _WIN32
#include "toolkit/windows_api.h"
#include <io.h>

#include <shellapi.h>

#include <QString>

#include <vector>
#else
#include <unistd.h>
#endif

void melden(std::string_view programm, std::string_view text)
{
    std::string zeile(programm);
    zeile += ": ";
    zeile += anzeigbar(text);
    zeile += '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
}

namespace {

int letzter_fehler = 0;

} // namespace

void standardkanaele_sichern()
{
#ifdef _WIN32
    // The system hands no channel on to a later file, so a closed one needs no
    // holder; standard output takes the bytes as they are, without a carriage
    // return before each line end, so the table is the same file as elsewhere.
    if (::_get_osfhandle(1) != -1) ::_setmode(1, _O_BINARY);
#else
    for (int kanal = 0; kanal <= 2; ++kanal) {
        if (::fcntl(kanal, F_GETFD) >= 0 || errno != EBADF) continue;
        // Read-only also for output: a write then fails as on a closed channel.
        const int fd = ::open("/dev/null", kanal == 2 ? O_WRONLY : O_RDONLY);
        if (fd >= 0 && fd != kanal) {
            ::dup2(fd, kanal);
            ::close(fd);
        }
    }
#endif
}

char** argumente_utf8(int argc, char** argv)
{
#ifdef _WIN32
    // The C library's argv is in the legacy code page, which cannot hold
    // every name; the system's own command line is UTF-16.
    int anzahl = 0;
    wchar_t** breit = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (breit == nullptr || anzahl != argc) {
        LocalFree(breit);
        return argv;
    }
    static std::vector<std::string> texte;
    static std::vector<char*> zeiger;
    for (int i = 0; i < anzahl; ++i) texte.push_back(QString::fromWCharArray(breit[i]).toStdString());
    LocalFree(breit);
    for (std::string& text : texte) zeiger.push_back(text.data());
    zeiger.push_back(nullptr);
    return zeiger.data();
#else
    (void)argc;
    return argv;
#endif
}

bool ausgeben(std::string_view text)
{
    errno = 0;
    const bool geschrieben = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    int nummer = errno;
    const bool geleert = std::fflush(stdout) == 0;
    if (nummer == 0) nummer = errno;
    if (geschrieben && geleert && !std::ferror(stdout)) return true;
    letzter_fehler = nummer != 0 ? nummer : EIO;
    return false;
}

std::string ausgabe_ursache()
{
    return ausgabe_ursache(letzter_fehler);
}

std::string ausgabe_ursache(int nummer)
{
    return nummer == EBADF ? "standard output is closed" : ursache_englisch(nummer);
}

bool sieht_wie_option_aus(std::string_view wert)
{
    return wert.starts_with("--") || wert == "-o" || wert == "-h";
}

std::string schreibfehler(const std::string& datei, int nummer)
{
    if (datei == "-") return "cannot write standard output: " + ausgabe_ursache(nummer);
    return "cannot write '" + datei + "': " + ursache_englisch(nummer);
}
