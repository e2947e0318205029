// Pictures into files: one way for the picture export and the window, so a
// picture saved from the window equals the exported one.
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// The form in which pictures are stored: with at most 256 distinct colours an
// 8-bit palette image, else `bild` itself. Its pixels decode to exactly those
// of `bild`; the scene's few colours make the file small and quick to write.
// Its resolution is fixed, whatever screen `bild` was drawn for.
QImage png_form(const QImage& bild);

// `bild` in png_form as PNG into `geraet`.
bool png_schreiben(const QImage& bild, QIODevice& geraet);

// `bild` in png_form as PNG into `datei`, a path as ausgabe_schreiben takes
// it: "-" for standard output, devices and pipes written in place, regular
// files replaced only on success. On failure `fehler` holds the reason.
bool png_speichern(const QImage& bild, const QString& datei, QString& fehler);
