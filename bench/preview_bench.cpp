// Time to regenerate a 500-component design in Chinese mode and write the
// translated preview page (the browser's own loading is not part of it).
#include "codegen/preview.h"

#include "app/globals.h"
#include "designer/code_mode.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvel;

template <typename W>
W* place(DesignerWindow& designer, ComponentKind kind, int number) {
    auto* w = new W(designer.窗口画板);
    w->setGeometry(number % 40 * 10, number % 30 * 10, 60, 24);
    setTag(w, std::to_string(number));
    setHandle(w, newWindowHandle());
    globals().kind(kind).controls.push_back(registerControl(w, 2));
    return w;
}

void placeMixedDesign(DesignerWindow& designer, int components) {
    for (int i = 0; i < components; ++i) {
        const int n = i / 5 + 1;
        switch (i % 5) {
        case 0: place<QPlainTextEdit>(designer, ComponentKind::EditBox, n)->setPlainText("a\nb"); break;
        case 1: place<QPushButton>(designer, ComponentKind::Button, n)->setText(QStringLiteral("确定")); break;
        case 2: {
            auto* grid = place<QTableWidget>(designer, ComponentKind::Table, n);
            grid->setRowCount(2);
            grid->setColumnCount(3);
            break;
        }
        case 3: place<QPlainTextEdit>(designer, ComponentKind::TextBlock, n)->setPlainText(QStringLiteral("你好\n世界")); break;
        default: place<QLabel>(designer, ComponentKind::Label, n)->setText(QStringLiteral("标签"));
        }
    }
    globals().kind(ComponentKind::Button).eventKey = gb("按钮1_单击鼠标");
    for (int n = 1; n <= 100; ++n) {
        globals().eventRegistryKeys.push_back(gb("按钮") + std::to_string(n) + "|11");
        globals().eventRegistryLabels.push_back(gb("√ 单击鼠标"));
    }
}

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
    placeMixedDesign(designer, 500);

    for (auto _ : state) regeneratePageAndPreview();
    state.counters["page_bytes"] = static_cast<double>(readFileBytes(previewPagePath()).value_or("").size());

    setLivePreviewControls({});
    setChineseModeSwitch(nullptr);
    initGlobals();
    setRunDirectory("");
}
BENCHMARK(BM_RegeneratePageAndPreview500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
