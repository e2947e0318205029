// A push button that shows a picture glyph, centred and cut to the button, or
// a caption in a symbol font.
#pragma once

#include "toolkit/button.h"

#include <QImage>

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent);

    void setGlyph(const QImage& bild);
    const QImage& Glyph() const { return glyph_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage glyph_;
};
