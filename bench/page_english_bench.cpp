// Time to generate a plain-HTML page of 500 components of mixed kinds, every
// one with a registered event.
#include "codegen/page_english.h"

#include "../tests/codegen/english_design.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvel;
using namespace tarvel::test;

PageDesign mixedDesign(int components) {
    PageDesign d;
    d.title = gb("无标题");
    d.pageEventKey = gb("开发窗口_单击鼠标");
    addEvent(d, "开发窗口", 11, "单击鼠标");
    for (int i = 0; i < components; ++i) {
        const std::string n = std::to_string(i / 5 + 1);
        switch (i % 5) {
        case 0: d.kind(ComponentKind::EditBox).components.push_back(editBox("编辑框" + n, "多行输入", "a\r\nb")); break;
        case 1: d.kind(ComponentKind::Button).components.push_back(button("按钮" + n, "OK", "普通按钮")); break;
        case 2: d.kind(ComponentKind::Table).components.push_back(table("表格" + n, {{"1", "2", "3"}, {"4", "5", "6"}})); break;
        case 3: d.kind(ComponentKind::TextBlock).components.push_back(textBlock("文本框" + n, "你好\r\n世界")); break;
        default: d.kind(ComponentKind::ComboBox).components.push_back(comboBox("组合框" + n, "无标题", "a|b|c|"));
        }
        const char* words[] = {"编辑框", "按钮", "表格", "文本框", "组合框"};
        addEvent(d, words[i % 5] + n, 4, "单击鼠标");
    }
    d.kind(ComponentKind::EditBox).eventKey = gb("编辑框1_单击鼠标");
    d.kind(ComponentKind::Button).eventKey = gb("按钮1_单击鼠标");
    d.kind(ComponentKind::Table).eventKey = gb("表格1_单击鼠标");
    d.kind(ComponentKind::TextBlock).eventKey = gb("文本框1_单击鼠标");
    d.kind(ComponentKind::ComboBox).eventKey = gb("组合框1_单击鼠标");
    return d;
}

void BM_GeneratePageEnglish500(benchmark::State& state) {
    const PageDesign design = mixedDesign(500);
    for (auto _ : state) benchmark::DoNotOptimize(buildPageEnglish(design));
}
BENCHMARK(BM_GeneratePageEnglish500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
