// The client area of the main window: the picture area under the panels.
//
// The renderer draws into this widget's canvas outside of any paint event:
// its block copy of the bitmap tells the widget which part of the picture
// changed, and the widget repaints that part at once from the bitmap itself,
// so the picture is on the screen before the drawing handler returns. A paint
// request of the window system instead asks the owner to draw (FormPaint) and
// shows the result in the same paint event. The widget keeps no image of its
// own: the bitmap is painted straight into the window's backing store.
#pragma once

#include "toolkit/grafik.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>

class TZeichenflaeche : public QWidget, private TAnzeige {
    Q_OBJECT
public:
    TZeichenflaeche(QWidget* parent, std::function<void()> malen);

    TCanvas& Canvas() { return canvas_; }

    // What the widget shows: the part of the bitmap last copied into it, and
    // the window colour around that.
    QImage Bild() const;

    // Pictures drawn into the canvas, and how many of them were put on the
    // screen in full, by a paint event or because nothing in them changed.
    int gezeichnete_bilder() const { return gezeichnet_; }
    int gezeigte_bilder() const { return gezeigt_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QSize Groesse() const override { return size(); }
    void kopie_zeigen(std::weak_ptr<TGeraetekontext> quelle, const QRect& quelle_rechteck, QPoint ziel_ort,
                      const QRegion& geaendert) override;
    void bild_gezeigt();
    // Where the copied part of the bitmap lies in the widget; empty when
    // there is none.
    QRect kopie_im_fenster() const;

    std::function<void()> malen_;
    TCanvas canvas_;
    // The bitmap's device, whose pixels are read through bild_lesen.
    std::weak_ptr<TGeraetekontext> quelle_;
    QRect quelle_rechteck_;
    QPoint ziel_ort_;
    // What differs between the last copy and what the window shows.
    QRegion offen_;
    bool im_malen_ = false;
    bool nur_zeigen_ = false;
    // An update asked for what a paint of the window system left open.
    bool nachreichen_ = false;
    int gezeichnet_ = 0;
    int gezeigt_ = 0;
    int zuletzt_gezeigt_ = 0;
};
