// A drag over a 500-component page: the time one mouse move takes (the
// component placed, the grips around it, the grid rows), and the time of a
// drop's commit (the rule rewritten, the preview page written), in both modes.
#include "designer/component_move.h"

#include "designer/designer_window.h"
#include "designer/move_commit.h"
#include "live_design.h"
#include "live_preview_world.h"
#include "livecode/preview.h"
#include "properties/property_grid.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace tarvel;

// The live world of one benchmark: run folder, designer with 500
// components, the HTML editor holding their page, grid and switches.
struct DragWorld {
    bench::LivePreviewWorld preview;
    std::unique_ptr<DesignerWindow> designer;
    QTableWidget grid{11, 2};
    QWidget* dragged = nullptr;

    explicit DragWorld(bool chinese) : preview(chinese) {
        designer = std::make_unique<DesignerWindow>();
        propertyWidgets().grid = &grid;
        bench::placeMixedLiveDesign(*designer, 500);
        regeneratePageAndPreview();
        // The last label, pressed at (5, 5) and held.
        Globals& g = globals();
        g.kind(ComponentKind::Label).current = g.kind(ComponentKind::Label).controls.back();
        dragged = controlWidget(g.kind(ComponentKind::Label).current);
        g.componentDragging = true;
        g.componentPressX = 5;
        g.componentPressY = 5;
        g.componentPressPosition = {dragged->x(), dragged->y()};
        dragged->grabMouse();
    }
    ~DragWorld() {
        dragged->releaseMouse();
        propertyWidgets().grid = nullptr;
        designer.reset();
    }
};

void BM_DragMouseMove500(benchmark::State& state) {
    DragWorld world(true);
    int step = 0;
    for (auto _ : state) {
        const QPoint pointer(100 + step % 200, 80 + step % 150);
        onComponentMouseMoved(ComponentKind::Label, pointer, true);
        ++step;
    }
    state.counters["page_bytes"] = static_cast<double>(world.preview.editor.gbText().size());
}
BENCHMARK(BM_DragMouseMove500)->Unit(benchmark::kMicrosecond);

void BM_DropCommit500(benchmark::State& state) {
    DragWorld world(state.range(0) == 1);
    int step = 0;
    for (auto _ : state) {
        world.dragged->move(200 + step % 2, 150);
        commitComponentPosition(ComponentKind::Label, world.dragged);
        ++step;
    }
    state.SetLabel(state.range(0) == 1 ? "chinese, translated preview" : "english");
}
BENCHMARK(BM_DropCommit500)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
