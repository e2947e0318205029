#include "app/zeichenflaeche.h"

#include <QPaintEvent>
#include <QPainter>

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
        for (const QRect& r : bereich.intersected(kopie)) {
            p.setClipRect(r);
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
