// Time from the start of the process to the first paint of the shown main
// window, and the memory resident at that moment, in a fresh process per
// run: the program as it starts (an empty run folder, made at the first run
// and kept), and for comparison a plain Qt main window in the same binary,
// so with the same libraries loaded (and the browser engine's GL context,
// which the engine makes at start unless told otherwise, as the program
// does). Offscreen unless QT_QPA_PLATFORM says otherwise. Beside them, the
// program from its start to its first live preview shown: whether the main
// window's native window was made anew for the browser on the way (which
// blanks it for a moment on a real screen), and the memory then.
#include "app/main_window.h"
#include "app/program_entry.h"
#include "core/globals.h"
#include "platform/web_view.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPlatformSurfaceEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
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
constexpr const char* kFirstPreview = "--first-preview";
// Exit code of a first-preview run whose main window was made anew.
constexpr int kMainWindowRemade = 3;
// Exit code of a first-preview run whose page was not drawn in time.
constexpr int kNeverDrawn = 4;
bool toFirstPreview = false;

// In the started process: ends it at the first paint of its main window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) && !toFirstPreview) _exit(0);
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

// Counts the native surfaces of the main window going away.
class SurfaceWatch : public QObject {
public:
    int destroyed = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            ++destroyed;
        return false;
    }
};

// The program started, and once its window is shown the live preview shows
// a page; ends when the browser has drawn the page.
int startFirstPreview(int argc, char** argv) {
    toFirstPreview = true;
    tarvel::deferBrowserGlContext();
    QApplication app(argc, argv);
    tarvel::initGlobals();
    auto* window = new tarvel::MainWindow;
    window->onMainWindowCreated();
    window->show();
    auto* watch = new SurfaceWatch;
    QTimer::singleShot(0, window, [window, watch] {
        window->windowHandle()->installEventFilter(watch);
        const std::string page = std::string(std::getenv("TARVEL_HOME")) + "/first.html";
        std::FILE* f = std::fopen(page.c_str(), "wb");
        std::fputs("<HTML><BODY style='background:#FF0000'>first</BODY></HTML>", f);
        std::fclose(f);
        window->信息提示高级选择夹->setCurrentIndex(tarvel::kPreviewInformationPage);
        QWebEngineView* view = window->实时运行网页_超文本浏览框();
        // Ends at the first frame the browser shows of the page, red.
        auto* drawn = new QTimer(view);
        QObject::connect(drawn, &QTimer::timeout, view, [view, watch] {
            const QPoint middle(view->width() / 2, view->height() / 2);
            if (view->grab(QRect(middle, QSize(1, 1))).toImage().pixelColor(0, 0) == QColor(255, 0, 0))
                _exit(watch->destroyed ? kMainWindowRemade : 0);
        });
        QObject::connect(view, &QWebEngineView::loadFinished, drawn, [drawn] { drawn->start(5); });
        QTimer::singleShot(30000, [] { _exit(kNeverDrawn); });
        tarvel::showLocalPage(*view, page);
    });
    return app.exec();
}

struct Run {
    double seconds = 0;
    double residentMb = 0;
    int exitCode = 0;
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
    return {took.count(), usage.ru_maxrss / 1024.0, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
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
    int remade = 0;
    for (auto _ : state) {
        const Run run = startAndWait(mode);
        if (run.exitCode != 0 && run.exitCode != kMainWindowRemade) {
            state.SkipWithError("the started program failed or drew no page");
            break;
        }
        state.SetIterationTime(run.seconds);
        resident = std::max(resident, run.residentMb);
        remade += run.exitCode == kMainWindowRemade;
    }
    state.counters["resident_MB"] = resident;
    if (std::strcmp(mode, kFirstPreview) == 0) state.counters["main_window_remade"] = remade;
}

void BM_StartProgram(benchmark::State& state) { startUp(state, kProgram); }
void BM_StartPlainQtWindow(benchmark::State& state) { startUp(state, kPlain); }
void BM_StartToFirstPreview(benchmark::State& state) { startUp(state, kFirstPreview); }
BENCHMARK(BM_StartProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartPlainQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToFirstPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kProgram) == 0) return tarvel::programEntry(1, argv);
    if (argc > 1 && std::strcmp(argv[1], kPlain) == 0) return startPlainWindow(1, argv);
    if (argc > 1 && std::strcmp(argv[1], kFirstPreview) == 0) return startFirstPreview(1, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
