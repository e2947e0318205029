// The window's menu bar, usable without a mouse: Alt alone or F10 gives it
// the keyboard focus with its first menu marked, the arrows walk it, Down or
// Enter opens the marked menu, and Escape (or Alt or F10 again) gives the
// focus back. The marked menu is drawn as an open one is, so the focus is
// never invisible. Each menu added is named for a screen reader by its
// caption, without the access key's "&" and the blanks around it.
#pragma once

#include <QMenuBar>

class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit TMainMenu(QWidget* parent);

    // What Alt alone does: into the menu bar, or back out of it.
    void tastatur_umschalten();

protected:
    void actionEvent(QActionEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};
