// A push button that shows a picture glyph, centred and cut to the button, or
// a caption in a symbol font.
#pragma once

#include "toolkit/button.h"

#include <QImage>

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent);

    // `versetzt`: the glyph moves a pixel right and down while the button is
    // down, as pictures on buttons do; a glyph that stands in for a caption
    // stays put, as captions do.
    void setGlyph(const QImage& bild, bool versetzt = true);
    const QImage& Glyph() const { return glyph_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage glyph_;
    bool versetzt_ = true;
};
