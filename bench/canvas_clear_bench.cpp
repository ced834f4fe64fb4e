// Time to clear a canvas of live components before another page is opened.
// The components are placed again, untimed, before every run; the second
// argument says how far the event loop got in between: 2, a whole turn (as
// when the user opens one page after another: posted events delivered and
// the item views' zero-interval timers fired), 1, only the posted events
// delivered (the timers still pending), 0, nothing (a clear in the same turn
// as the creation, which leaves every new widget's posted events in Qt's
// queue).
#include "project/canvas_reset.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "live_design.h"
#include "qt_bench_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace tarvel;

void BM_ClearDesignCanvas(benchmark::State& state) {
    initGlobals();
    DesignerWindow designer;
    designer.show();
    const int components = static_cast<int>(state.range(0));
    const int64_t loop = state.range(1);
    for (auto _ : state) {
        state.PauseTiming();
        bench::placeMixedLiveDesign(designer, components);
        if (loop >= 1) QCoreApplication::sendPostedEvents();
        if (loop >= 2) QCoreApplication::processEvents();
        state.ResumeTiming();
        clearDesignCanvas();
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_ClearDesignCanvas)
    ->ArgNames({"components", "loop"})
    ->Args({5000, 2})
    ->Args({10000, 2})
    ->Args({5000, 1})
    ->Args({10000, 1})
    ->Args({5000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
