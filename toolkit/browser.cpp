#include "toolkit/browser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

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
