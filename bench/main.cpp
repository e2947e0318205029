// The benchmark program's entry: runs the selected benchmarks, then prints
// for each redraw size how a full pass and a whole user event compare with
// their floor, and the events per second.
//
// The window runs on the platform QT_QPA_PLATFORM names, offscreen when none
// is named. On the offscreen platform with a display at hand, the event
// benchmarks run a second time on xcb, in a child process: a process has one
// window system.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <QThreadPool>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A run that was skipped or failed has no times. Google Benchmark 1.8 replaced
// the run's error_occurred by skipped (not skipped: the enumeration's zero).
template <typename TLauf>
bool ohne_zeiten(const TLauf& run)
{
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped){};
    else
        return run.error_occurred;
}

// Keeps the time per iteration of every run, next to the usual output: the
// median of the repetitions where there are any, else the plain run.
class TZeitenMerker : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures end up in logs.
    TZeitenMerker() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (ohne_zeiten(run)) continue;
            const std::string name = run.run_name.str();
            const auto geaendert = run.counters.find("geaendert");
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !aus_median.count(name))) {
                zeiten[name] = run.GetAdjustedRealTime();
                if (geaendert != run.counters.end()) anteile[name] = geaendert->second.value;
            }
            if (median) aus_median.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> zeiten;
    // Share of the frame a step changed, where the benchmark counts it.
    std::map<std::string, double> anteile;
    std::set<std::string> aus_median;
};

// Each "<art>/W/H/..." against "Boden/W/H/...", the floor of the same run,
// and, where the share of the frame a step changed is known, against the
// floor scaled to that share.
void verhaeltnisse_zeigen(const std::map<std::string, double>& zeiten, const std::map<std::string, double>& anteile,
                          const std::string& art, const char* wort, const char* plattform)
{
    const std::string vorsilbe = art + "/";
    for (const auto& [name, zeit] : zeiten) {
        if (name.rfind(vorsilbe, 0) != 0) continue;
        const std::string rest = name.substr(vorsilbe.size());
        const auto boden = zeiten.find("Boden/" + rest);
        int breite = 0, hoehe = 0;
        if (std::sscanf(rest.c_str(), "%d/%d", &breite, &hoehe) != 2) continue;
        if (art.rfind("Ereignis", 0) == 0 && zeit > 0)
            std::printf("events per second %dx%d (%s%s): %.0f\n", breite, hoehe, plattform,
                        art == "Ereignis"         ? ""
                        : art == "EreignisKurven" ? ", curves window open"
                                                  : ", Qt's global pool busy",
                        1000.0 / zeit);
        if (boden == zeiten.end() || boden->second <= 0) continue;
        std::printf("ratio %s/floor %dx%d (%s): %.2f\n", wort, breite, hoehe, plattform, zeit / boden->second);
        const auto anteil = anteile.find(name);
        if (anteil != anteile.end() && anteil->second > 0)
            std::printf("  %.1f %% of the frame changed; ratio %s/(fill + copy of that part) %.2f\n",
                        100 * anteil->second, wort, zeit / (boden->second * anteil->second));
    }
}

// Peak RSS in KiB of a child run of this program that shows one window of
// that art ("leer" or "form") at breite × hoehe; -1 when it failed.
long kind_speicher(const char* art, int breite, int hoehe)
{
    char befehl[256];
    std::snprintf(befehl, sizeof befehl, "/proc/%d/exe --speicher=%s:%d:%d", int(getpid()), art, breite, hoehe);
    std::fflush(stdout);
    FILE* kind = popen(befehl, "r");
    if (kind == nullptr) return -1;
    long kib = -1;
    if (std::fscanf(kind, "%ld", &kib) != 1) kib = -1;
    return pclose(kind) == 0 ? kib : -1;
}

