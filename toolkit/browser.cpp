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
    // The file system's umask() answers 0777 here, so a file written with the
    // desktop's rights (0666 less the umask) cannot be read back as it is.
    geschrieben.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (geschrieben.open(QIODevice::ReadOnly)) browser_herunterladen(geschrieben.readAll(), name);
    geschrieben.remove();
}
