// Group operations on a large page with dynamic generation on: one arrow
// press on a group, a group delete, and a rubber band taking in a whole
// canvas; each the live step on real controls, code and preview included.
#include "designer/component_delete.h"
#include "designer/designer_window.h"
#include "designer/group_move.h"
#include "designer/group_selection.h"
#include "designer/nudges.h"
#include "live_design.h"
#include "live_preview_world.h"
#include "livecode/preview.h"
#include "properties/property_grid.h"
#include "qt_bench_main.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tarvel;

constexpr int32_t kRightArrow = 33003;
constexpr int32_t kLeftArrow = 33001;
constexpr RubberBandRect kWholeCanvas{-1, -1, 1500, 1500};

// A page of components, of which about `members` (the same share of every
// kind) lie inside the band and the rest far to its right; the page is
// generated, and the band selects its members with their outlines.
struct GroupWorld {
    bench::LivePreviewWorld preview;
    std::unique_ptr<DesignerWindow> designer;
    QTableWidget grid{11, 2};

    GroupWorld(bool chinese, int components, int members) : preview(chinese) {
        designer = std::make_unique<DesignerWindow>();
        designer->窗口画板->resize(8000, 2000);
        propertyWidgets().grid = &grid;
        bench::placeMixedLiveDesign(*designer, components);
        for (const KindModel& m : globals().kinds) {
            const size_t inside = (m.controls.size() * members + components - 1) / components;
            for (size_t i = inside; i < m.controls.size(); ++i)
                if (QWidget* w = controlWidget(m.controls[i])) w->move(w->x() + 3000, w->y());
        }
        regeneratePageAndPreview();
        select();
        // What building the page left for the event loop is not the step's.
        QCoreApplication::processEvents();
    }
    ~GroupWorld() {
        clearGroupSelectionOutlines();
        propertyWidgets().grid = nullptr;
        designer.reset();
    }
    void select() {
        globals().rubberBandBounds = kWholeCanvas;
        selectAllInRubberBand();
    }
    size_t selected() const {
        size_t n = 0;
        for (const KindModel& m : globals().kinds) n += m.selected.size();
        return n;
    }
};

// One arrow press on a group of range(0) on a page of range(1), Chinese mode.
void BM_GroupNudge(benchmark::State& state) {
    GroupWorld world(true, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    bool right = true;
    for (auto _ : state) {
        nudgeGroupByHotKey(right ? kRightArrow : kLeftArrow);
        right = !right;
        // The canvas's repaint, a cost of the widgets' count, is left out as
        // in the rubber band's figure.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["members"] = static_cast<double>(world.selected());
}
BENCHMARK(BM_GroupNudge)
    ->Args({100, 1000})
    ->Args({500, 1000})
    ->Args({1000, 1000})
    ->Args({100, 2000})
    ->Unit(benchmark::kMillisecond);

// Runs what the event loop holds until nothing is left: the canvas's
// repaint after a step among it.
void runUntilIdle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// One arrow press on a group of range(0) on a page of range(1), Chinese mode,
// as the user sees it: the designer shown, the press reported as the hot
// key hands it on, and the step, the canvas's repaint and the event loop
// until idle all timed.
void BM_GroupNudgeSeen(benchmark::State& state) {
    GroupWorld world(true, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    world.designer->resize(1200, 800);
    world.designer->show();
    runUntilIdle();
    bool right = true;
    for (auto _ : state) {
        onArrowHotKeyFeedback(right ? kRightArrow : kLeftArrow);
        right = !right;
        runUntilIdle();
    }
    state.counters["members"] = static_cast<double>(world.selected());
}
BENCHMARK(BM_GroupNudgeSeen)
    ->Args({100, 1000})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMillisecond);

// The delete of a group of range(0) on a page of range(1), Chinese mode; the
// page is built afresh, untimed, before each delete.
void BM_GroupDelete(benchmark::State& state) {
    size_t members = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<GroupWorld>(true, static_cast<int>(state.range(1)),
                                                  static_cast<int>(state.range(0)));
        members = world->selected();
        state.ResumeTiming();
        deleteGroupSelection();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["members"] = static_cast<double>(members);
}
BENCHMARK(BM_GroupDelete)
    ->Args({200, 1000})
    ->Args({400, 1000})
    ->Args({400, 2000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A rubber band over every one of range(0) components: the selection with
// its outlines; the outlines are cleared, untimed, after each.
void BM_RubberBandSelect(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    GroupWorld world(true, components, 0);
    for (const KindModel& m : globals().kinds)
        for (const ControlRef ref : m.controls)
            if (QWidget* w = controlWidget(ref)) w->move(w->x() % 3000, w->y());
    size_t members = 0;
    for (auto _ : state) {
        world.select();
        state.PauseTiming();
        // The canvas's repaint with its marks, a cost of the widgets' count
        // the selection does not choose, is left out.
        QCoreApplication::processEvents();
        members = world.selected();
        clearGroupSelectionOutlines();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["members"] = static_cast<double>(members);
}
BENCHMARK(BM_RubberBandSelect)->Arg(2500)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A whole repaint of a canvas of range(0) components, range(1) of them
// members with their marks shown (eight widgets a member overflowed Qt's
// recursive painter at 5,000).
void BM_RubberBandRepaint(benchmark::State& state) {
    GroupWorld world(true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QWidget* canvas = world.designer->窗口画板;
    for (auto _ : state) benchmark::DoNotOptimize(canvas->grab());
    state.counters["members"] = static_cast<double>(world.selected());
}
BENCHMARK(BM_RubberBandRepaint)->Args({5000, 0})->Args({5000, 5000})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

