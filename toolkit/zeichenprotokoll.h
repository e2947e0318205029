// The record of the drawing calls on an image, and where two records make
// their images differ.
//
// The recording path: every drawing call of a device context (LineTo,
// Polygon, Polyline, a PatBlt of part of the image) first records itself in
// its context's record through aufruf_aufnehmen (toolkit/geraetekontext.h),
// then draws. A PatBlt of the whole image empties the record, a BitBlt into
// the image makes it say nothing until the next full clear. A BitBlt from the
// image into a window compares the record with the one of the window's last
// copy (`unterschied`), and the window repaints only that region.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <initializer_list>
#include <optional>
#include <vector>

// The drawing calls on an image since it was last cleared whole: for each
// call its parameters and a box that holds every pixel it may have set. Two
// images of one size, each cleared and then drawn by such a record, can
// differ only inside the boxes of the calls in which the records differ.
class TZeichenprotokoll {
public:
    // The image is uniform again: no call recorded.
    void leeren();
    // A call whose effect its parameters do not describe (a copy from another
    // image): until the next clear the record says nothing.
    void unbestimmt_machen() { bestimmt_ = false; }
    bool bestimmt() const { return bestimmt_; }
    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    QRect Kasten(int i) const { return eintraege_[std::size_t(i)].kasten; }

    // One call: its kind and settings in `kopf`, then its points.
    void aufnehmen(std::initializer_list<int> kopf, const QPoint* punkte, int anzahl, const QRect& kasten);

private:
    friend std::optional<QRegion> unterschied(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu);

    struct TEintrag {
        int anfang;
        int laenge;
        QRect kasten;
    };
    std::vector<int> werte_;
    std::vector<TEintrag> eintraege_;
    bool bestimmt_ = true;
};

// Where two images drawn by these records may differ: the union of the old
// and the new box of every call that differs, and the boxes of the calls
// only one of them has. None when either record says nothing.
std::optional<QRegion> unterschied(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu);
