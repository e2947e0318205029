// The window "Stoffe": real materials as the second medium, the light going
// from air into them or out of them into air, at a chosen colour. Choosing one
// sets the index scrollbar; two buttons set the angle scrollbar to the
// Brewster angle and the critical angle of the index set.
#pragma once

#include "toolkit/skalierung.h"

#include <QMetaObject>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TAnsage;
class TFokusrahmen;
class TModell;

class TStoffefenster : public QWidget {
    Q_OBJECT
public:
    TStoffefenster(QWidget* hauptfenster, TModell& modell, TSkalierung skalierung = {});

    QLabel* WellenlaengeLabel;
    QComboBox* Wellenlaenge;
    QLabel* StoffLabel;
    QListWidget* Liste;
    QLabel* Eingestellt;
    QPushButton* Brewster;
    QPushButton* Grenzwinkel;
    QLabel* Winkelmeldung;
    QPushButton* Schliessen;
    // Says what an action set, at the grid value set.
    TAnsage* Ansage;
    TFokusrahmen* Fokusrahmen;

    // The index a row stands for at the chosen colour, if known there.
    std::optional<double> brechzahl_der_zeile(int zeile) const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void zeilen_fuellen();
    void gewaehlt();
    void folgen();
    void brechzahl_gefolgt();
    void winkel_gefolgt();
    void meldung_setzen(QLabel* meldung, const QString& text);
    QString wellenlaenge_text() const;
    void brewster_einstellen();
    void grenzwinkel_einstellen();
    // Sets the angle control to `position`, and says so in `satz`, a whole
    // sentence that takes the index (%1), the exact angle `grad` it stands for
    // (%2) and the angle set (%3).
    void winkel_einstellen(const QString& satz, double grad, int position);
    double nanometer() const;

    TModell& modell_;
    TSkalierung skalierung_;
    QMetaObject::Connection verbindung_;
    int zeile_ = -1; // the chosen row, or none
    // The index position each message speaks of, or none.
    int stoff_brechzahl_ = -1;
    int winkel_brechzahl_ = -1;
    // The angle position the angle message speaks of, or none.
    int winkel_position_ = -1;
    bool platziert_ = false;
};
