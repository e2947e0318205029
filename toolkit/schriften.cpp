#include "toolkit/schriften.h"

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
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}
