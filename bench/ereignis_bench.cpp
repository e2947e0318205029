// Cost of one user event as the user gets it: an angle step as a key on the
// focused angle scrollbar of the real main window, through the handler, the
// pass, the copy into the window, the readouts and the flush to the window
// system. On xcb every event also waits for the X server to have done its
// part. The program's entry (main.cpp) prints events per second, the ratio
// event/floor against the floor of szene_bench.cpp, and the event against
// the fill and copy of only the part of the frame the step changed (the
// counter "geaendert", the share of the frame in the rectangles the bitmap
// drew again).

#include "app/kurvenfenster.h"
#include "app/zeichenflaeche.h"
#include "bench/fenster.h"
#include "toolkit/grafik.h"
#include "view/projektion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Share of the frame in the rectangles a pass drew again after `vorher`.
double geaenderter_anteil(const TZeichenprotokoll& vorher, const TZeichenprotokoll& nachher, QSize bild)
{
    const auto kaesten = geaenderte_kaesten(vorher, nachher);
    if (!kaesten) return 1.0;
    double flaeche = 0;
    for (const QRect& r : rechtecke_zusammenfassen(*kaesten)) {
        const QRect innen = r & QRect(QPoint(0, 0), bild);
        flaeche += double(innen.width()) * innen.height();
    }
    return flaeche / (double(bild.width()) * bild.height());
}

// Keeps every thread of Qt's global pool busy while it lives, as other work
// of the program could: tasks of 20 ms each, one more queued whenever one
// ends, so that whatever else is handed to the pool waits behind them.
class TBelegterPool {
public:
    TBelegterPool()
    {
        for (int i = 0; i < QThreadPool::globalInstance()->maxThreadCount() + 1; ++i) aufgabe_starten();
    }
    ~TBelegterPool()
    {
        ende_ = true;
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    void aufgabe_starten()
    {
        QThreadPool::globalInstance()->start([this] {
            const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
            while (!ende_ && std::chrono::steady_clock::now() < bis)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (!ende_) aufgabe_starten();
        });
    }

    std::atomic<bool> ende_{false};
};

// The same steps with the window "Kurven R(α), T(α)" open beside the main
// window: its cursor follows every step, its curves stay as they are. With
// `pool_belegt`, every thread of Qt's global pool is busy meanwhile.
void ereignis_messen(benchmark::State& state, bool mit_kurven, bool pool_belegt = false)
{
    TFenster fenster(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TScrollBar* leiste = fenster.form->ScrollBar1;
    if (mit_kurven) {
        fenster.form->Kurven1->trigger();
        TKurvenfenster* kurven = fenster.form->Kurvenfenster;
        warten_bis([kurven] { return kurven->windowHandle() && kurven->windowHandle()->isExposed(); }, 5000);
        // The angle keys go to the main window's scrollbar, as a user would
        // press them there with the curves in view.
        fenster.form->activateWindow();
        warten_bis([&fenster] { return fenster.form->isActiveWindow(); }, 2000);
        leiste->setFocus();
        abgleichen();
    }
    const int berechnet = mit_kurven ? fenster.form->Kurvenfenster->Flaeche->berechnungen() : 0;
    // Back and forth between 35 and 55 degrees, so that every step changes
    // the picture. Which key raises the position is not assumed: the key
    // changes whenever a step has reached an end of that band.
    Qt::Key taste = Qt::Key_Down;
    const int vorher = fenster.form->Zeichenflaeche->gezeichnete_bilder();
    const QSize bildgroesse(fenster.form->Grafik.Bildpuffer->Width(), fenster.form->Grafik.Bildpuffer->Height());
    TZeichenprotokoll letzter = fenster.form->Grafik.Bildpuffer->Canvas().Protokoll();
    double anteile = 0;
    std::unique_ptr<TBelegterPool> belegt;
    if (pool_belegt) belegt = std::make_unique<TBelegterPool>();
    for (auto _ : state) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : leiste;
        const int alt = leiste->Position();
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &druck);
        QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &loslassen);
        const int neu = leiste->Position();
        if ((neu >= 550 && neu > alt) || (neu <= 350 && neu < alt) || neu == alt)
            taste = taste == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
        // The readouts are painted with the next update of the window.
        abgleichen();
        state.PauseTiming();
        anteile += geaenderter_anteil(letzter, fenster.form->Grafik.Bildpuffer->Canvas().Protokoll(), bildgroesse);
        letzter = fenster.form->Grafik.Bildpuffer->Canvas().Protokoll();
        state.ResumeTiming();
    }
    belegt.reset();
    state.counters["geaendert"] = anteile / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const QSize client = fenster.form->Zeichenflaeche->size();
    state.SetLabel(QGuiApplication::platformName().toStdString() + " client " + std::to_string(client.width()) + "x" +
                   std::to_string(client.height()));
    if (fenster.form->Zeichenflaeche->gezeichnete_bilder() - vorher < static_cast<int>(state.iterations()))
        state.SkipWithError("an event drew no picture");
    if (mit_kurven && (!fenster.form->Kurvenfenster->isVisible() ||
                       fenster.form->Kurvenfenster->Flaeche->berechnungen() != berechnet))
        state.SkipWithError("the curves window was closed or computed its curves again");
}

void Ereignis(benchmark::State& state)
{
    ereignis_messen(state, false);
}

void EreignisKurven(benchmark::State& state)
{
    ereignis_messen(state, true);
}

void EreignisPoolBelegt(benchmark::State& state)
{
    ereignis_messen(state, false, true);
}

} // namespace

void gleich_messen(benchmark::internal::Benchmark* b);

BENCHMARK(Ereignis)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(Ereignis)->Args({3840, 2160})->Apply(gleich_messen);
BENCHMARK(EreignisKurven)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(EreignisKurven)->Args({3840, 2160})->Apply(gleich_messen);
BENCHMARK(EreignisPoolBelegt)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(EreignisPoolBelegt)->Args({3840, 2160})->Apply(gleich_messen);
