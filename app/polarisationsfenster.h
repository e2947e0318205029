// The window "Polarisation": the light the interface reflects and transmits,
// seen through a polariser in front of it and an analyser behind it, for the
// main window's angle and index. It follows both scrollbars while it is shown.
// The incident light is unpolarised or linear at an azimuth ψ; an analyser at
// φ stands in the reflected and in the transmitted beam, each with a button
// that turns it to where the beam looks darkest. Beside the numbers: the
// polarisation ellipses of the three beams and the phases of the reflected
// light against the angle of incidence.
#pragma once

#include "optics/polarisation.h"
#include "toolkit/skalierung.h"
#include "view/phasenkurven.h"

#include <QMetaObject>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class TAnsage;
class TFokusrahmen;
class TModell;
class TScrollBar;

// The three small pictures of the field's path: incident, reflected,
// transmitted, with the analysers' directions.
class TEllipsenbild : public QWidget {
    Q_OBJECT
public:
    explicit TEllipsenbild(QWidget* eltern);

    struct TStrahl {
        TStokes stokes;
        bool unpolarisiert; // the incident light unpolarised: its polarised part as a path, the rest dotted
        std::optional<double> analysator_grad;
    };
    void setzen(const TStrahl& einfall, const TStrahl& reflektiert, const TStrahl& gebrochen);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    TStrahl strahlen_[3];
};

// The phases against the angle, with a cursor at the main window's angle; a
// click or the angle keys set the angle scrollbar.
class TPhasenflaeche : public QWidget {
    Q_OBJECT
public:
    TPhasenflaeche(TModell& modell, QWidget* eltern);

    const TPhasenkurven& Kurven() const { return kurven_; }
    void folgen(int winkel_position, int brechzahl_position);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    TModell& modell_;
    TPhasenkurven kurven_;
    int winkel_position_ = -1;
    int brechzahl_position_ = -1;
};

class TPolarisationsfenster : public QWidget {
    Q_OBJECT
public:
    TPolarisationsfenster(QWidget* hauptfenster, TModell& modell, TSkalierung skalierung = {});

    QRadioButton* Unpolarisiert;
    QRadioButton* Linear;
    TScrollBar* Psi;
    QLabel* PsiWert;
    TScrollBar* PhiReflektiert;
    QLabel* PhiReflektiertWert;
    QPushButton* DunkelReflektiert;
    TScrollBar* PhiGebrochen;
    QLabel* PhiGebrochenWert;
    QPushButton* DunkelGebrochen;
    // The readouts: for each beam I⊥, I∥, degree of polarisation, intensity
    // behind the analyser, state; then the phases and the depth.
    QLabel* Werte[2][5];
    QLabel* Phasen;
    TEllipsenbild* Ellipsen;
    TPhasenflaeche* Phasenbild;
    QPushButton* Schliessen;
    TAnsage* Ansage;
    TFokusrahmen* Fokusrahmen;

    // The incident light as chosen.
    TEinfall einfall() const;
    // The light of the reflected (0) and the transmitted (1) beam now.
    TStokes strahl(int welcher) const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void folgen();
    void anzeigen();
    void dunkelste_stellung(int welcher);
    // What changed, said once it settled, while this window is in use.
    void ansagen(const QString& was);

    TModell& modell_;
    TSkalierung skalierung_;
    TPolarisation polarisation_{};
    QMetaObject::Connection verbindung_;
    bool platziert_ = false;
};

// Analyser and polariser controls: 0.0° to 180.0° in tenths, a key step of 1°
// and a page of 15°; a screen reader hears the degrees.
inline constexpr int Drehregler_Max = 1800;
inline constexpr int Drehregler_Teiler = 10;
