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

class TPanel;

class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TScrollBar(Qt::Orientation Kind, QWidget* parent);

    int Position() const { return value(); }
    void setPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }

    // The readout that shows this scrollbar's value: its caption becomes the
    // scrollbar's accessible description and follows it, since a screen
    // reader otherwise hears only the raw position.
    void setWertanzeige(TPanel* anzeige);

    static constexpr int Fokusrahmen = 2;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};
