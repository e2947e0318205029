#include "app/zeichenflaeche.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Whether the window keeps its pixels in the byte order RGBA (Qt from 6.5 in
// the browser), where the picture's are in 32-bit words (RGB32): Qt would
// then blend every pixel of the copy on its slow general path, which at
// 1920 x 1080 took five times as long as drawing the picture itself.
bool fenster_ordnet_um(QPainter& p, const QImage& bild)
{
    const QPaintDevice* ziel = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (ziel == nullptr || ziel->devType() != QInternal::Image || bild.format() != QImage::Format_RGB32) return false;
    const QImage::Format format = static_cast<const QImage*>(ziel)->format();
    return format == QImage::Format_RGBA8888 || format == QImage::Format_RGBA8888_Premultiplied;
}

// The part `teil` of `bild` in the window's order without alpha (RGBX8888):
// the same opaque pixels, which Qt then copies as they are.
QImage im_fensterformat(const QImage& bild, const QRect& teil)
{
    const QImage ausschnitt(bild.constScanLine(teil.top()) + teil.left() * 4, teil.width(), teil.height(),
                            bild.bytesPerLine(), bild.format());
    return ausschnitt.convertToFormat(QImage::Format_RGBX8888);
}

} // namespace

TZeichenflaeche::TZeichenflaeche(QWidget* parent, std::function<void()> malen)
    : QWidget(parent), malen_(std::move(malen)), canvas_(static_cast<TAnzeige*>(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TZeichenflaeche::kopie_im_fenster() const
{
    if (quelle_.expired()) return QRect();
    return QRect(ziel_ort_, quelle_rechteck_.size()) & rect();
}

QImage TZeichenflaeche::Bild() const
{
    QImage bild(size(), QImage::Format_RGB32);
    bild.fill(palette().color(QPalette::Base));
    if (const auto quelle = quelle_.lock()) {
        QPainter p(&bild);
        p.drawImage(ziel_ort_, bild_lesen(quelle.get()), quelle_rechteck_);
    }
    return bild;
}

void TZeichenflaeche::kopie_zeigen(std::weak_ptr<TGeraetekontext> quelle, const QRect& quelle_rechteck, QPoint ziel_ort,
                                   const QRegion& geaendert)
{
    quelle_ = std::move(quelle);
    quelle_rechteck_ = quelle_rechteck;
    ziel_ort_ = ziel_ort;
    ++gezeichnet_;
    if (!isVisible()) {
        // Showing paints all of it.
        offen_ = QRegion();
        return;
    }
    // What the panels cover is painted when they uncover it.
    offen_ = (offen_ + geaendert) & visibleRegion();
    if (im_malen_) return; // the running paint event shows it
    if (offen_.isEmpty()) {
        bild_gezeigt();
        return;
    }
    nur_zeigen_ = true;
    repaint(offen_);
    nur_zeigen_ = false;
}

void TZeichenflaeche::bild_gezeigt()
{
    if (zuletzt_gezeigt_ != gezeichnet_) {
        zuletzt_gezeigt_ = gezeichnet_;
        ++gezeigt_;
    }
}

void TZeichenflaeche::paintEvent(QPaintEvent* ereignis)
{
    const QRegion bereich = ereignis->region();
    const bool nachgereicht = nachreichen_ && bereich.subtracted(offen_).isEmpty();
    nachreichen_ = false;
    if (!nur_zeigen_ && !nachgereicht) {
        // Cleared also when drawing fails, so later pictures still show.
        struct Malen {
            bool& flagge;
            explicit Malen(bool& f) : flagge(f) { flagge = true; }
            ~Malen() { flagge = false; }
        } malen(im_malen_);
        malen_();
    }
    const QRect kopie = kopie_im_fenster();
    QPainter p(this);
    // One plain copy per rectangle, each under a clip of just that
    // rectangle: under the paint's own clip, a region of several, Qt takes
    // its slower clipped path, which also hands the copy to the threads of
    // its global pool and waits for them, however busy they are.
    const QColor fensterfarbe = palette().color(QPalette::Base);
    for (const QRect& r : bereich.subtracted(kopie)) {
        p.setClipRect(r);
        p.fillRect(r, fensterfarbe);
    }
    if (const auto quelle = quelle_.lock()) {
        const QImage& bild = bild_lesen(quelle.get());
        const QPoint nach_quelle = quelle_rechteck_.topLeft() - ziel_ort_;
        const bool umordnen = fenster_ordnet_um(p, bild);
        for (const QRect& r : bereich.intersected(kopie)) {
            p.setClipRect(r);
            const QRect teil = r.translated(nach_quelle) & bild.rect();
            if (umordnen && !teil.isEmpty())
                p.drawImage(teil.topLeft() - nach_quelle, im_fensterformat(bild, teil));
            else
                p.drawImage(r.topLeft(), bild, r.translated(nach_quelle));
        }
    }
    offen_ = (offen_ - bereich) & visibleRegion();
    if (offen_.isEmpty())
        bild_gezeigt();
    else {
        // A paint of the window system's smaller than what its picture
        // changed: the rest follows, without drawing the picture again.
        nachreichen_ = true;
        update(offen_);
    }
}
