#include "app/kurvenfenster.h"

#include "app/fensterplatz.h"
#include "app/modell.h"
#include "optics/anzeige.h"
#include "toolkit/zugang.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A window of its own that the window manager keeps above the maximized main
// window (a dialog's stacking), yet modeless, resizable and maximizable.
constexpr Qt::WindowFlags Fensterart = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TKurvenflaeche::TKurvenflaeche(TModell& modell, QWidget* eltern) : QWidget(eltern), modell_(modell)
{
    setObjectName(QStringLiteral("Kurvenflaeche"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
    setCursor(Qt::CrossCursor);
    zugang_rolle(this, QAccessible::Graphic);
    zugang_benennen(this, tr("Kurven R(α), T(α)"));
}

void TKurvenflaeche::folgen(int winkel_position, int brechzahl_position)
{
    if (brechzahl_position != brechzahl_position_) {
        brechzahl_position_ = brechzahl_position;
        // 901 optics runs: only for a new index, never for a new angle.
        kurven_ = kurven_berechnen(regler_wert(Brechzahlregler, brechzahl_position));
        ++berechnungen_;
        winkel_position_ = winkel_position;
        beschreibung_setzen();
        update();
        return;
    }
    if (winkel_position == winkel_position_) return;
    // Only the cursor moves: its old and its new place are painted again over
    // the kept plot, and only they go to the window system.
    QRegion alt_und_neu = cursor_region();
    winkel_position_ = winkel_position;
    alt_und_neu += cursor_region();
    beschreibung_setzen();
    update(alt_und_neu);
}

QRegion TKurvenflaeche::cursor_region() const
{
    if (kurven_.werte.empty() || winkel_position_ < 0) return {};
    QRegion region;
    for (const QRectF& teil :
         kurven_cursor_bereich(QRectF(rect()), kurven_, regler_wert(Winkelregler, winkel_position_), this))
        region += teil.toAlignedRect();
    return region;
}

QString TKurvenflaeche::cursortext() const
{
    if (kurven_.werte.empty() || winkel_position_ < 0) return {};
    const TKurvenwert& w = kurven_.werte.at(static_cast<std::size_t>(winkel_position_));
    return tr("Einfallswinkel %1: R⊥ %2, R∥ %3, R %4, T %5")
        .arg(QString::fromStdString(grad_beschriftung(winkel_text(regler_wert(Winkelregler, winkel_position_)))),
             QString::fromStdString(anteil_text(w.R_senkrecht)), QString::fromStdString(anteil_text(w.R_parallel)),
             QString::fromStdString(anteil_text(w.Reflexionsgrad)),
             QString::fromStdString(anteil_text(w.Durchlaessigkeit)));
}

void TKurvenflaeche::beschreibung_setzen()
{
    // What the cursor shows, for a screen reader.
    QString text =
        tr("Rel. Brechzahl %1, %2").arg(QString::fromStdString(brechzahl_text(kurven_.brechzahl)), cursortext());
    if (kurven_.brewster_grad) text += QStringLiteral("; ") + brewster_beschriftung(*kurven_.brewster_grad);
    if (kurven_.grenz_grad) text += QStringLiteral("; ") + grenzwinkel_beschriftung(*kurven_.grenz_grad);
    zugang_bild_beschreiben(this, text);
}

void TKurvenflaeche::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (kurven_.werte.empty()) {
        maler.fillRect(rect(), Qt::white);
        return;
    }
    const qreal dichte = devicePixelRatioF();
    const QSize pixel = (QSizeF(size()) * dichte).toSize();
    if (hintergrund_.size() != pixel || hintergrund_brechzahl_ != brechzahl_position_) {
        // A whole plot costs milliseconds; a step of the angle only moves the
        // cursor over the kept one.
        hintergrund_ = QImage(pixel, QImage::Format_RGB32);
        hintergrund_.setDevicePixelRatio(dichte);
        QPainter hinten(&hintergrund_);
        kurven_zeichnen(hinten, QRectF(rect()), kurven_);
        hintergrund_brechzahl_ = brechzahl_position_;
    }
    maler.drawImage(0, 0, hintergrund_);
    kurven_cursor_zeichnen(maler, QRectF(rect()), kurven_, regler_wert(Winkelregler, winkel_position_));
}

void TKurvenflaeche::winkel_unter(double x)
{
    const double grad = winkel_bei(QRectF(rect()), x);
    // Through the model, which every window follows.
    modell_.winkel_setzen(static_cast<int>(std::lround(grad * Winkelregler.Teiler)));
}

void TKurvenflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(ereignis);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    winkel_unter(ereignis->position().x());
}

void TKurvenflaeche::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (ereignis->buttons() & Qt::LeftButton) winkel_unter(ereignis->position().x());
}

void TKurvenflaeche::keyPressEvent(QKeyEvent* ereignis)
{
    if (!modell_.winkeltaste(*ereignis)) QWidget::keyPressEvent(ereignis);
}

TKurvenfenster::TKurvenfenster(QWidget* hauptfenster, TModell& modell, TSkalierung skalierung)
    : QWidget(hauptfenster, Fensterart), modell_(modell), skalierung_(skalierung)
{
    setObjectName(QStringLiteral("Kurvenfenster"));
    setWindowTitle(tr("Kurven R(α), T(α)"));
    // A window of its own to a screen reader; as a dialog its title and
    // labels would be spoken again before every announcement.
    zugang_rolle(this, QAccessible::Window);
    zugang_benennen(this, windowTitle());

    Flaeche = new TKurvenflaeche(modell, this);
    Hinweis = new QLabel(tr("Klicken oder Ziehen im Bild stellt den Einfallswinkel ein; die Pfeiltasten, "
                            "Bild auf/ab, Pos 1 und Ende wirken wie am Rollbalken."),
                         this);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    Hinweis->setWordWrap(true);
    Schliessen = new QPushButton(tr("Schließen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    zugang_benennen(Schliessen, tr("Kurvenfenster schließen"));
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* unten = new QHBoxLayout;
    unten->addWidget(Hinweis, 1);
    unten->addWidget(Schliessen, 0, Qt::AlignBottom);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Flaeche, 1);
    spalte->addLayout(unten);
    setTabOrder(Flaeche, Schliessen);
    Ansage = new TAnsage(this);
    Fokusrahmen = new TFokusrahmen(this);

    resize(skalierung_(600), skalierung_(440));
}

void TKurvenfenster::folgen()
{
    Flaeche->folgen(modell_.winkel_position(), modell_.brechzahl_position());
    // Only while this window is in use; the main window says its own.
    if (isActiveWindow()) Ansage->nach_ruhe([this] { return isActiveWindow() ? Flaeche->cursortext() : QString(); });
}

void TKurvenfenster::showEvent(QShowEvent* ereignis)
{
    if (!platziert_ || deckt_bedienfeld(*this)) {
        // Right of the main window, or over it clear of its visible panels;
        // placed again where it would cover one shown since.
        platziert_ = true;
        neben_platzieren(*this, TSeite::rechts, skalierung_(16));
    }
    // Connected only while shown: a hidden window costs the main window's
    // handlers nothing.
    if (!verbindung_) verbindung_ = connect(&modell_, &TModell::geaendert, this, &TKurvenfenster::folgen);
    Flaeche->folgen(modell_.winkel_position(), modell_.brechzahl_position());
    // Opened again, the window starts where the keys act, not on the last
    // button used.
    Flaeche->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(ereignis);
}

void TKurvenfenster::hideEvent(QHideEvent* ereignis)
{
    disconnect(verbindung_);
    verbindung_ = {};
    QWidget::hideEvent(ereignis);
}
