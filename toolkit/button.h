// A push button that the keyboard clicks with Space, as every button does,
// and also with Enter or Return while it has the focus.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent);
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
