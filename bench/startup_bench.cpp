// Time from the start of the process to the first paint of the shown main
// window, and the memory resident at that moment, in a fresh process per
// run: the program as it starts (an empty run folder, made at the first run
// and kept), and for comparison a plain Qt main window in the same binary,
// so with the same libraries loaded (and the browser engine's GL context,
// which the engine makes at start unless told otherwise, as the program
// does). Offscreen unless QT_QPA_PLATFORM says otherwise.
#include "app/main_window.h"
#include "app/program_entry.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kProgram = "--start-program";
constexpr const char* kPlain = "--start-plain-window";

// In the started process: ends it at the first paint of its main window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) _exit(0);
        return false;
    }
};

void watchFirstPaint() { qApp->installEventFilter(new FirstPaint); }
Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

int startPlainWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Tarvel3.0"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

struct Run {
    double seconds = 0;
    double residentMb = 0;
};

// Starts this binary in the given mode and waits for its end.
Run startAndWait(const char* mode) {
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe"), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), usage.ru_maxrss / 1024.0};
}

void startUp(benchmark::State& state, const char* mode) {
    QTemporaryDir world;
    const std::string root = world.path().toStdString();
    for (const char* sub : {"/run", "/config", "/data"}) std::system(("mkdir -p '" + root + sub + "'").c_str());
    setenv("TARVEL_HOME", (root + "/run").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    startAndWait(mode);  // the first start of a run folder writes its files
    double resident = 0;
    for (auto _ : state) {
        const Run run = startAndWait(mode);
        state.SetIterationTime(run.seconds);
        resident = std::max(resident, run.residentMb);
    }
    state.counters["resident_MB"] = resident;
}

void BM_StartProgram(benchmark::State& state) { startUp(state, kProgram); }
void BM_StartPlainQtWindow(benchmark::State& state) { startUp(state, kPlain); }
BENCHMARK(BM_StartProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartPlainQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kProgram) == 0) return tarvel::programEntry(1, argv);
    if (argc > 1 && std::strcmp(argv[1], kPlain) == 0) return startPlainWindow(1, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
