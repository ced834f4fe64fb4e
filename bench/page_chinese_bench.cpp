// Time to generate a Chinese page of 500 components of mixed kinds, with
// events: from plain data, and from live controls into the HTML editor.
#include "codegen/page_chinese.h"

#include "../tests/codegen/design_line_fixtures.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/mode_switch.h"
#include "live_design.h"
#include "livecode/live_generators.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvel;
using namespace tarvel::test;

PageDesign mixedDesign(int components) {
    PageDesign d;
    d.title = gb("无标题");
    d.pageEventKey = gb("开发窗口_单击鼠标");
    d.eventKeys.push_back(gb("开发窗口|11"));
    d.eventLabels.push_back(gb("√ 单击鼠标"));
    for (int i = 0; i < components; ++i) {
        const std::string n = std::to_string(i / 5 + 1);
        switch (i % 5) {
        case 0: {
            const std::string name = "编辑框" + n;
            d.kind(ComponentKind::EditBox).components.push_back(component(editBoxLine(name.c_str(), "多行输入", "a\r\nb")));
            d.eventKeys.push_back(gb(name) + "|11");
            d.eventLabels.push_back(gb("√ 单击鼠标"));
            break;
        }
        case 1: {
            const std::string name = "按钮" + n;
            d.kind(ComponentKind::Button).components.push_back(component(buttonLine(name.c_str(), "OK", "普通按钮")));
            d.eventKeys.push_back(gb(name) + "|11");
            d.eventLabels.push_back(gb("√ 单击鼠标"));
            break;
        }
        case 2: {
            ComponentDesign c = component(tableLine(("表格" + n).c_str()));
            c.cells = cells({{"1", "2", "3"}, {"4", "5", "6"}});
            d.kind(ComponentKind::Table).components.push_back(c);
            break;
        }
        case 3: {
            ComponentDesign c = component(textBlockLine(("文本框" + n).c_str()));
            c.text = gb("你好\r\n世界");
            d.kind(ComponentKind::TextBlock).components.push_back(c);
            break;
        }
        default:
            d.kind(ComponentKind::Label).components.push_back(component(labelLine(("标签" + n).c_str(), "x", "XXX")));
        }
    }
    d.kind(ComponentKind::EditBox).eventKey = gb("编辑框1_单击鼠标");
    d.kind(ComponentKind::Button).eventKey = gb("按钮1_单击鼠标");
    return d;
}

void BM_GeneratePageChinese500(benchmark::State& state) {
    const PageDesign design = mixedDesign(500);
    for (auto _ : state) benchmark::DoNotOptimize(buildPageTextChinese(design));
}
BENCHMARK(BM_GeneratePageChinese500)->Unit(benchmark::kMillisecond);

void BM_GeneratePageChineseLive500(benchmark::State& state) {
    initGlobals();
    DesignerWindow designer;
    CodeEditor editor;
    editor.setObjectName(QStringLiteral("HTML_代码编辑框"));
    QCheckBox chineseMode;  // as on the main window: found once, read per control
    chineseMode.setChecked(true);
    setChineseModeSwitch(&chineseMode);
    bench::placeMixedLiveDesign(designer, 500);
    for (auto _ : state) generatePageChinese();
    state.counters["bytes"] = static_cast<double>(editor.gbText().size());
    setChineseModeSwitch(nullptr);
    initGlobals();
}
BENCHMARK(BM_GeneratePageChineseLive500)->Unit(benchmark::kMillisecond);

}  // namespace
