// The window "Kurven R(α), T(α)": R⊥, R∥, R and T against the angle of
// incidence for the main window's index, with a cursor at its angle. It
// follows both scrollbars while it is shown; a click, a drag or the keys in
// the plot move the angle scrollbar, so the main window follows through its
// own handler.
#pragma once

#include "toolkit/skalierung.h"
#include "view/kurvenbild.h"

#include <QImage>
#include <QMetaObject>
#include <QRegion>
#include <QWidget>

class QLabel;
class QPushButton;
class TAnsage;
class TFokusrahmen;
class TModell;

// The plot itself.
class TKurvenflaeche : public QWidget {
    Q_OBJECT
public:
    TKurvenflaeche(TModell& modell, QWidget* eltern);

    const TKurven& Kurven() const { return kurven_; }
    // How often the curves were computed: once per index shown.
    int berechnungen() const { return berechnungen_; }

    // The model's positions taken over; the curves computed again only for
    // another index.
    void folgen(int winkel_position, int brechzahl_position);
    // What the cursor shows: the angle and the four values there.
    QString cursortext() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void winkel_unter(double x);
    // Where the cursor stands at the current angle.
    QRegion cursor_region() const;
    void beschreibung_setzen();

    TModell& modell_;
    TKurven kurven_;
    // The plot without the cursor, drawn again only for a new index or size.
    QImage hintergrund_;
    int hintergrund_brechzahl_ = -1;
    int winkel_position_ = -1;
    int brechzahl_position_ = -1;
    int berechnungen_ = 0;
};

class TKurvenfenster : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `hauptfenster`, following the model.
    TKurvenfenster(QWidget* hauptfenster, TModell& modell, TSkalierung skalierung = {});

    TKurvenflaeche* Flaeche;
    QLabel* Hinweis;
    QPushButton* Schliessen;
    // Says the cursor's values once a step of it settled.
    TAnsage* Ansage;
    TFokusrahmen* Fokusrahmen;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void folgen();

    TModell& modell_;
    TSkalierung skalierung_;
    QMetaObject::Connection verbindung_;
    bool platziert_ = false;
};
