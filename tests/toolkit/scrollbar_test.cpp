// The scrollbar paints in bands of rows so that Qt does not hand its fills to
// the global thread pool; the bands together must be the whole paint.
#include "toolkit/scrollbar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QSemaphore>
#include <QStyle>
#include <QStyleFactory>
#include <QThreadPool>

#include <memory>
#include <type_traits>

namespace {

// The same scrollbar painted in one piece, as Qt paints it.
class TLeisteAmStueck : public TScrollBar {
public:
    using TScrollBar::TScrollBar;

protected:
    void paintEvent(QPaintEvent* ereignis) override { ganz_malen(ereignis); }
};

struct TLage {
    Qt::Orientation richtung;
    int breite, hoehe;
    int wert;
    bool fokus;
};

// A window holding one scrollbar of the given kind and state.
template <typename TLeiste>
struct TFenster {
    QWidget fenster;
    TLeiste* leiste;
    std::unique_ptr<QStyle> stil{QStyleFactory::create(QStringLiteral("Fusion"))};

    explicit TFenster(const TLage& lage) : leiste(new TLeiste(lage.richtung, &fenster))
    {
        leiste->setStyle(stil.get());
        leiste->setGeometry(3, 4, lage.breite, lage.hoehe);
        leiste->setRange(0, 900);
        leiste->setPageStep(10);
        leiste->setValue(lage.wert);
        fenster.resize(lage.breite + 10, lage.hoehe + 10);
        fenster.show();
        if (lage.fokus) {
            fenster.activateWindow();
            leiste->setFocus();
            QElapsedTimer uhr;
            uhr.start();
            while (!leiste->hasFocus() && uhr.elapsed() < 2000) QApplication::processEvents();
        }
    }
    QImage bild() const { return leiste->grab().toImage(); }
};

TEST(ScrollBar, PaintedInBandsEqualsPaintedWhole)
{
    const TLage lagen[] = {
        {Qt::Vertical, 33, 145, 0, false},
        {Qt::Vertical, 33, 145, 450, true},
        {Qt::Vertical, 33, 145, 900, false},
        {Qt::Vertical, 33, 145, 333, true},
        {Qt::Vertical, 17, 1000, 612, false},
        {Qt::Vertical, 40, 511, 77, true},
        {Qt::Horizontal, 113, 21, 450, true},
        {Qt::Horizontal, 300, 70, 899, false},
        {Qt::Vertical, 33, TScrollBar::Bandhoehe + 1, 1, true},
    };
    for (const TLage& lage : lagen) {
        // One window at a time, so that each has the focus when it should.
        const auto bild = [&lage](auto* art) {
            TFenster<std::remove_pointer_t<decltype(art)>> f(lage);
            EXPECT_EQ(f.leiste->hasFocus(), lage.fokus);
            return f.bild();
        };
        const QImage a = bild(static_cast<TScrollBar*>(nullptr));
        const QImage b = bild(static_cast<TLeisteAmStueck*>(nullptr));
        ASSERT_FALSE(a.isNull());
        EXPECT_TRUE(a == b) << lage.breite << "x" << lage.hoehe << " value " << lage.wert << " focus " << lage.fokus;
    }
}

// Every thread of Qt's global pool waits until released, at most `frist` ms.
class TGesperrterPool {
public:
    explicit TGesperrterPool(int frist)
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int i = 0; i < pool->maxThreadCount(); ++i) pool->start([this, frist] { frei_.tryAcquire(1, frist); });
    }
    ~TGesperrterPool()
    {
        frei_.release(QThreadPool::globalInstance()->maxThreadCount());
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    QSemaphore frei_;
};

template <typename TLeiste>
qint64 malzeit_bei_gesperrtem_pool(const TLage& lage)
{
    TFenster<TLeiste> f(lage);
    f.bild();
    TGesperrterPool gesperrt(400);
    QElapsedTimer uhr;
    uhr.start();
    f.bild();
    return uhr.elapsed();
}

TEST(ScrollBar, PaintsWithoutWaitingForABusyGlobalPool)
{
    const TLage tall{Qt::Vertical, 33, 600, 450, true};
    for (const TLage& lage : {tall, TLage{Qt::Vertical, 33, 145, 0, false}, TLage{Qt::Vertical, 40, 900, 900, true}})
        EXPECT_LT(malzeit_bei_gesperrtem_pool<TScrollBar>(lage), 200) << lage.hoehe << " rows";
    // Where Qt hands large fills to its global pool (Qt 6.4), painting in one
    // piece waits for the blocked pool, which shows that the fixture provokes
    // the wait the bands avoid. A Qt that fills on a pool of its own (6.8)
    // does not wait here; the bands must still not wait.
    const qint64 am_stueck = malzeit_bei_gesperrtem_pool<TLeisteAmStueck>(tall);
    if (am_stueck < 300)
        GTEST_SKIP() << "this Qt paints in one piece without waiting for its global pool (" << am_stueck
                     << " ms), so the bands have no wait to avoid here; their paint took under 200 ms";
}

} // namespace
