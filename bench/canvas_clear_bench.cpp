// Time to clear a canvas of live components before another page is opened.
// The components are placed again, untimed, before every run; the second
// argument says whether the event loop ran in between (as it does when the
// user opens one page after another) or not (a clear in the same turn as the
// creation, which leaves every new widget's posted events in Qt's queue).
#include "project/canvas_reset.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "live_design.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvel;

void BM_ClearDesignCanvas(benchmark::State& state) {
    initGlobals();
    DesignerWindow designer;
    designer.show();
    const int components = static_cast<int>(state.range(0));
    const bool eventLoopRan = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::placeMixedLiveDesign(designer, components);
        if (eventLoopRan) QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        clearDesignCanvas();
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_ClearDesignCanvas)
    ->ArgNames({"components", "event_loop_ran"})
    ->Args({5000, 1})
    ->Args({10000, 1})
    ->Args({5000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
