#include "app/befehlszeile.h"
#include "app/hauptform.h"
#include "optics/zustand.h"
#include "toolkit/anwendung.h"
#include "toolkit/hilfe.h"
#include "toolkit/hilfefenster.h"
#include "toolkit/uebersetzung.h"

#include <QByteArray>
#include <QIcon>

#include <optional>

namespace {

// The program's icon for the title bars, at each size it is drawn for.
QIcon programmsymbol()
{
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}

} // namespace

int main(int argc, char** argv)
{
    if (std::optional<int> auskunft = auskunft_geben(argc, argv))
        return *auskunft;
    // One pixel of the program is one pixel of the screen: the layout scales
    // itself by the screen's resolution, and the picture stays sharp.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
    std::optional<TAnwendung> anwendung;
    {
        TAnzeigewaechter waechter;
        anwendung.emplace(argc, argv);
    }
    TAnwendung& Application = *anwendung;
    if (std::optional<int> abgelehnt = reste_ablehnen(argc, argv))
        return *abgelehnt;
    // The application name is also the class in the windows' WM_CLASS, by which
    // the desktop entry (StartupWMClass) knows them; the captions stay as set.
    Application.setApplicationName(QStringLiteral("LUMIRAX"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumirax.Lumirax"));
    QApplication::setWindowIcon(programmsymbol());
    qt_uebersetzung_laden(Application);

    startwerte_setzen();

    THilfefenster hilfefenster(hilfeverzeichnisse(TAnwendung::applicationDirPath()));
    THilfe hilfe(hilfefenster);
    new THauptform(hilfe);
    Hauptform->show();
    int ergebnis = Application.exec();
    delete Hauptform;
    return ergebnis;
}
