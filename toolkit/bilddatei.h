// Pictures into files: one way for the picture export and the window, so a
// picture saved from the window equals the exported one.
#pragma once

#include <QImage>
#include <QString>

// Writes `bild` as PNG into `datei`. The file is written beside the target
// and renamed only on success, so a failure leaves no partial file behind;
// then `fehler` holds the reason.
bool png_speichern(const QImage& bild, const QString& datei, QString& fehler);
