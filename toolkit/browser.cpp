#include "toolkit/browser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>

void browser_einrichten()
{
    if constexpr (Im_Browser) {
        const QDir ordner(QStringLiteral("/share/fonts"));
        for (const QString& datei : ordner.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(ordner.filePath(datei));
        // What a Debian desktop without settings of its own gives Qt: fontconfig's
        // "Sans Serif" at 9 points, which is DejaVu Sans.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
}

void browser_herunterladen(const QByteArray& inhalt, const QString& name)
{
    if constexpr (Im_Browser) QFileDialog::saveFileContent(inhalt, name);
}

void browser_speichern(const QString& name, const std::function<void(const QString& datei)>& schreiben)
{
    const QString datei = QDir::temp().filePath(name);
    QFile::remove(datei);
    schreiben(datei);
    QFile geschrieben(datei);
    if (geschrieben.open(QIODevice::ReadOnly)) browser_herunterladen(geschrieben.readAll(), name);
    geschrieben.remove();
}
