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
    ablauf_starten(fenster);
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(punkt_projizieren(x, 2.5, -4));
        x += 1e-3;
    }
}
BENCHMARK(projizieren);

void resultierende(benchmark::State& state)
{
    TErsatzfenster fenster(1936, 1096);
    ablauf_starten(fenster);
    for (auto _ : state) {
        resultierende_zeichnen({-2, 2, 0}, {0.9, 0.9, 0}, {0, 0, -1.3}, {1, 1, 0}, {0, 0, -1});
    }
}
BENCHMARK(resultierende);

} // namespace
