// A recorder for what a pass puts on the bitmap: the strokes of the 3D
// primitives and the renderer's filled quadrilaterals and closed outlines.
// While one is alive, every linie_zeichnen and every figure reports its scene
// points and their screen points to it, in drawing order, and still draws as
// usual. Meant for tests and diagnostics; with no recorder alive a report
// costs one pointer test.
#pragma once

#include "toolkit/punkt.h"
#include "view/vektor.h"

#include <vector>

struct TStrich {
    TVektor von;
    TVektor bis;
    // False when the segment was left out because an end is not in front of
    // the eye.
    bool gezeichnet;
    TPoint S1;
    TPoint S2;
};

struct TFigur {
    // Filled with the brush (a polygon), or only its outline (a polyline).
    bool gefuellt;
    // In the order drawn; an outline repeats its first corner at the end.
    std::vector<TVektor> ecken;
    std::vector<TPoint> punkte;
    // False when the figure was left out because a corner is not in front of
    // the eye.
    bool gezeichnet;
};

class TStrichprotokoll {
public:
    TStrichprotokoll();
    ~TStrichprotokoll();
    TStrichprotokoll(const TStrichprotokoll&) = delete;
    TStrichprotokoll& operator=(const TStrichprotokoll&) = delete;

    const std::vector<TStrich>& Striche() const { return striche_; }
    const std::vector<TFigur>& Figuren() const { return figuren_; }

private:
    friend void strich_melden(const TVektor& von, const TVektor& bis, TPoint S1, TPoint S2, bool gezeichnet);
    friend void figur_melden(bool gefuellt, const TVektor* ecken, const TPoint* punkte, int anzahl, bool gezeichnet);

    // The recorder that was active before this one; it is active again when
    // this one ends.
    TStrichprotokoll* vorheriges_;
    std::vector<TStrich> striche_;
    std::vector<TFigur> figuren_;
};

// Called by linie_zeichnen for every stroke.
void strich_melden(const TVektor& von, const TVektor& bis, TPoint S1, TPoint S2, bool gezeichnet);

// Called by the renderer for every polygon and outline, with its corners.
void figur_melden(bool gefuellt, const TVektor* ecken, const TPoint* punkte, int anzahl, bool gezeichnet);
