// A scrollbar under the names the handlers use. Setting Position from code
// keeps it within Min..Max and, only if it changed, emits valueChanged (the
// change handler) before the assignment returns.
#pragma once

#include <QScrollBar>

class TScrollBar : public QScrollBar {
public:
    TScrollBar(Qt::Orientation Kind, QWidget* parent) : QScrollBar(Kind, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    int Position() const { return value(); }
    void setPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
};
