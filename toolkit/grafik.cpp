#include "toolkit/grafik.h"

#include "toolkit/geraetekontext.h"

#include <algorithm>

TCanvas::TCanvas(QImage* ziel, std::function<void()> nach_zeichnen)
    : kontext_(std::make_unique<TGeraetekontext>(Pen, Brush, ziel, std::move(nach_zeichnen)))
{
}

TCanvas::TCanvas(QImage* ziel, TSpaeter) : kontext_(std::make_unique<TGeraetekontext>(Pen, Brush, ziel, nullptr, true))
{
}

TCanvas::TCanvas(TAnzeige* anzeige) : kontext_(std::make_unique<TGeraetekontext>(Pen, Brush, nullptr, nullptr))
{
    kontext_->anzeige = anzeige;
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y)
{
    kontext_->stiftposition = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint strecke[2] = {kontext_->stiftposition, QPoint(x, y)};
    kontext_->stiftposition = strecke[1];
    aufruf_ausfuehren(*kontext_, apLinie, strecke, 2);
    kontext_->gezeichnet();
}

void TCanvas::Polygon(const TPoint* punkte, int anzahl)
{
    aufruf_ausfuehren(*kontext_, apPolygon, punkte, anzahl);
    kontext_->gezeichnet();
}

HKontext TCanvas::Handle()
{
    return kontext_.get();
}

void TCanvas::ziel_setzen(QImage* ziel, bool weiss)
{
    kontext_->ziel = ziel;
    kontext_->protokoll.leeren();
    if (!weiss) kontext_->protokoll.unbestimmt_machen();
    // Nothing recorded drew the new image: the next pass draws all of it.
    // A bitmap's new image is made white only then, when it is first read.
    kontext_->gehalten.unbestimmt_machen();
    kontext_->ausstehend = weiss && kontext_->aufschieben;
}

const TZeichenprotokoll& TCanvas::Protokoll() const
{
    return kontext_->protokoll;
}

TBitmap::TBitmap() : canvas_(&bild_, TCanvas::TSpaeter{})
{
    canvas_.ziel_setzen(&bild_, true);
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const
{
    return breite_;
}

int TBitmap::Height() const
{
    return hoehe_;
}

namespace {

// Left as allocated: the canvas makes it white before it is first read.
QImage neues_bild(int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0) return QImage();
    return QImage(breite, hoehe, QImage::Format_RGB32);
}

} // namespace

void TBitmap::setWidth(int breite)
{
    breite = std::max(breite, 0);
    if (breite == breite_) return;
    breite_ = breite;
    bild_ = neues_bild(breite_, hoehe_);
    canvas_.ziel_setzen(&bild_, true);
}

void TBitmap::setHeight(int hoehe)
{
    hoehe = std::max(hoehe, 0);
    if (hoehe == hoehe_) return;
    hoehe_ = hoehe;
    bild_ = neues_bild(breite_, hoehe_);
    canvas_.ziel_setzen(&bild_, true);
}

TCanvas& TBitmap::Canvas()
{
    return canvas_;
}

const QImage& TBitmap::Bild() const
{
    return bild_lesen(canvas_.kontext_.get());
}
