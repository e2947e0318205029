// The client area of the main window: the picture area under the panels.
//
// The renderer draws into this widget's canvas outside of any paint event;
// the canvas tells the widget after every drawing call, and the widget then
// repaints itself at once, so the picture is on the screen before the drawing
// handler returns. A paint request of the window system instead asks the
// owner to draw (FormPaint) and shows the result in the same paint event.
#pragma once

#include "toolkit/grafik.h"

#include <QImage>
#include <QWidget>

#include <functional>

class TZeichenflaeche : public QWidget {
    Q_OBJECT
public:
    TZeichenflaeche(QWidget* parent, std::function<void()> malen);

    TCanvas& Canvas() { return canvas_; }
    const QImage& Bild() const { return bild_; }

    // Pictures drawn into the canvas, and how many of them were put on the
    // screen by a paint event.
    int gezeichnete_bilder() const { return gezeichnet_; }
    int gezeigte_bilder() const { return gezeigt_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void bild_gezeichnet();

    std::function<void()> malen_;
    QImage bild_;
    TCanvas canvas_;
    bool im_malen_ = false;
    bool nur_zeigen_ = false;
    int gezeichnet_ = 0;
    int gezeigt_ = 0;
    int zuletzt_gezeigt_ = 0;
};
