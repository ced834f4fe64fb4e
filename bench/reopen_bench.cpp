// Time to open a project of many components in a started main window: the
// eleven kinds in turn (edit boxes and text blocks with two lines, combo
// boxes with items, tables of 2 x 3 cells), the page code as the generator
// writes it. Timed: the open as the open command runs it, from reading the
// files to the rebuilt canvas laid out and the next turn of the event loop
// (the new controls polished and painted). The second argument says whether
// the open replaces the same project on the canvas (the reset timed too) or
// starts from an empty canvas. BM_OpenSavedProject opens a project the
// program made and saved itself, components drawn and pasted on the designer
// as a user makes them, timed through the event loop until idle, the
// designer shown.
#include "app/main_window.h"
#include "codegen/page_chinese.h"
#include "core/component_record.h"
#include "core/design_line.h"
#include "core/globals.h"
#include "core/page_design.h"
#include "core/project_pages.h"
#include "designer/component_creation.h"
#include "designer/component_paste.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "platform/crypto.h"
#include "platform/dialogs.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/registry.h"
#include "platform/retired_widgets.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/html_project_files.h"
#include "project/open_by_extension.h"
#include "project/project_design_texts.h"
#include "project/project_file_layout.h"
#include "qt_bench_main.h"
#include "run_folder.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tarvel;
using K = ComponentKind;

ComponentState stateOf(K kind, int number) {
    ComponentState s;
    s.number = std::to_string(number);
    s.handle = 1000 + number;
    s.left = number % 40 * 10;
    s.top = number % 30 * 10;
    s.width = 60;
    s.height = 24;
    switch (kind) {
    case K::EditBox: s.caption = "a\r\nb"; break;
    case K::TextBlock: s.caption = "x\r\ny"; break;
    case K::RadioButton:
    case K::CheckBox: s.caption = kindWord(kind) + s.number; break;
    case K::Table:
        s.rowHeight = 20;
        s.colWidth = 30;
        s.rowCount = 2;
        s.colCount = 3;
        s.cells = {{"1", "2", "3"}, {"4", "5", "6"}};
        break;
    default: s.caption = "L";
    }
    return s;
}

// Design text, side text and page code of `components` components.
struct ProjectTexts {
    std::string design, side, code;
};
ProjectTexts projectTexts(int components) {
    std::array<DesignLines, kKindCount> lines;
    PageDesign page;
    page.title = gb("页");
    for (const K kind : listOrder()) {
        const size_t k = static_cast<size_t>(kindIndex(kind));
        std::vector<ComponentState> states;
        std::vector<std::string> records, items;
        for (int i = static_cast<int>(k); i < components; i += kKindCount) {
            states.push_back(stateOf(kind, i / kKindCount + 1));
            records.push_back(defaultRecord(kind, states.back()));
            items.push_back(numberedName(kind, states.back()) + gb("|甲|乙|"));
        }
        lines[k] = buildDesignLines(kind, states, records, items, CodeMode::Chinese);
        for (size_t i = 0; i < states.size(); ++i) {
            ComponentDesign c;
            c.designLine = lines[k].lines[i];
            if (kind == K::ComboBox) c.contentBlock = lines[k].blocks[i];
            if (kind == K::TextBlock) c.text = states[i].caption;
            c.cells = states[i].cells;
            page.kind(kind).components.push_back(c);
        }
    }
    ProjectTexts texts;
    texts.design = assembleProjectDesignTexts(lines, {0, 0, 800, 600, "#FFFFFF16777215", "", gb("页")},
                                              CodeMode::Chinese, texts.side);
    texts.code = buildPageTextChinese(page);
    return texts;
}

struct World {
    bench::RunFolder run;
    std::string folder() const { return toGb(run.dir.path()) + "/run/HTML/"; }
};

void runUntilDestroyed() {
    while (retiredWidgetCount() > 0) QCoreApplication::processEvents();
}

// Not inlined, so a profiler can collect this call alone.
[[gnu::noinline]] void open(MainWindow& w, const std::string& path) {
    clearDesignCanvas();
    loadHtmlProjectFile(w, path);
    layOutOpenedHtmlProject(w);
    QCoreApplication::processEvents();
}

