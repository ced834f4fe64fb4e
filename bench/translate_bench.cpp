// Throughput of the keyword translator on a generated ZivHTML page, of the
// direct table-scan reading on a smaller one, and, as the floor to compare
// with, of a byte-at-a-time copy of the page that tests every byte against
// the delimiters.
#include "platform/text.h"
#include "translate/keyword_table.h"
#include "translate/plain_translator.h"
#include "translate/translator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// One page section: head with style rules, tags with Chinese attributes,
// ids and events, Chinese text, and a script region.
const char* const kSection =
    "<开头>\r\n"
    "<标题>我的页面</标题>\r\n"
    "<样式表 type=text/css>\r\n"
    "#按钮1{定位:绝对定位; 左边:120px; 上边:40px; 宽度:75px; 高度:25px; 背景颜色:#FF0000;}\r\n"
    "#标签2{定位:绝对定位; 左边:12px; 上边:4px; 字体尺寸:9pt; 文本水平位置:居中;}\r\n"
    "#是\\>否{定位:绝对定位; 左边:12px; 上边:34px; 宽度:59px; 高度:24px;}\r\n"
    "</样式表>\r\n"
    "</开头>\r\n"
    "<内容 背景颜色=#FFFFFF 文档左边=0>\r\n"
    "<定义元素 身份=按钮1 类名=甲 单击鼠标=\"按钮1()\">欢迎使用网页</定义元素>\r\n"
    "<输入域 类型=提交按钮 值=确定 身份=编辑框1 鼠标移入=\"编辑框1()\">\r\n"
    "<定义元素 身份=\"是&gt;否\"><输入域 类型=选择框 单击鼠标=\"选择框1()\"></定义元素>\r\n"
    "<换行/>\r\n"
    "这是一段中文文本，没有任何关键字，只有说明文字和一些标点。\r\n"
    "\t<段落>段落文字 标题</段落>\r\n"
    "<表格 边框=1 宽度=300><表格行><表格列>单元格</表格列></表格行></表格>\r\n"
    "<脚本 type=text/javascript>\r\n"
    "函数 按钮1(){\r\n"
    "  变量 甲 = 接口.取身份(\"编辑框1\");\r\n"
    "  如果真(甲.内容 == \"\") { 警告框(\"请输入\"); 返回; }\r\n"
    "  否则 { 甲.样式.左边 = 10 + 数学类型.取随机数(); }\r\n"
    "\r\n"
    "}\r\n"
    "</脚本>\r\n"
    "</内容>\r\n";

std::string makePage(size_t bytes) {
    const std::string section = tarvel::gb(kSection);
    std::string page = tarvel::gb("<文件声明>\r\n");
    while (page.size() < bytes) page += section;
    return page + tarvel::gb("</文件声明>\r\n");
}

void translateIndexed(benchmark::State& state) {
    const std::string page = makePage(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tarvel::translateHtmlText(page));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void translatePlain(benchmark::State& state) {
    const std::string page = makePage(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tarvel::plainTranslateHtmlText(page));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void byteScan(benchmark::State& state) {
    const std::string page = makePage(static_cast<size_t>(state.range(0)));
    std::array<bool, 256> delimiter{};
    for (const std::string& d : tarvel::tokenDelimiters()) delimiter[static_cast<unsigned char>(d[0])] = true;
    for (auto _ : state) {
        std::string out;
        out.reserve(page.size());
        size_t cuts = 0;
        for (const char c : page) {
            out.push_back(c);
            cuts += delimiter[static_cast<unsigned char>(c)];
        }
        benchmark::DoNotOptimize(cuts);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

BENCHMARK(translateIndexed)->Arg(10 << 20)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(translatePlain)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(byteScan)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The tables are Qt resources; no event loop is needed.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
