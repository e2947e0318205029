// The record of the drawing calls on an image, and where two records make
// their images differ.
//
// The recording path: every drawing call of a device context (LineTo,
// Polygon, Polyline, a PatBlt of part of the image) records itself in its
// context's record (aufruf_ausfuehren in toolkit/geraetekontext.h calls
// TZeichenprotokoll::aufnehmen); the
// record, not the canvas, is what is then drawn. A PatBlt of the whole image
// empties the record, a BitBlt into the image makes it say nothing until the
// next full clear. A bitmap draws a pass only when its picture is read, and
// then only where the record differs from the one of the picture it holds
// (ausstehendes_zeichnen); a BitBlt from it into a window compares the record
// with the one of the window's last copy, and the window repaints only that.
#pragma once

#include "toolkit/zeichenmittel.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <optional>
#include <vector>

// The kinds of drawing call.
enum TAufrufart { apLinie = 1, apPolygon, apLinienzug, apRechteck };

// One drawing call with everything that decides its pixels, and a box that
// holds every pixel it may set.
struct TAufruf {
    TAufrufart art;
    TPen stift;
    TBrush pinsel;
    int anfang; // of its points in the record
    int anzahl;
    QRect kasten;
    std::uint64_t pruefsumme;
};

// The drawing calls on an image since it was last cleared whole. Two images
// of one size, each cleared and then drawn by such a record, can differ only
// inside the boxes of the calls in which the records differ.
class TZeichenprotokoll {
public:
    // The image is uniform again: no call recorded.
    void leeren();
    // A call whose effect its parameters do not describe (a copy from another
    // image): until the next clear the record says nothing.
    void unbestimmt_machen() { bestimmt_ = false; }
    bool bestimmt() const { return bestimmt_; }
    int Anzahl() const { return static_cast<int>(aufrufe_.size()); }
    QRect Kasten(int i) const { return aufrufe_[std::size_t(i)].kasten; }
    const TAufruf& Aufruf(int i) const { return aufrufe_[std::size_t(i)]; }
    const QPoint* Punkte(const TAufruf& aufruf) const { return punkte_.data() + aufruf.anfang; }

    // One call. Settings that do not act on its pixels should be given as
    // their defaults, so that equal pictures give equal records.
    void aufnehmen(TAufrufart art, const TPen& stift, const TBrush& pinsel, const QPoint* punkte, int anzahl,
                   const QRect& kasten);

    bool gleich(int i, const TZeichenprotokoll& anderes, int j) const;

private:
    std::vector<QPoint> punkte_;
    std::vector<TAufruf> aufrufe_;
    bool bestimmt_ = true;
};

// The boxes of the calls that one record has and the other has not, when
// the calls both have are matched in their order (the longest such match):
// two images drawn by these records differ only inside them. None when
// either record says nothing.
std::optional<std::vector<QRect>> geaenderte_kaesten(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu);

// The same as one region.
std::optional<QRegion> unterschied(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu);

// A few rectangles that together cover all the boxes: boxes are joined
// where drawing their joint rectangle costs hardly more than drawing each.
std::vector<QRect> rechtecke_zusammenfassen(std::vector<QRect> kaesten);
