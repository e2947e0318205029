#include "app/befehlszeile.h"
#include "app/hauptform.h"
#include "app/programmsymbol.h"
#include "toolkit/anwendung.h"
#include "toolkit/hilfe.h"
#include "toolkit/hilfefenster.h"
#include "toolkit/schriften.h"
#include "toolkit/uebersetzung.h"

#include <QByteArray>

#include <optional>

#ifdef _WIN32
#include "app/windowsstart.h"
#endif
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
#include <QDir>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    konsole_anbinden();
#endif
    if (std::optional<int> auskunft = auskunft_geben(argc, argv)) return *auskunft;
    // One pixel of the program is one pixel of the screen: the layout scales
    // itself by the screen's resolution, and the picture stays sharp.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
    std::optional<TAnwendung> anwendung;
    {
        TAnzeigewaechter waechter(argc, argv);
        anwendung.emplace(argc, argv);
    }
    TAnwendung& Application = *anwendung;
    if (std::optional<int> abgelehnt = reste_ablehnen(argc, argv)) return *abgelehnt;
    // The application name is also the class in the windows' WM_CLASS, by which
    // the desktop entry (StartupWMClass) knows them; the captions stay as set.
    Application.setApplicationName(QStringLiteral("LUMIRAX"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumirax.Lumirax"));
    QApplication::setWindowIcon(programmsymbol());
    sprache_anwenden(Application);
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    // Beside Qt's own, where its offscreen platform (the export) reads them
    // too; in the browser where the page's data puts them (web/CMakeLists.txt).
    schriften_laden(QDir(TAnwendung::applicationDirPath()).absoluteFilePath(QStringLiteral("../lib/fonts")));
#endif

    THilfefenster hilfefenster(hilfeverzeichnisse(TAnwendung::applicationDirPath(), aktuelle_sprache()));
    THilfe hilfe(hilfefenster);
    THauptform hauptform(hilfe);
    hilfefenster.besitzer_setzen(&hauptform);
    hauptform.show();
    int ergebnis = Application.exec();
    return ergebnis;
}
