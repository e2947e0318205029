// The sizes the main window reads while it is being created. Qt knows a
// window's real size only after it has been shown, so the size of the
// maximized window comes from a replaceable source.
#pragma once

#include <functional>

struct TFenstermasse {
    int Width = 0; // outer size, frame, caption and menu bar included
    int Height = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int Pixel_pro_Zoll = 120;
};

// Given the height of the menu bar, the sizes of the maximized window.
using TMassquelle = std::function<TFenstermasse(int menue_hoehe)>;

// From the primary screen: its available area is the outer size of a
// maximized window; the window system's frame is not known before the window
// is shown and counts as none.
TFenstermasse bildschirm_masse(int menue_hoehe);
