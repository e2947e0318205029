// A panel: a child window in the button-face colour with a raised bevel of
// width 1, optionally a single border line outside it, and a caption centred
// in it. Readout panels have no border line; group panels have no caption.
#pragma once

#include <QString>
#include <QWidget>

enum TBorderStyle { bsNone, bsSingle };

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, TBorderStyle rahmen = bsNone);

    QString Caption() const { return caption_; }
    // Sets the caption; a readout's accessible name follows it.
    void setCaption(const QString& text);
    // What the panel shows, for a screen reader: a group panel is named by
    // it, a readout by it and its current caption ("Reflexionsgrad 0.0502").
    void setBedeutung(const QString& bedeutung);
    QString Bedeutung() const { return bedeutung_; }
    TBorderStyle BorderStyle() const { return rahmen_; }
    // Width of the border line: children are placed relative to the inside.
    int Rahmenbreite() const { return rahmen_ == bsSingle ? 1 : 0; }
    // Paints the panel now, before returning.
    void Repaint();

signals:
    void CaptionGeaendert(const QString& caption);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void zugangsname_setzen();

    TBorderStyle rahmen_;
    QString caption_;
    QString bedeutung_;
};
