// The benchmark program's entry: runs the selected benchmarks, then prints
// for each redraw size how a full pass compares with its floor.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the time per iteration of every run, next to the usual output: the
// median of the repetitions where there are any, else the plain run.
class TZeitenMerker : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures end up in logs.
    TZeitenMerker() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                zeiten[name] = run.GetAdjustedRealTime();
                aus_median.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !aus_median.count(name)) {
                zeiten[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> zeiten;
    std::set<std::string> aus_median;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TZeitenMerker merker;
    benchmark::RunSpecifiedBenchmarks(&merker);
    // Each "Durchgang/W/H/real_time" against "Boden/W/H/real_time".
    const std::string pass_name = "Durchgang/";
    for (const auto& [name, pass] : merker.zeiten) {
        if (name.rfind(pass_name, 0) != 0) continue;
        const std::string rest = name.substr(pass_name.size());
        const auto boden = merker.zeiten.find("Boden/" + rest);
        int breite = 0, hoehe = 0;
        if (boden == merker.zeiten.end() || boden->second <= 0 ||
            std::sscanf(rest.c_str(), "%d/%d", &breite, &hoehe) != 2)
            continue;
        std::printf("ratio pass/floor %dx%d: %.2f\n", breite, hoehe, pass / boden->second);
    }
    benchmark::Shutdown();
    return 0;
}