// The window's peak memory beyond an empty Qt window, in full frames.
void speicher_zeigen(const char* plattform, int breite, int hoehe)
{
    const long leer = kind_speicher("leer", breite, hoehe);
    const long form = kind_speicher("form", breite, hoehe);
    if (leer < 0 || form < 0) {
        std::printf("memory %dx%d (%s): not measured\n", breite, hoehe, plattform);
        return;
    }
    const double bild_kib = double(breite) * hoehe * 4 / 1024;
    std::printf("peak RSS %dx%d (%s): empty Qt window %ld KiB, main window %ld KiB, %.2f full frames beyond\n", breite,
                hoehe, plattform, leer, form, double(form - leer) / bild_kib);
}

// Runs this program again on xcb with the event benchmarks and their floor.
int auf_xcb_wiederholen(const std::vector<std::string>& alle)
{
    std::vector<std::string> argumente;
    for (const std::string& a : alle)
        if (a.rfind("--benchmark_filter", 0) != 0) argumente.push_back(a);
    argumente.push_back("--benchmark_filter=Ereignis|Boden");
    std::vector<char*> zeiger;
    for (std::string& a : argumente) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::fflush(stdout);
    pid_t kind = 0;
    if (posix_spawn(&kind, "/proc/self/exe", nullptr, nullptr, zeiger.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The offscreen platform warns about window hints it cannot pass on.
QtMessageHandler vorgabe_meldung = nullptr;

void meldung(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (text.contains(QLatin1String("does not support propagateSizeHints")) ||
        text.contains(QLatin1String("does not support raise()")))
        return;
    if (vorgabe_meldung) vorgabe_meldung(art, ort, text);
}

} // namespace

int speicher_messen(const std::string& art, int breite, int hoehe);

int main(int argc, char** argv)
{
    char art[16] = {};
    int speicher_breite = 0, speicher_hoehe = 0;
    const bool speicher_kind = argc == 2 && std::sscanf(argv[1], "--speicher=%15[a-z]:%d:%d", art, &speicher_breite,
                                                        &speicher_hoehe) == 3;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // One pixel of the program is one pixel of the screen, as in the program.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const std::string plattform = qgetenv("QT_QPA_PLATFORM").toStdString();
    const std::vector<std::string> alle_argumente(argv, argv + argc);
    if (!speicher_kind) benchmark::Initialize(&argc, argv);
    if (!speicher_kind && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vorgabe_meldung = qInstallMessageHandler(meldung);
    int qt_argc = 1;
    QApplication anwendung(qt_argc, argv);
    if (speicher_kind) return speicher_messen(art, speicher_breite, speicher_hoehe);
    // Qt sizes its drawing thread pool by the CPUs this process may run on.
    std::printf("platform %s, Qt ideal thread count %d, global pool %d threads\n", plattform.c_str(),
                QThread::idealThreadCount(), QThreadPool::globalInstance()->maxThreadCount());
    TZeitenMerker merker;
    benchmark::RunSpecifiedBenchmarks(&merker);
    verhaeltnisse_zeigen(merker.zeiten, merker.anteile, "Durchgang", "pass", plattform.c_str());
    verhaeltnisse_zeigen(merker.zeiten, merker.anteile, "Ereignis", "event", plattform.c_str());
    verhaeltnisse_zeigen(merker.zeiten, merker.anteile, "EreignisKurven", "event (curves window open)",
                         plattform.c_str());
    verhaeltnisse_zeigen(merker.zeiten, merker.anteile, "EreignisPoolBelegt", "event (Qt's global pool busy)",
                         plattform.c_str());
    benchmark::Shutdown();
    // Only when event benchmarks were among those run.
    bool ereignis = false;
    for (const auto& eintrag : merker.zeiten) ereignis = ereignis || eintrag.first.rfind("Ereignis/", 0) == 0;
    if (ereignis) speicher_zeigen(plattform.c_str(), 3840, 2160);
    const bool hat_anzeige = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (ereignis && plattform == "offscreen" && hat_anzeige && auf_xcb_wiederholen(alle_argumente) != 0)
        std::printf("the xcb run did not complete\n");
    return 0;
}