void BM_OpenProject(benchmark::State& state) {
    initGlobals();
    World world;
    const ProjectTexts texts = projectTexts(static_cast<int>(state.range(0)));
    const std::string path = world.folder() + "b.ZivHTML";
    writeFileBytes(path, projectFileBytes(texts.design, texts.code).value_or(""));
    writeFileBytes(world.folder() + sideFileName("b.ZivHTML"), texts.side);
    MainWindow w;
    w.onMainWindowCreated();
    w.resize(1280, 900);
    w.show();
    QCoreApplication::processEvents();
    const bool overSame = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!overSame) clearDesignCanvas();
        runUntilDestroyed();
        state.ResumeTiming();
        open(w, path);
    }
    size_t rebuilt = 0;
    for (const K kind : listOrder()) rebuilt += globals().kind(kind).controls.size();
    state.counters["components"] = static_cast<double>(rebuilt);
}
// Every dialog answered as a user who goes on: OK and yes.
class Answers : public DialogResponder {
public:
    DialogAnswer message(const MessageRequest& request) override {
        return request.buttons == MessageButtons::Ok || request.buttons == MessageButtons::OkCancel ? DialogAnswer::Ok
                                                                                                      : DialogAnswer::Yes;
    }
    InputAnswer input(const InputRequest&) override { return {}; }
    std::optional<std::string> file(const FileDialogRequest&) override { return std::nullopt; }
};

// A keyring that holds no password: the projects use the default one. It
// answers from the event loop, as the desktop's does.
class EmptyKeyring : public Keyring {
public:
    void read(const std::string&, ReadDone done) override {
        QTimer::singleShot(0, [done] { done({KeyringStatus::NotFound, {}}); });
    }
    void write(const std::string&, const std::string&, Done done) override {
        QTimer::singleShot(0, [done] { done(KeyringStatus::Ok); });
    }
    void remove(const std::string&, Done done) override {
        QTimer::singleShot(0, [done] { done(KeyringStatus::NotFound); });
    }
};

// Until what the step left for the event loop (posted events, the repaint,
// zero timers) is done.
void runEventLoopUntilIdle() {
    for (int pass = 0; pass < 2; ++pass) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// `components` of every kind in turn on the designer, drawn one per kind and
// then pasted as a group at places across the canvas, saved as the page's
// project; its path.
std::string makeSavedProject(MainWindow& w, int components) {
    DesignerWindow* d = w.designerWindow();
    int k = 0;
    for (const K kind : listOrder()) {
        const QPoint at(20 + k % 4 * 90, 20 + k / 4 * 40);
        createComponent(kind, at, at + QPoint(80, 30));
        ++k;
    }
    globals().rubberBandBounds = {0, 0, 400, 200};
    selectAllInRubberBand();
    onCopyComponentMenuSelected();
    for (int made = kKindCount, n = 0; made < components; made += kKindCount, ++n)
        pasteComponentsAt({n % 30 * 30, 200 + n / 30 % 40 * 20});
    clearGroupSelectionOutlines();
    QCoreApplication::processEvents();
    d->show();
    saveHtmlProject(w);
    const std::string path = runDirectory() + dialectFolder("HTML") + toGb(w.项目_高级选择夹->tabText(kHtmlPage));
    for (int wait = 0; wait < 100 && !fileExists(path); ++wait) runEventLoopUntilIdle();
    return path;
}

void BM_OpenSavedProject(benchmark::State& state) {
    initGlobals();
    World world;
    const auto before = setDialogResponder(std::make_shared<Answers>());
    const auto ownKeyring = setKeyring(std::make_shared<EmptyKeyring>());
    MainWindow w;
    w.onMainWindowCreated();
    w.resize(1280, 900);
    w.show();
    startFilePasswordRead();
    while (!filePasswordReadAnswered()) runEventLoopUntilIdle();
    w.中文模式_选择框->setChecked(true);
    w.动态代码生成_选择框->setChecked(false);
    w.onProjectTabChanged();
    w.designerWindow()->新建窗口_画板->hide();
    w.designerWindow()->show();
    const std::string path = makeSavedProject(w, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        clearDesignCanvas();
        runUntilDestroyed();
        runEventLoopUntilIdle();
        state.ResumeTiming();
        openHtmlFileReplacingPage(w, path);
        layOutOpenedHtmlProject(w);
        runEventLoopUntilIdle();
    }
    size_t rebuilt = 0;
    for (const K kind : listOrder()) rebuilt += globals().kind(kind).controls.size();
    state.counters["components"] = static_cast<double>(rebuilt);
    setDialogResponder(before);
    setKeyring(ownKeyring);
}
BENCHMARK(BM_OpenSavedProject)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_OpenProject)
    ->ArgNames({"components", "over"})
    ->Args({500, 0})
    ->Args({5000, 0})
    ->Args({10000, 0})
    ->Args({5000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
