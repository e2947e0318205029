// The device context behind TCanvas::Handle(), and the pen and brush
// handling that the canvas and the raw raster calls share.
#pragma once

#include "toolkit/punkt.h"
#include "toolkit/zeichenmittel.h"
#include "toolkit/zeichenprotokoll.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class TAnzeige;

// The kinds of drawing call in a TZeichenprotokoll.
enum TAufrufart { apLinie = 1, apPolygon, apLinienzug, apRechteck };

struct TGeraetekontext {
    // `stift_` and `pinsel_` are the canvas's, which outlives its context.
    TGeraetekontext(const TPen& stift_, const TBrush& pinsel_, QImage* ziel_, std::function<void()> nach_zeichnen_)
        : stift(stift_), pinsel(pinsel_), ziel(ziel_), nach_zeichnen(std::move(nach_zeichnen_))
    {
        // What the image held before it was given to the canvas is unknown.
        protokoll.unbestimmt_machen();
    }

    // The pen and brush in force, as the canvas's code has set them.
    const TPen& stift;
    const TBrush& pinsel;
    QImage* ziel;
    std::function<void()> nach_zeichnen;
    // A window's canvas has no image but passes copies on to this.
    TAnzeige* anzeige = nullptr;

    // The calls on `ziel` since its last full clear.
    TZeichenprotokoll protokoll;
    // Lives as long as this context: windows that show the image hold it weakly.
    std::shared_ptr<char> lebenszeichen = std::make_shared<char>();
    std::vector<QPoint> punkte_puffer;

    // A window's canvas: what its last copy showed, so that the next copy
    // can tell the window what changed.
    TZeichenprotokoll gezeigt;
    bool gezeigt_bekannt = false;
    QSize gezeigt_quellgroesse;
    QRect gezeigt_rechteck;
    QPoint gezeigt_versatz;
    // Where the next LineTo starts.
    QPoint stiftposition{0, 0};
    // The hatch tile of the last hatched brush, and its colour.
    QImage schraffur;
    TColor schraffur_farbe = 0;

    bool hat_bild() const { return ziel != nullptr && !ziel->isNull(); }
    void gezeichnet() const
    {
        if (nach_zeichnen) nach_zeichnen();
    }
};

QColor qt_farbe(TColor farbe);

// Records a pen-and-brush call through the points on the context's image,
// with a box that holds every pixel it may set.
void aufruf_aufnehmen(TGeraetekontext& dc, TAufrufart art, const QPoint* punkte, int anzahl);
void aufruf_aufnehmen(TGeraetekontext& dc, TAufrufart art, const TPoint* punkte, int anzahl);

// Opens `maler` on the context's image with the canvas's current pen and
// brush in force. False when there is nothing to draw on.
bool maler_oeffnen(QPainter& maler, TGeraetekontext& dc);

// True when the pen would leave every pixel as it is (masking with black,
// and no gaps that the brush colour would mask), so drawing can be skipped.
bool stift_wirkungslos(const TGeraetekontext& dc);

// One pen line from a to b: a is set, b is not.
void strecke_zeichnen(QPainter& maler, QPoint a, QPoint b, int stiftbreite);

// Pen lines through the points, each leaving its end pixel to the next;
// `geschlossen` adds the line from the last point back to the first.
void linienzug_zeichnen(QPainter& maler, const TPoint* punkte, int anzahl, bool geschlossen, int stiftbreite);
