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
#include <mutex>
#include <vector>

class TAnzeige;

// The hatch tile of the last hatched brush, and its colour: kept by whoever
// draws, one per thread.
struct TSchraffurKachel {
    QImage bild;
    TColor farbe = 0;
};

struct TGeraetekontext {
    // `stift_` and `pinsel_` are the canvas's, which outlives its context.
    // With `aufschieben_` (a bitmap's context) a pass is drawn only when its
    // picture is read.
    TGeraetekontext(const TPen& stift_, const TBrush& pinsel_, QImage* ziel_, std::function<void()> nach_zeichnen_,
                    bool aufschieben_ = false)
        : stift(stift_), pinsel(pinsel_), ziel(ziel_), nach_zeichnen(std::move(nach_zeichnen_)),
          aufschieben(aufschieben_)
    {
        // What the image held before it was given to the canvas is unknown.
        protokoll.unbestimmt_machen();
        gehalten.unbestimmt_machen();
    }

    // The pen and brush in force, as the canvas's code has set them.
    const TPen& stift;
    const TBrush& pinsel;
    QImage* ziel;
    std::function<void()> nach_zeichnen;
    const bool aufschieben;
    // A window's canvas has no image but passes copies on to this.
    TAnzeige* anzeige = nullptr;

    // The calls on `ziel` since its last full clear.
    TZeichenprotokoll protokoll;
    // With `aufschieben`: the calls whose picture `ziel` holds (says nothing
    // when that is unknown), and whether `protokoll` is still to be drawn.
    TZeichenprotokoll gehalten;
    bool ausstehend = false;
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
    TSchraffurKachel schraffur;

    bool hat_bild() const { return ziel != nullptr && !ziel->isNull(); }
    // Calls are recorded and drawn later only while the record can say
    // what the image will hold.
    bool zeichnet_spaeter() const { return aufschieben && protokoll.bestimmt(); }
    void gezeichnet() const
    {
        if (nach_zeichnen) nach_zeichnen();
    }
};

QColor qt_farbe(TColor farbe);

// Records a call through the points with the pen and brush in force, and
// draws it now or (a bitmap's context) leaves it for ausstehendes_zeichnen.
void aufruf_ausfuehren(TGeraetekontext& dc, TAufrufart art, const QPoint* punkte, int anzahl);
void aufruf_ausfuehren(TGeraetekontext& dc, TAufrufart art, const TPoint* punkte, int anzahl);

// A full clear: the image is white again, or (drawing later) will be before
// the calls that follow are drawn.
void ganz_leeren(TGeraetekontext& dc);

// Brings the image up to its record: where it differs from what the image
// holds, the parts are made white and every call reaching them is drawn
// again, clipped to them. Everything that reads the image calls this first.
void ausstehendes_zeichnen(TGeraetekontext& dc);

// Where a call may set pixels: the whole image, or, drawing part of it
// again, only `rechteck`, inside which every pixel must come out as the
// whole image's drawing sets it.
class TAusschnitt {
public:
    // With `ecken`, the image's corner pixels are shared with other threads
    // drawing other rectangles of it: they are let through and put back only
    // while holding it.
    TAusschnitt(QImage& bild, const QRect& rechteck, const TAufruf& aufruf, std::mutex* ecken = nullptr);
    // The clip that drawing the whole image would use, `c`, applied here.
    void anwenden(QPainter& maler, const QRect& c);
    // Undoes what the clip let through outside `rechteck`.
    void abschliessen();
    const QRect& Bildrechteck() const { return ganz_; }

private:
    QImage& bild_;
    QRect ganz_;
    QRect rechteck_;
    bool frei_;
    bool genau_;
    struct TPixel {
        QPoint ort;
        QRgb wert;
    };
    TPixel gerettet_[4];
    int anzahl_gerettet_ = 0;
    std::mutex* ecken_;
    bool gesperrt_ = false;
};

// Opens `maler` on the context's image with the canvas's current pen and
// brush in force. False when there is nothing to draw on.
bool maler_oeffnen(QPainter& maler, TGeraetekontext& dc);

// One pen line from a to b: a is set, b is not. Without `ausschnitt`, on
// the whole of the painter's device.
void strecke_zeichnen(QPainter& maler, QPoint a, QPoint b, int stiftbreite, TAusschnitt* ausschnitt = nullptr);
