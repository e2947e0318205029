#include "app/zeichenflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

TZeichenflaeche::TZeichenflaeche(QWidget* parent, std::function<void()> malen)
    : QWidget(parent), malen_(std::move(malen)), canvas_(&bild_, [this] { bild_gezeichnet(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZeichenflaeche::bild_gezeichnet()
{
    ++gezeichnet_;
    if (im_malen_)
        return; // the running paint event shows it
    nur_zeigen_ = true;
    repaint();
    nur_zeigen_ = false;
}

void TZeichenflaeche::paintEvent(QPaintEvent* ereignis)
{
    if (!nur_zeigen_) {
        // Cleared also when drawing fails, so later pictures still show.
        struct Malen {
            bool& flagge;
            explicit Malen(bool& f) : flagge(f) { flagge = true; }
            ~Malen() { flagge = false; }
        } malen(im_malen_);
        malen_();
    }
    QPainter p(this);
    p.setClipRegion(ereignis->region());
    p.drawImage(0, 0, bild_);
    if (zuletzt_gezeigt_ != gezeichnet_) {
        zuletzt_gezeigt_ = gezeichnet_;
        ++gezeigt_;
    }
}

void TZeichenflaeche::resizeEvent(QResizeEvent* ereignis)
{
    // What the window showed stays where it was; new area gets the window colour.
    QImage neu(ereignis->size(), QImage::Format_RGB32);
    neu.fill(palette().color(QPalette::Base));
    if (!bild_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
    canvas_.ziel_setzen(&bild_);
}
