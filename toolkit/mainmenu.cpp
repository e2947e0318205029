#include "toolkit/mainmenu.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionMenuItem>

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &TMainMenu::tastatur_umschalten);
}

void TMainMenu::tastatur_umschalten()
{
    // The menu bar watches its window for a press and release of Alt with no
    // key between; F10 hands it exactly what a real Alt key sends.
    QWidget* fenster = window();
    QKeyEvent vorab(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(fenster, &vorab);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(fenster, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(fenster, &los);
}

void TMainMenu::actionEvent(QActionEvent* ereignis)
{
    QMenuBar::actionEvent(ereignis);
    if (ereignis->type() != QEvent::ActionAdded) return;
    QMenu* menue = ereignis->action()->menu();
    if (menue && menue->accessibleName().isEmpty()) {
        QString name = ereignis->action()->text();
        name.remove(QLatin1Char('&'));
        menue->setAccessibleName(name.trimmed());
    }
}

void TMainMenu::paintEvent(QPaintEvent* ereignis)
{
    QMenuBar::paintEvent(ereignis);
    // The style marks a menu only while it is open; with the keyboard in the
    // bar and no menu open, the marked one is drawn the same way.
    QAction* markiert = activeAction();
    if (!hasFocus() || !markiert || (markiert->menu() && markiert->menu()->isVisible())) return;
    QPainter p(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, markiert);
    option.rect = actionGeometry(markiert);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &p, this);
}
