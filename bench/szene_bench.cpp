// Cost of one redraw against the floor any full-frame redraw would pay.
//
// Durchgang: the pass of an angle step (szene_zeichnen with its copy into
// the window), the angle going back and forth by one step, so that every
// pass changes the picture as a user's step does. Boden: a raw memset fill
// and memcpy copy of a full frame in plain C++, not through the toolkit,
// whose clear no longer costs a fill. The program's entry (main.cpp) prints
// the ratios against it.

#include "optics/anzeige.h"
#include "toolkit/grafik.h"
#include "view/ablauf.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"
#include "view/szene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A maximized window of that outer size, started as the program starts.
std::unique_ptr<TErsatzfenster> fenster_vorbereiten(int breite, int hoehe, TAblauf& ablauf)
{
    auto fenster = std::make_unique<TErsatzfenster>(breite, hoehe);
    ablauf_starten(*fenster, ablauf);
    return fenster;
}

void Durchgang(benchmark::State& state)
{
    TAblauf ablauf;
    auto fenster = fenster_vorbereiten(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), ablauf);
    int schritt = 0;
    for (auto _ : state) {
        neu_berechnen(fenster.get(), ablauf, eingaben_aus_positionen(450 + (schritt++ & 1), brechzahl_startposition()));
        benchmark::DoNotOptimize(fenster->Client().constBits());
    }
}

void Boden(benchmark::State& state)
{
    const std::size_t pixel = std::size_t(state.range(0)) * std::size_t(state.range(1));
    std::vector<std::uint32_t> bild(pixel), fenster(pixel);
    for (auto _ : state) {
        std::memset(bild.data(), 0xFF, pixel * 4);
        std::memcpy(fenster.data(), bild.data(), pixel * 4);
        benchmark::DoNotOptimize(fenster.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

// Each size's pass next to its floor, so that both meet the same machine load.
// The warm-up settles the caches; the ratio is taken from the medians of the
// repetitions, since single runs of a 4K floor drift by a quarter with the
// memory traffic of other processes.
void gleich_messen(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3)->Repetitions(7)->DisplayAggregatesOnly(true);
}

BENCHMARK(Durchgang)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(Boden)->Args({1920, 1080})->Apply(gleich_messen);
BENCHMARK(Durchgang)->Args({3840, 2160})->Apply(gleich_messen);
BENCHMARK(Boden)->Args({3840, 2160})->Apply(gleich_messen);
