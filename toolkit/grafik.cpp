#include "toolkit/grafik.h"

#include "toolkit/geraetekontext.h"

#include <algorithm>

TCanvas::TCanvas(QImage* ziel, std::function<void()> nach_zeichnen)
    : kontext_(std::make_unique<TGeraetekontext>(Pen, Brush, ziel, std::move(nach_zeichnen)))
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
    const QPoint von = kontext_->stiftposition;
    kontext_->stiftposition = QPoint(x, y);
    const QPoint strecke[2] = {von, kontext_->stiftposition};
    aufruf_aufnehmen(*kontext_, apLinie, strecke, 2);
    QPainter maler;
    if (!stift_wirkungslos(*kontext_) && maler_oeffnen(maler, *kontext_)) {
        strecke_zeichnen(maler, von, kontext_->stiftposition, Pen.Width);
        maler.end();
    }
    kontext_->gezeichnet();
}

void TCanvas::Polygon(const TPoint* punkte, int anzahl)
{
    aufruf_aufnehmen(*kontext_, apPolygon, punkte, anzahl);
    QPainter maler;
    if (punkte != nullptr && anzahl >= 2 && maler_oeffnen(maler, *kontext_)) {
        QPolygon flaeche(anzahl);
        for (int i = 0; i < anzahl; ++i) flaeche[i] = QPoint(punkte[i].X, punkte[i].Y);
        // Fill first, then the outline over it, as one figure.
        maler.save();
        maler.setPen(Qt::NoPen);
        maler.drawPolygon(flaeche);
        maler.restore();
        // Masking with black changes nothing, and Qt's raster ops are slow on
        // single pixels: leave such an outline out.
        if (!stift_wirkungslos(*kontext_)) linienzug_zeichnen(maler, punkte, anzahl, true, Pen.Width);
        maler.end();
    }
    kontext_->gezeichnet();
}

HDC TCanvas::Handle()
{
    return kontext_.get();
}

void TCanvas::ziel_setzen(QImage* ziel, bool weiss)
{
    kontext_->ziel = ziel;
    kontext_->protokoll.leeren();
    if (!weiss) kontext_->protokoll.unbestimmt_machen();
}

const TZeichenprotokoll& TCanvas::Protokoll() const
{
    return kontext_->protokoll;
}

TBitmap::TBitmap() : canvas_(&bild_)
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

QImage neues_bild(int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0) return QImage();
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(0xFFFFFFFFu);
    return bild;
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
    return bild_;
}
