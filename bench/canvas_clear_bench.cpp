// Time to clear a canvas of live components before another page is opened.
// The components are placed again, untimed, before every run; the second
// argument says how far the event loop got in between: 2, a whole turn (as
// when the user opens one page after another: posted events delivered and
// the item views' zero-interval timers fired), 1, only the posted events
// delivered (the timers still pending), 0, nothing (a clear in the same turn
// as the creation, which leaves every new widget's posted events in Qt's
// queue).
//
// BM_ClearDesignCanvas times the clear itself, what the user waits for; the
// widgets are destroyed afterwards, untimed. BM_ClearAndDestroyCanvas times
// the clear and every later turn until the last widget is destroyed.
#include "project/canvas_reset.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "live_design.h"
#include "platform/retired_widgets.h"
#include "qt_bench_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace tarvel;

void placeAndRunLoop(DesignerWindow& designer, int components, int64_t loop) {
    bench::placeMixedLiveDesign(designer, components);
    if (loop >= 1) QCoreApplication::sendPostedEvents();
    if (loop >= 2) QCoreApplication::processEvents();
}

// The turns the retired widgets' slices run in.
void runUntilDestroyed() {
    while (retiredWidgetCount() > 0) QCoreApplication::processEvents();
}

// The widgets' destruction in the later turns is timed or not.
void clearCanvas(benchmark::State& state, bool timeDestruction) {
    initGlobals();
    DesignerWindow designer;
    designer.show();
    const int components = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        placeAndRunLoop(designer, components, state.range(1));
        state.ResumeTiming();
        clearDesignCanvas();
        if (!timeDestruction) state.PauseTiming();
        runUntilDestroyed();
        if (!timeDestruction) state.ResumeTiming();
    }
    state.counters["components"] = components;
}

void BM_ClearDesignCanvas(benchmark::State& state) { clearCanvas(state, false); }
void BM_ClearAndDestroyCanvas(benchmark::State& state) { clearCanvas(state, true); }

void clearCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"components", "loop"})
        ->Args({5000, 2})
        ->Args({10000, 2})
        ->Args({5000, 1})
        ->Args({10000, 1})
        ->Args({5000, 0})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}
BENCHMARK(BM_ClearDesignCanvas)->Apply(clearCases);
BENCHMARK(BM_ClearAndDestroyCanvas)->Apply(clearCases);

}  // namespace
