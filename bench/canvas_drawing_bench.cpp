// Drawing on a large page as the user waits for it: in a started main window
// with the designer shown, a press on the canvas, two moves and the release,
// sent through the window system, then the event loop's next turns (the
// repaints the gesture asked for included). Static generation: the code
// step is not the canvas's cost. The page holds edit boxes, buttons, tables,
// text blocks and labels in turn, copies of the designer's templates, 40 a
// row, none over another; the designer shows the first rows of it.
//
// BM_DrawComponent draws a label with the label tool armed, in the empty
// strip above the components (range(1) 0) or over them (1), and deletes it
// again, untimed. BM_BandSelect drags a band over every component, past the
// window's edge, which selects them all with their marks (the press clears
// the last run's). BM_FirstBand is the first band on a page just built in
// place of another: range(1) 0 once the last page's widgets are destroyed,
// 1 while they still are, a slice at each turn of the event loop.
#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_delete.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "designer/component_factory.h"
#include "designer/live_component.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/retired_widgets.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "qt_bench_main.h"
#include "run_folder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace tarvel;

using bench::RunFolder;

// Turns of the event loop after a gesture: the posted events, the repaints
// they ask for and the zero timers those start.
void runEventLoop() {
    for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
}

constexpr int kColumns = 40;
constexpr int kLeft = 10;
constexpr int kTop = 100;  // the strip above is left empty
constexpr QSize kCell(70, 30);

struct DrawingWorld {
    RunFolder folder;
    std::unique_ptr<MainWindow> window;
    DesignerWindow* designer = nullptr;

    explicit DrawingWorld(int components) {
        initGlobals();
        window = std::make_unique<MainWindow>();
        window->onMainWindowCreated();
        window->动态代码生成_选择框->setChecked(false);
        window->resize(1600, 1000);
        window->show();
        window->onProjectTabChanged();
        designer = window->designerWindow();
        designer->新建窗口_画板->hide();
        designer->show();
        window->activateWindow();
        // Activation repaints every widget whose palette differs when active.
        if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitForWindowActive(window.get())) std::abort();
        build(components);
    }
    ~DrawingWorld() {
        clearDesignCanvas();
        window.reset();
        initGlobals();
    }
    void build(int components) {
        static constexpr ComponentKind kKinds[] = {ComponentKind::EditBox, ComponentKind::Button, ComponentKind::Table,
                                                   ComponentKind::TextBlock, ComponentKind::Label};
        std::vector<ComponentNumbers> numbers;
        for (const ComponentKind kind : kKinds) numbers.emplace_back(kind);
        for (int i = 0; i < components; ++i) {
            const ComponentKind kind = kKinds[i % 5];
            const ControlRef ref = copyComponentTemplate(kind);
            QWidget* w = controlWidget(ref);
            setTag(w, numbers[size_t(i % 5)].take());
            w->setGeometry(QRect(QPoint(kLeft + i % kColumns * kCell.width(), kTop + i / kColumns * kCell.height()),
                                 kCell - QSize(10, 6)));
            globals().kind(kind).controls.push_back(ref);
            w->show();
        }
        designer->窗口画板->resize(kLeft * 2 + kColumns * kCell.width(),
                                  kTop + (components / kColumns + 1) * kCell.height());
        runEventLoop();
    }
    // Past the last component, beyond the window.
    QPoint pageEnd() const { return QPoint(designer->窗口画板->width(), designer->窗口画板->height()) - QPoint(5, 5); }
    QPoint at(QPoint canvasPoint) const {
        return window->windowHandle()->mapFromGlobal(designer->窗口画板->mapToGlobal(canvasPoint));
    }
    // Press, two moves, release, through the window as the mouse sends them.
    void gesture(QPoint from, QPoint to) {
        QWindow* w = window->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(w, at((from + to) / 2));
        QTest::mouseMove(w, at(to));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at(to));
        runEventLoop();
    }
    size_t components() const {
        size_t n = 0;
        for (const KindModel& m : globals().kinds) n += m.controls.size();
        return n;
    }
    size_t selected() const {
        size_t n = 0;
        for (const KindModel& m : globals().kinds) n += m.selected.size();
        return n;
    }
};

void armLabelTool() {
    globals().toolArmed = true;
    globals().chosenComponentKind = kindWord(ComponentKind::Label);
}

void BM_DrawComponent(benchmark::State& state) {
    DrawingWorld world(static_cast<int>(state.range(0)));
    const bool over = state.range(1) != 0;
    // Over them: pressed in a gap between four, dragged across them.
    const QPoint from = over ? QPoint(75, 187) : QPoint(700, 30);
    for (auto _ : state) {
        state.PauseTiming();
        armLabelTool();
        state.ResumeTiming();
        world.gesture(from, from + QPoint(60, 30));
        state.PauseTiming();
        // The page keeps its size, and the next press lands where this one did.
        deleteComponent(ComponentKind::Label, globals().kind(ComponentKind::Label).current);
        runEventLoop();
        state.ResumeTiming();
    }
    state.counters["components"] = static_cast<double>(world.components());
}
BENCHMARK(BM_DrawComponent)
    ->ArgNames({"components", "over"})
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({1000, 1})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_BandSelect(benchmark::State& state) {
    DrawingWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.gesture({2, kTop - 5}, world.pageEnd());
    state.counters["selected"] = static_cast<double>(world.selected());
}
BENCHMARK(BM_BandSelect)->ArgName("components")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FirstBand(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const bool retiring = state.range(1) != 0;
    DrawingWorld world(components);
    size_t selected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearDesignCanvas();
        if (!retiring)
            while (retiredWidgetCount() > 0) QCoreApplication::processEvents();
        world.build(components);
        state.ResumeTiming();
        world.gesture({2, kTop - 5}, world.pageEnd());
        state.PauseTiming();
        selected = world.selected();
        while (retiredWidgetCount() > 0) QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_FirstBand)
    ->ArgNames({"components", "retiring"})
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
