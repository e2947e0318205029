// A scrollbar under the names the handlers use. Setting Position from code
// keeps it within Min..Max and, only if it changed, emits valueChanged (the
// change handler) before the assignment returns.
//
// The keyboard steps as the arrows do, whatever the orientation: Right and
// Down towards Max, Left and Up towards Min, by SmallChange; PageDown and
// PageUp by LargeChange; Home and End to the ends. While the scrollbar has
// the focus it shows a frame of two black pixels around its edge.
#pragma once

#include <QScrollBar>

class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TScrollBar(Qt::Orientation Kind, QWidget* parent);

    int Position() const { return value(); }
    void setPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }

    // A position p stands for the value p / teiler: a screen reader gets that
    // value, its range and its step, not the raw position.
    void setWertteiler(int teiler) { wertteiler_ = teiler; }
    int Wertteiler() const { return wertteiler_; }

    static constexpr int Fokusrahmen = 2;
    // Rows painted under one clip (see paintEvent): at most 3 spans a row
    // stay below the 96 from which Qt hands a fill to its pool.
    static constexpr int Bandhoehe = 32;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    // Qt's own paint and the focus frame, without bands.
    void ganz_malen(QPaintEvent* ereignis);

private:
    int wertteiler_ = 1;
};
