#include "toolkit/bilddatei.h"

#include <QSaveFile>

bool png_speichern(const QImage& bild, const QString& datei, QString& fehler)
{
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) {
        fehler = ziel.errorString();
        return false;
    }
    if (!bild.save(&ziel, "PNG") || !ziel.commit()) {
        fehler = ziel.errorString();
        ziel.cancelWriting();
        return false;
    }
    return true;
}
