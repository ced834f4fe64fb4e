// A group paste on a large page with dynamic generation on: the members made
// from the templates with their sources' values, the page regenerated and the
// preview written once. Arguments: components on the page, group members.
#include "designer/component_paste.h"

#include "core/component_record.h"
#include "designer/designer_window.h"
#include "live_design.h"
#include "live_preview_world.h"
#include "livecode/preview.h"
#include "properties/property_grid.h"
#include "qt_bench_main.h"

#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tarvel;

struct PasteWorld {
    bench::LivePreviewWorld preview;
    std::unique_ptr<DesignerWindow> designer;
    QTableWidget grid{11, 2};
    std::array<size_t, kKindCount> placed{};

    PasteWorld(int components, int members) : preview(true) {
        designer = std::make_unique<DesignerWindow>();
        designer->窗口画板->resize(4000, 4000);
        propertyWidgets().grid = &grid;
        bench::placeMixedLiveDesign(*designer, components);
        Globals& g = globals();
        for (const ComponentKind kind : listOrder()) {
            KindModel& m = g.kind(kind);
            for (const ControlRef ref : m.controls)
                m.records.push_back(defaultRecord(kind, readComponentState(kind, controlWidget(ref))));
            placed[size_t(kindIndex(kind))] = m.controls.size();
        }
        // The first members of every kind in turn, as a band over a corner selects them.
        int left = members;
        for (size_t k = 0; left > 0; k = (k + 1) % g.kinds.size()) {
            KindModel& m = g.kinds[k];
            if (m.selected.size() < m.controls.size()) {
                m.selected.push_back(m.controls[m.selected.size()]);
                --left;
            }
        }
        g.copiedIsGroup = true;
        regeneratePageAndPreview();
    }
    // Back to the page as it was before the paste.
    void undoPaste() {
        for (const ComponentKind kind : listOrder()) {
            KindModel& m = globals().kind(kind);
            const size_t n = placed[size_t(kindIndex(kind))];
            for (size_t i = n; i < m.controls.size(); ++i) delete controlWidget(m.controls[i]);
            m.controls.resize(n);
            m.records.resize(n);
        }
        globals().comboBoxItemLists.clear();
    }
    ~PasteWorld() {
        propertyWidgets().grid = nullptr;
        designer.reset();
    }
};

void BM_GroupPaste(benchmark::State& state) {
    PasteWorld world(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        pasteComponentsAt({600, 500});
        state.PauseTiming();
        world.undoPaste();
        state.ResumeTiming();
    }
    state.counters["page_bytes"] = static_cast<double>(world.preview.editor.gbText().size());
}
BENCHMARK(BM_GroupPaste)
    ->Args({1000, 100})
    ->Args({1000, 200})
    ->Args({1000, 400})
    ->Args({2000, 200})
    ->Unit(benchmark::kMillisecond);

}  // namespace
