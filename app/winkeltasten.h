// The keys of a plot against the angle of incidence: the angle scrollbar's own
// steps and ends, also to the right and left, so that the main window
// follows through its handler.
#pragma once

class QKeyEvent;
class TScrollBar;

// Steps `winkel` for an arrow, page, Home or End key; false for any other key.
bool winkeltaste(const QKeyEvent& taste, TScrollBar& winkel);
