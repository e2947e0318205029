// Peak memory of the main window against an empty Qt window started the same
// way, each in a process of its own: peak RSS is a property of the process.
// The window is built as the program builds it (or, where the platform has no
// screen of that size, given that size as the event benchmark does), shown,
// and driven through a few angle steps; the empty window is shown at the same
// size and left alone for as long.

#include "bench/fenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long spitzen_rss_kib()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::stol(zeile.substr(6));
    return -1;
}

void eine_weile_abgleichen(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) abgleichen();
}

} // namespace

int speicher_messen(const std::string& art, int breite, int hoehe)
{
    // On a screen of the size asked for, the window is maximized as at
    // program start; elsewhere it gets that size by hand.
    QScreen* schirm = QGuiApplication::primaryScreen();
    const bool wie_programm = schirm && schirm->availableGeometry().size() == QSize(breite, hoehe);
    if (art == "leer") {
        QMainWindow fenster;
        if (wie_programm) {
            fenster.showMaximized();
        } else {
            fenster.setGeometry(QRect(0, 0, breite - 8, hoehe - 30));
            fenster.show();
        }
        warten_bis([&] { return fenster.windowHandle() && fenster.windowHandle()->isExposed(); }, 5000);
        eine_weile_abgleichen(1500);
        std::printf("%ld\n", spitzen_rss_kib());
        return 0;
    }
    TFenster fenster(breite, hoehe, wie_programm);
    eine_weile_abgleichen(500);
    Qt::Key taste = Qt::Key_Down;
    for (int i = 0; i < 40; ++i) {
        if (i == 20) taste = Qt::Key_Up;
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(fenster.form->ScrollBar1, &druck);
        QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(fenster.form->ScrollBar1, &loslassen);
        abgleichen();
    }
    eine_weile_abgleichen(1000);
    std::printf("%ld\n", spitzen_rss_kib());
    return 0;
}
