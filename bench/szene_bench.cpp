// Cost of one redraw (a full pass of szene_zeichnen with its copy into the
// window) against the floor any redraw pays: clearing the bitmap and copying
// it once. The program's entry (main.cpp) prints the ratio pass/floor.

#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"
#include "view/szene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A maximized window of that outer size, started as the program starts.
std::unique_ptr<TErsatzfenster> fenster_vorbereiten(int breite, int hoehe)
{
    auto fenster = std::make_unique<TErsatzfenster>(breite, hoehe);
    ablauf_starten(*fenster);
    neu_berechnen(nullptr);
    return fenster;
}

void Durchgang(benchmark::State& state)
{
    auto fenster = fenster_vorbereiten(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        szene_zeichnen(*fenster);
        benchmark::DoNotOptimize(fenster->Client().constBits());
    }
}

void Boden(benchmark::State& state)
{
    auto fenster = fenster_vorbereiten(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        PatBlt(Bildpuffer->Canvas().Handle(), 0, 0, Bildpuffer->Width(), Bildpuffer->Height(), WHITENESS);
        BitBlt(fenster->Canvas().Handle(), 1, 1, fenster->Width(), fenster->Height(), Bildpuffer->Canvas().Handle(), 1,
               1, SRCCOPY);
        benchmark::DoNotOptimize(fenster->Client().constBits());
    }
}

} // namespace

// Each size's pass next to its floor, so that both meet the same machine load.
// The warm-up starts Qt's fill threads and settles the caches; the ratio is
// taken from the medians of the repetitions, since single runs of a 4K floor
// drift by a quarter with the memory traffic of other processes.
void gleich_messen(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3)->Repetitions(7)->DisplayAggregatesOnly(true);
}

BENCHMARK(Durchgang)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(Boden)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(Durchgang)->Args({3840, 2160})->Apply(gleich_messen);
BENCHMARK(Boden)->Args({3840, 2160})->Apply(gleich_messen);
