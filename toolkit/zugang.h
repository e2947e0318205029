// What a screen reader learns of a control: its name, a description and the
// kind of thing it is. Names and descriptions are German, like every text the
// user sees; a name made only of symbols ("+", an arrow) tells a listener
// nothing, so every control is named by what it does.
#pragma once

#include <QAccessible>
#include <QFocusFrame>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAction;
class TScrollBar;

// Name and, when given, description of `w` as assistive technology reads them.
void zugang_benennen(QWidget* w, const QString& name, const QString& beschreibung = {});

// What the picture `bild` now shows, as its description. A screen reader
// reads it when it asks (flat review, the focus moving there) but is not told
// of each change: with Qt 6.8 Orca speaks every changed description of the
// focus or of what holds it, so each step of a key repeat would read the
// whole picture; what changed is said once it settled (TAnsage).
void zugang_bild_beschreiben(QWidget* bild, const QString& beschreibung);
QString zugang_bildbeschreibung(const QWidget* bild);

// The name a screen reader gives a menu entry, where its caption alone says
// too little ("an") or carries blanks that only lay out the menu. The caption
// stays as it is.
void zugang_benennen(QAction* eintrag, const QString& name);

// The kind of thing `w` is for assistive technology (a picture, a readout),
// where its class alone does not tell.
void zugang_rolle(QWidget* w, QAccessible::Role rolle);

// Forgets the interface made for `w` so far, so that the next one is made for
// the complete widget with its own role.
void zugang_erneuern(QWidget* w);

// A scrollbar's value as a screen reader should speak it: what the position
// stands for, with as many decimals as its step has ("45.1", "1.50").
QString zugang_werttext(const TScrollBar& balken);

// Installs, once, the interfaces that give panels and widgets with a role of
// their own that role, scrollbars their value and menu entries their names.
// Safe to call often.
void zugang_einrichten();

// Says a text to a screen reader without moving the focus. Qt's bridge hands
// a changed name or description over with the object in place of the new
// text, which Orca cannot speak; a notification that is shown, it speaks. So
// this is a widget of no size and the role of a notification, named by the
// text and reported shown each time.
class TAnsage : public QWidget {
    Q_OBJECT
public:
    explicit TAnsage(QWidget* fenster);

    // Says `text` now.
    void ansagen(const QString& text);
    // Says what `text` gives once Ruhe_ms passed without another call, so a
    // fast key repeat is told only where it ended; nothing when it gives an
    // empty text.
    void nach_ruhe(std::function<QString()> text);
    // What a call of nach_ruhe still waits to say is said now.
    void jetzt();

    QString Text() const { return text_; }
    static constexpr int Ruhe_ms = 300;

signals:
    void angesagt(const QString& text);

private:
    QString text_;
    QTimer warten_;
    std::function<QString()> spaeter_;
};

// A frame of Breite black pixels around whichever widget of `fenster` has the
// keyboard focus, drawn outside the widget's edge, so no style and no child
// widget hides it. Black stands far above 3:1 against the window colour.
class TFokusrahmen : public QFocusFrame {
    Q_OBJECT
public:
    explicit TFokusrahmen(QWidget* fenster);

    static constexpr int Breite = 2;
    // The widget framed now, or none.
    QWidget* Ziel() const { return ziel_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void folgen(QWidget* neu);
    void anpassen();

    QPointer<QWidget> ziel_;
};
