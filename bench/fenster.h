// The real main window for the benchmarks, built as the program builds it.
#pragma once

#include "app/fenstermasse.h"
#include "app/hauptform.h"
#include "optics/zustand.h"
#include "toolkit/hilfe.h"
#include "toolkit/scrollbar.h"
#include "view/ersatzfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>
#include <string>

class StummeHilfe : public THilfeanzeige {
public:
    bool inhalt_zeigen(const std::string&) override { return false; }
    bool makro_ausfuehren(const std::string&, const std::string&) override { return false; }
    bool beenden(const std::string&) override { return false; }
};

inline bool auf_xcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Lets the window system and Qt catch up: on xcb a round trip to the server,
// so that what was sent has also been drawn there.
inline void abgleichen()
{
    if (auf_xcb())
        QGuiApplication::sync();
    else
        QCoreApplication::processEvents();
}

template <typename Bedingung>
bool warten_bis(Bedingung bedingung, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) return false;
        abgleichen();
    }
    return true;
}

// The main window built as at program start. With `wie_programm` it takes
// the screen's sizes and is shown maximized, as the program does; otherwise
// it is built as a maximized window of outer size breite × hoehe and then
// given that much room: the picture area is smaller by the frame, the
// caption and the menu bar, as on a real screen.
struct TFenster {
    static constexpr TErsatzfenster::TRahmen Rahmen = TErsatzfenster::Rahmen;

    StummeHilfe anzeige;
    THilfe hilfe{anzeige};
    std::unique_ptr<THauptform> form;

    TFenster(int breite, int hoehe, bool wie_programm = false)
    {
        if (wie_programm)
            form = std::make_unique<THauptform>(hilfe);
        else
            form = std::make_unique<THauptform>(hilfe, [breite, hoehe](int menue) {
                return TFenstermasse{breite, hoehe, Rahmen.client_breite(breite), Rahmen.client_hoehe(hoehe, menue),
                                     96};
            });
        form->show();
        warten_bis([this] { return form->windowHandle() && form->windowHandle()->isExposed(); }, 5000);
        // Past the window's own placement after showing.
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 400) abgleichen();
        if (!wie_programm) {
            form->setWindowState(Qt::WindowNoState);
            // Qt's geometry of a window is its client area and menu bar.
            const QSize innen(Rahmen.client_breite(breite), Rahmen.client_hoehe(hoehe, 0));
            form->setGeometry(QRect(QPoint(0, 0), innen));
            warten_bis([this, innen] { return form->width() == innen.width(); }, 5000);
        }
        uhr.restart();
        while (uhr.elapsed() < 200) abgleichen();
        form->activateWindow();
        form->ScrollBar1->setFocus();
        abgleichen();
    }
};
