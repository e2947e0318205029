#include "toolkit/schriften.h"

#include "toolkit/browser.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QString>

void schriften_laden(const QString& ordner)
{
    const QDir schriften(ordner);
    for (const QString& datei : schriften.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(schriften.filePath(datei));
    // The size Qt gives its menus on Linux without a desktop's settings.
    QFont menue(QStringLiteral("DejaVu Sans"), 9);
    // Debian's fontconfig has Qt hint lightly; the browser's Qt, without
    // fontconfig, would not hint at all. Every font the program makes takes
    // what it leaves unset from this one.
    if constexpr (Im_Browser) menue.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(menue);
}
