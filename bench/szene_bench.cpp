// Cost of one redraw (a full pass of szene_zeichnen with its copy into the
// window) against the floor any redraw pays: clearing the bitmap and copying
// it once. Prints the ratio pass/floor per size.

#include "optics/koeffizienten.h"
#include "optics/zustand.h"
#include "toolkit/grafik.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"
#include "view/szene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A maximized window of that outer size: the client area is smaller by the
// frame, the caption and the menu bar.
std::unique_ptr<TErsatzfenster> fenster_vorbereiten(int breite, int hoehe)
{
    auto fenster = std::make_unique<TErsatzfenster>(breite, hoehe, breite - 8, hoehe - 46);
    startwerte_setzen();
    grafik_vorbereiten(*fenster);
    koeffizienten_berechnen();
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
        BitBlt(fenster->Canvas().Handle(), 1, 1, fenster->Width(), fenster->Height(), Bildpuffer->Canvas().Handle(),
               1, 1, SRCCOPY);
        benchmark::DoNotOptimize(fenster->Client().constBits());
    }
}

const std::vector<std::pair<int, int>> groessen = {{1920, 1080}, {3840, 2160}};

// Keeps the time per iteration of every plain run, next to the usual output.
class TZeitenMerker : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                zeiten[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> zeiten;
};

} // namespace

BENCHMARK(Durchgang)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Boden)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TZeitenMerker merker;
    benchmark::RunSpecifiedBenchmarks(&merker);
    for (const auto& [breite, hoehe] : groessen) {
        const std::string groesse = std::to_string(breite) + "/" + std::to_string(hoehe);
        const auto pass = merker.zeiten.find("Durchgang/" + groesse + "/real_time");
        const auto boden = merker.zeiten.find("Boden/" + groesse + "/real_time");
        if (pass == merker.zeiten.end() || boden == merker.zeiten.end() || boden->second <= 0) continue;
        std::printf("ratio pass/floor %dx%d: %.2f\n", breite, hoehe, pass->second / boden->second);
    }
    benchmark::Shutdown();
    return 0;
}
