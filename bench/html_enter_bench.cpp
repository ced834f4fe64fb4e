// Enter in the HTML editor of the shown main window on a generated page of
// about 62 KB with dynamic generation on, as the user sees it: the key
// press, the preview write it ends in and the event loop until idle. The
// first argument picks the mode: 1 Chinese (the preview translated), 0
// English; the second the live browser (0: none, the program's own work
// alone; 1: Enters quicker than the browser's pause before a load, as in
// quick typing; 2: each Enter on a page the browser finished loading, the
// load of the last Enter's page untimed between).
#include "app/main_window.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "live_design.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "qt_bench_main.h"
#include "run_folder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvel;

using World = bench::RunFolder;

void runUntilIdle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void press(QWidget* editor, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QCoreApplication::sendEvent(editor, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &up);
}

// Runs the event loop until the browser finished a load more than it had,
// for a few seconds at most.
void waitForLoad(const int& finished) {
    const int wanted = finished + 1;
    QElapsedTimer waited;
    waited.start();
    while (finished < wanted && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    runUntilIdle();
}

void BM_HtmlEditorEnter62K(benchmark::State& state) {
    const bool chinese = state.range(0) != 0;
    const bool browser = state.range(1) != 0;
    const bool loaded = state.range(1) == 2;
    initGlobals();
    World world;
    MainWindow w;
    w.onMainWindowCreated();
    w.resize(1280, 900);
    w.show();
    runUntilIdle();
    w.中文模式_选择框->setChecked(chinese);
    w.动态代码生成_选择框->setChecked(true);
    // Components until the generated page holds about 62 KB.
    bench::placeMixedLiveDesign(*w.designerWindow(), chinese ? 198 : 253);
    if (!browser) {
        LivePreviewControls c = livePreviewControls();
        c.showPage = nullptr;
        setLivePreviewControls(c);
    }
    regeneratePageAndPreview();
    w.designerWindow()->hide();
    CodeEditor* editor = w.HTML_代码编辑框;
    editor->show();
    editor->setFocus();
    // The caret at the end of a line in the middle of the page.
    const int line = editor->lineCountBytes() / 2;
    editor->setCaretPos(editor->lineEndPos(line));
    const int length = editor->byteLength();
    runUntilIdle();
    int finished = 0;
    QObject loads;
    if (loaded) {
        QObject::connect(w.实时运行网页_超文本浏览框(), &QWebEngineView::loadFinished, &loads, [&finished] { ++finished; });
        waitForLoad(finished);
    }
    for (auto _ : state) {
        press(editor, Qt::Key_Return);
        runUntilIdle();
        state.PauseTiming();
        if (loaded) waitForLoad(finished);
        // Back to the page as it was, the caret where it was.
        while (editor->byteLength() > length && editor->canUndo()) editor->undo();
        runUntilIdle();
        state.ResumeTiming();
    }
    state.counters["page_bytes"] = static_cast<double>(editor->byteLength());
    state.counters["preview_bytes"] = static_cast<double>(readFileBytes(previewPagePath()).value_or("").size());
}
BENCHMARK(BM_HtmlEditorEnter62K)
    ->ArgNames({"chinese", "browser"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
