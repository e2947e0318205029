#include "toolkit/panel.h"

#include "toolkit/zugang.h"

#include <QPaintEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent, TBorderStyle rahmen) : QWidget(parent), rahmen_(rahmen)
{
    // The panel paints every pixel itself, so the picture beneath is never
    // asked to paint when only the panel changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    zugang_einrichten();
    zugang_erneuern(this);
}

void TPanel::setCaption(const QString& text)
{
    if (text == caption_) return;
    caption_ = text;
    zugangsname_setzen();
    update();
    emit CaptionGeaendert(caption_);
}

void TPanel::setBedeutung(const QString& bedeutung)
{
    bedeutung_ = bedeutung;
    zugangsname_setzen();
}

void TPanel::zugangsname_setzen()
{
    if (bedeutung_.isEmpty()) return;
    // The name changes with the caption, so a screen reader hears the new value.
    setAccessibleName(caption_.isEmpty() ? bedeutung_ : bedeutung_ + QLatin1Char(' ') + caption_);
}

void TPanel::Repaint()
{
    repaint();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    if (rahmen_ == bsSingle) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    p.fillRect(r, palette().color(QPalette::Button));
    // Raised bevel: light on the top and left edge, shadow on the bottom and right.
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}
