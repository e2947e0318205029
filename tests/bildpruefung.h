// Pixel checks shared by the tests of the toolkit, the scene and the
// exported pictures.
#pragma once

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <string>

// A pixel as RGB32 stores it: alpha 0xFF, then red, green, blue.
constexpr std::uint32_t rgb(int r, int g, int b)
{
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

inline constexpr std::uint32_t weiss = rgb(255, 255, 255);
inline constexpr std::uint32_t schwarz = rgb(0, 0, 0);

// The stored 32 bits of an RGB32 image, alpha byte included.
inline std::uint32_t pixel(const QImage& bild, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y))[x];
}

// Pixels whose stored 32 bits are `wert`.
inline int anzahl_mit(const QImage& bild, std::uint32_t wert)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += pixel(bild, x, y) == wert;
    return n;
}

inline QImage leeres_bild(int breite, int hoehe, std::uint32_t wert = weiss)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(wert);
    return bild;
}

// The colour of a pixel, red, green and blue without alpha, whatever the
// image's format (a picture read from a file need not be RGB32).
inline QRgb farbe_bei(const QImage& bild, int x, int y)
{
    return bild.pixel(x, y) & 0xFFFFFFu;
}

// Pixels of that colour (0xRRGGBB), alpha aside.
inline int anzahl_farbe(const QImage& bild, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += farbe_bei(bild, x, y) == (farbe & 0xFFFFFFu);
    return n;
}

// Pixels of any colour but white.
inline int nicht_weisse_pixel(const QImage& bild)
{
    return bild.width() * bild.height() - anzahl_farbe(bild, 0xFFFFFF);
}

// "RRGGBB", so that a failed comparison of colours reads as colours.
inline std::string farbtext(QRgb farbe)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(farbe & 0xFFFFFFu));
    return text;
}
