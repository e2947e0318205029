// Every point of every redraw passes through punkt_projizieren.
#include "view/ablauf.h"
#include "view/ersatzfenster.h"
#include "view/primitive.h"
#include "view/projektion.h"

#include <benchmark/benchmark.h>

namespace {

void projizieren(benchmark::State& state)
{
    TErsatzfenster fenster(1936, 1096);
    TAblauf ablauf;
    ablauf_starten(fenster, ablauf);
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(punkt_projizieren(ablauf.ansicht, ablauf.grafik, x, 2.5, -4));
        x += 1e-3;
    }
}
BENCHMARK(projizieren);

void resultierende(benchmark::State& state)
{
    TErsatzfenster fenster(1936, 1096);
    TAblauf ablauf;
    ablauf_starten(fenster, ablauf);
    const TZeichnung zeichnung{ablauf.grafik.Bildpuffer->Canvas(), ablauf.grafik, ablauf.ansicht};
    for (auto _ : state) {
        resultierende_zeichnen(zeichnung, {-2, 2, 0}, {0.9, 0.9, 0}, {0, 0, -1.3}, {1, 1, 0}, {0, 0, -1});
    }
}
BENCHMARK(resultierende);

} // namespace
