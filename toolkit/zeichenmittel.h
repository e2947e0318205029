// The pen and the brush of a canvas: what a drawing call draws with.
#pragma once

#include "toolkit/farben.h"

enum TPenStyle { psSolid, psDot, psDashDot };
enum TPenMode { pmCopy, pmMaskNotPen };
enum TBrushStyle { bsSolid, bsDiagCross };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};
