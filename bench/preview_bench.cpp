// Time to regenerate a 500-component design in Chinese mode and write the
// translated preview page (the browser's own loading is not part of it).
#include "livecode/preview.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/mode_switch.h"
#include "live_design.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvel;

void BM_RegeneratePageAndPreview500(benchmark::State& state) {
    QTemporaryDir dir;
    setRunDirectory(toGb(dir.path()));
    createDirectory(runPath(gb("测试程序")));
    initGlobals();
    DesignerWindow designer;
    designer.setCaption(QStringLiteral("性能测试"));
    CodeEditor editor;
    editor.setObjectName(QStringLiteral("HTML_代码编辑框"));
    QCheckBox dynamic, chineseMode;
    dynamic.setChecked(true);
    chineseMode.setChecked(true);
    setChineseModeSwitch(&chineseMode);
    QWidget projectTabs, componentBox;
    projectTabs.resize(1000, 600);
    componentBox.resize(200, 400);
    QTabWidget informationTabs;
    for (int i = 0; i < 5; ++i) informationTabs.addTab(new QWidget, QString::number(i));
    LivePreviewControls c;
    c.dynamicCodeGeneration = &dynamic;
    c.projectTabs = &projectTabs;
    c.componentBox = &componentBox;
    c.htmlEditor = &editor;
    c.informationTabs = &informationTabs;
    setLivePreviewControls(c);
    bench::placeMixedLiveDesign(designer, 500);

    // PREVIEW_PART=w times the write of the page alone.
    const char* part = std::getenv("PREVIEW_PART");
    if (part) regeneratePageAndPreview();
    for (auto _ : state) {
        if (part) writePreviewPage();
        else regeneratePageAndPreview();
    }
    state.counters["page_bytes"] = static_cast<double>(readFileBytes(previewPagePath()).value_or("").size());

    setLivePreviewControls({});
    setChineseModeSwitch(nullptr);
    initGlobals();
    setRunDirectory("");
}
BENCHMARK(BM_RegeneratePageAndPreview500)->Unit(benchmark::kMillisecond);

}  // namespace
