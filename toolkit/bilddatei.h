// Pictures into files: one way for the picture export and the window, so a
// picture saved from the window equals the exported one.
#pragma once

#include "toolkit/dateiausgabe.h"

#include <QByteArray>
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
// files replaced only on success. The window's form: on failure `fehler`
// holds the cause in German words.
bool png_speichern(const QImage& bild, const QString& datei, QString& fehler);

// The same for a path as the bytes given; on failure `fehler` is the errno.
bool png_speichern(const QImage& bild, const QByteArray& datei, Oeffnen art, int& fehler);

// False when the name ends in another picture format's extension (".jpg",
// ".svg"): a PNG under such a name would be taken for what it is not. A name
// without an extension (a pipe, a device, "-") is fine.
bool png_name(const QByteArray& datei);
