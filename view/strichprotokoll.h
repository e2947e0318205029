// A recorder for the strokes of the 3D primitives. While one is alive, every
// linie_zeichnen reports its two scene points to it, in drawing order, and
// still draws as usual. Meant for tests and diagnostics; with no recorder
// alive a stroke costs one pointer test.
#pragma once

#include "view/vektor.h"

#include <vector>

struct TStrich {
    TVektor von;
    TVektor bis;
    // False when the segment was left out because an end is not in front of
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

private:
    friend void strich_melden(const TVektor& von, const TVektor& bis, bool gezeichnet);

    // The recorder that was active before this one; it is active again when
    // this one ends.
    TStrichprotokoll* vorheriges_;
    std::vector<TStrich> striche_;
};

// Called by linie_zeichnen for every stroke.
void strich_melden(const TVektor& von, const TVektor& bis, bool gezeichnet);
