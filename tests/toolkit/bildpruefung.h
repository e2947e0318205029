// Small helpers for pixel checks on QImage-backed canvases.
#pragma once

#include <QImage>

#include <cstdint>

// A pixel as RGB32 stores it: alpha 0xFF, then red, green, blue.
constexpr std::uint32_t rgb(int r, int g, int b)
{
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

inline constexpr std::uint32_t weiss = rgb(255, 255, 255);
inline constexpr std::uint32_t schwarz = rgb(0, 0, 0);

// The stored 32 bits, alpha byte included.
inline std::uint32_t pixel(const QImage& bild, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y))[x];
}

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
