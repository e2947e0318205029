#include "app/hauptform.h"
#include "optics/zustand.h"
#include "toolkit/anwendung.h"
#include "toolkit/hilfe.h"
#include "toolkit/hilfefenster.h"
#include "toolkit/uebersetzung.h"

#include <QByteArray>

int main(int argc, char** argv)
{
    // One pixel of the program is one pixel of the screen: the layout scales
    // itself by the screen's resolution, and the picture stays sharp.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
    TAnwendung Application(argc, argv);
    Application.setApplicationName(QStringLiteral("LUMIRAX"));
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
