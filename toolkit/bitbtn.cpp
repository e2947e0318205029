#include "toolkit/bitbtn.h"

#include <QPainter>

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

void TBitBtn::setGlyph(const QImage& bild, bool versetzt)
{
    glyph_ = bild;
    versetzt_ = versetzt;
    update();
}

void TBitBtn::paintEvent(QPaintEvent* ereignis)
{
    TButton::paintEvent(ereignis);
    if (glyph_.isNull()) return;
    QPainter p(this);
    // Inside the button's 2-pixel edge; a glyph larger than that is cut.
    QRect innen = rect().adjusted(2, 2, -2, -2);
    p.setClipRect(innen);
    int versatz = isDown() && versetzt_ ? 1 : 0;
    int x = (width() - glyph_.width()) / 2 + versatz;
    int y = (height() - glyph_.height()) / 2 + versatz;
    p.drawImage(x, y, glyph_);
}
