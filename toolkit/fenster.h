#pragma once

class TCanvas;

// What drawing code needs of a window: its outer size and a canvas that draws
// into its client area. The main window implements it; tests and the picture
// export use plain stand-ins.
class TFensterflaeche {
public:
    virtual ~TFensterflaeche() = default;
    // Outer size in pixels, frame, caption and menu bar included.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual TCanvas& Canvas() = 0;
};
