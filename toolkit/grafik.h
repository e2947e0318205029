// The raster drawing layer the renderer is written against: bitmaps with a
// canvas, pens and brushes, and raw raster calls on a device handle. All of it
// draws through QPainter onto QImage; nothing is rasterised by hand.
//
// Rules the drawing code relies on:
// - LineTo leaves the end pixel of the line unset.
// - pmMaskNotPen makes every touched pixel := pixel AND NOT colour, for the
//   outline with the pen colour and for the fill with the brush colour.
// - With a solid brush the background is opaque in the brush colour (it fills
//   the gaps of dotted and dash-dot lines); with a hatched brush the
//   background is transparent.
// - Pen and brush keep their settings until changed.
#pragma once

#include "toolkit/farben.h"
#include "toolkit/punkt.h"
#include "toolkit/zeichenmittel.h"
#include "toolkit/zeichenprotokoll.h"

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>

// A drawing surface with the pen and brush of its canvas selected into it.
// Not called HDC: Qt declares that name itself on Windows.
struct TGeraetekontext;
using HKontext = TGeraetekontext*;

// A window's client area as the target of block copies. It keeps no pixels
// of its own: it shows the bitmap copied into it, and is told which part of
// that may differ from what it showed after the previous copy.
class TAnzeige {
public:
    virtual ~TAnzeige() = default;
    virtual QSize Groesse() const = 0;
    // `quelle_rechteck` of `quelle` now shows at `ziel_ort`; outside
    // `geaendert` (in the target's coordinates) the window already shows it.
    // `quelle` stays valid as long as the weak pointer does; its pixels are
    // read through bild_lesen.
    virtual void kopie_zeigen(std::weak_ptr<TGeraetekontext> quelle, const QRect& quelle_rechteck, QPoint ziel_ort,
                              const QRegion& geaendert) = 0;
};

class TCanvas {
public:
    // `ziel` is the image drawn on; `nach_zeichnen`, when set, runs after
    // every drawing call (a window canvas uses it to show what was drawn).
    explicit TCanvas(QImage* ziel, std::function<void()> nach_zeichnen = {});
    // A window's canvas: it takes block copies (BitBlt) and passes them on;
    // it has no pixels to draw lines or fills on.
    explicit TCanvas(TAnzeige* anzeige);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Closed polygon: filled with the brush, outlined with the pen.
    void Polygon(const TPoint* punkte, int anzahl);

    HKontext Handle();

    // Point the canvas at another image (a bitmap that was resized); `weiss`
    // when that image is to count as all white, as after a full clear (a
    // bitmap makes its new image white when it is first read).
    void ziel_setzen(QImage* ziel, bool weiss = false);

    // The drawing calls on the image since its last full clear.
    const TZeichenprotokoll& Protokoll() const;

private:
    friend class TBitmap;
    // A bitmap's canvas, which draws a pass only when its picture is read.
    struct TSpaeter {};
    TCanvas(QImage* ziel, TSpaeter);

    std::unique_ptr<TGeraetekontext> kontext_;
};

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    // Resizing keeps the canvas, its pen and its brush; the content is lost
    // and the new image starts white.
    void setWidth(int breite);
    void setHeight(int hoehe);

    TCanvas& Canvas();
    // The picture after every call so far: what the last pass still owes is
    // drawn first (see bild_lesen).
    const QImage& Bild() const;

private:
    // Kept apart from the image, which stays null while either is 0.
    int breite_ = 0;
    int hoehe_ = 0;
    QImage bild_;
    TCanvas canvas_;
};

// The one way to a device's pixels (a null image for a window's canvas). A
// bitmap draws its pass only when it is needed, so a pointer to its image
// kept and read later would see an older picture: read it through this.
const QImage& bild_lesen(HKontext quelle);

enum TRasterOp : std::uint32_t {
    WHITENESS = 0x00FF0062,
    SRCCOPY = 0x00CC0020,
};

// Fills the rectangle; only WHITENESS is supported.
bool PatBlt(HKontext dc, int x, int y, int breite, int hoehe, TRasterOp rop);
// Joined lines through the points with the selected pen, no fill.
bool Polyline(HKontext dc, const TPoint* punkte, int anzahl);
// Copies breite × hoehe pixels from (qx, qy) of the source to (x, y) of the
// target, clipped to both; only SRCCOPY is supported.
bool BitBlt(HKontext ziel, int x, int y, int breite, int hoehe, HKontext quelle, int qx, int qy, TRasterOp rop);
