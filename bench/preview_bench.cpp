// Time to regenerate a 500-component design in Chinese mode and write the
// translated preview page (the browser's own loading is not part of it).
#include "livecode/preview.h"

#include "designer/designer_window.h"
#include "live_design.h"
#include "live_preview_world.h"
#include "platform/files.h"
#include "qt_bench_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarvel;

void BM_RegeneratePageAndPreview500(benchmark::State& state) {
    bench::LivePreviewWorld world(true);
    DesignerWindow designer;
    designer.setCaption(QStringLiteral("性能测试"));
    bench::placeMixedLiveDesign(designer, 500);

    // PREVIEW_PART=w times the write of the page alone.
    const char* part = std::getenv("PREVIEW_PART");
    if (part) regeneratePageAndPreview();
    for (auto _ : state) {
        if (part) writePreviewPage();
        else regeneratePageAndPreview();
    }
    state.counters["page_bytes"] = static_cast<double>(readFileBytes(previewPagePath()).value_or("").size());
}
BENCHMARK(BM_RegeneratePageAndPreview500)->Unit(benchmark::kMillisecond);

// The preview file's write alone, for a 62 KB page: what each Enter in the
// HTML editor pays for the file with dynamic generation on.
void BM_WritePreviewPage62K(benchmark::State& state) {
    bench::LivePreviewWorld world(true);
    std::string page;
    while (page.size() < 62 * 1024) page += "<DIV id=Label1 style=\"left:10px;top:10px\">text</DIV>\r\n";
    for (auto _ : state)
        if (!writePreviewPageFile(page)) state.SkipWithError("the preview page was not written");
}
BENCHMARK(BM_WritePreviewPage62K)->Unit(benchmark::kMillisecond);

}  // namespace
