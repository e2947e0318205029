// Cost of one user event as the user gets it: an angle step as a key on the
// focused angle scrollbar of the real main window, through the handler, the
// pass, the copy into the window, the readouts and the flush to the window
// system. On xcb every event also waits for the X server to have done its
// part. The program's entry (main.cpp) prints events per second and the ratio
// event/floor against the floor of szene_bench.cpp.

#include "app/zeichenflaeche.h"
#include "bench/fenster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <string>

namespace {

void Ereignis(benchmark::State& state)
{
    TFenster fenster(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TScrollBar* leiste = fenster.form->ScrollBar1;
    // Back and forth between 35 and 55 degrees, so that every step changes
    // the picture. Which key raises the position is not assumed: the key
    // changes whenever a step has reached an end of that band.
    Qt::Key taste = Qt::Key_Down;
    const int vorher = fenster.form->Zeichenflaeche->gezeichnete_bilder();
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
    }
    const QSize client = fenster.form->Zeichenflaeche->size();
    state.SetLabel(QGuiApplication::platformName().toStdString() + " client " + std::to_string(client.width()) + "x" +
                   std::to_string(client.height()));
    if (fenster.form->Zeichenflaeche->gezeichnete_bilder() - vorher < static_cast<int>(state.iterations()))
        state.SkipWithError("an event drew no picture");
}

} // namespace

void gleich_messen(benchmark::internal::Benchmark* b);

BENCHMARK(Ereignis)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(Ereignis)->Args({3840, 2160})->Apply(gleich_messen);
