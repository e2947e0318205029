#include "toolkit/button.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TButton::keyPressEvent(QKeyEvent* ereignis)
{
    // Outside a dialog a push button ignores Enter; here it clicks.
    const bool eingabe = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (eingabe && !(ereignis->modifiers() & ~Qt::KeypadModifier)) {
        click();
        ereignis->accept();
        return;
    }
    QPushButton::keyPressEvent(ereignis);
}
