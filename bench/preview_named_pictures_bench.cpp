// The live preview's reload of a page whose design names N pictures outside
// the preview folder: the page written and shown, the event loop run until
// the browser has loaded it with every picture; and the look-ups of the
// named files that such a reload makes.
#include "livecode/preview.h"

#include "core/attribute_value.h"
#include "core/globals.h"
#include "live_preview_world.h"
#include "platform/files.h"
#include "platform/page_files.h"
#include "platform/text.h"
#include "platform/web_view.h"
#include "qt_bench_main.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tarvel;

QByteArray smallPng() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// N picture boxes, each naming a picture of its own.
std::vector<std::string> namePictures(int count) {
    const std::string folder = runPath("pictures");
    createDirectory(folder);
    const QByteArray png = smallPng();
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const std::string path = folder + "/p" + std::to_string(i) + ".png";
        // Written plainly: the setup is not what is measured.
        QFile file(fromGb(path));
        if (file.open(QIODevice::WriteOnly)) file.write(png);
        globals().kind(ComponentKind::PictureBox).records.push_back(gb("图片框") + std::to_string(i + 1) + "|11|0|0|3|2|" +
                                                                    gb("真|风景|") + path + "|XXX");
        paths.push_back(path);
    }
    return paths;
}

// The page showing the pictures; a mark of the reload in their addresses
// keeps the browser from taking them from its own cache.
std::string pageShowing(const std::vector<std::string>& pictures, const std::string& reloadMark) {
    std::string page = "<html><body>";
    for (const std::string& path : pictures) page += "<img src=\"" + urlPathValue(path) + reloadMark + "\">";
    return page + "</body></html>";
}

// Writes the preview page and runs the event loop until the browser loaded it.
bool reload(QWebEngineView& view) {
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool finished) {
        ok = finished;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    writePreviewPage();
    loop.exec();
    return ok;
}

int picturesShown(QWebEngineView& view) {
    QEventLoop loop;
    int shown = -1;
    view.page()->runJavaScript("Array.from(document.images).filter(i => i.naturalWidth === 3).length",
                               [&](const QVariant& v) {
                                   shown = v.toInt();
                                   loop.quit();
                               });
    loop.exec();
    return shown;
}

// Args: the number of pictures; 1 when the browser reads every picture anew
// (as at a page's first showing), 0 when it holds them from the load before.
void BM_PreviewReloadNamingPictures(benchmark::State& state) {
    bench::LivePreviewWorld world(false);
    const std::vector<std::string> pictures = namePictures(static_cast<int>(state.range(0)));
    const bool readAnew = state.range(1) != 0;
    world.editor.setGbText(pageShowing(pictures, readAnew ? "?0" : ""));
    std::unique_ptr<QWebEngineView> view(makePageBrowser(nullptr));
    view->resize(800, 600);
    view->show();
    LivePreviewControls c = livePreviewControls();
    c.showPage = [&view](const std::string& gbPath) { showLocalPage(*view, gbPath, designChosenFiles()); };
    setLivePreviewControls(c);
    if (!reload(*view)) state.SkipWithError("the preview did not load");
    int reloads = 0;
    for (auto _ : state) {
        if (readAnew) {
            state.PauseTiming();
            world.editor.setGbText(pageShowing(pictures, "?" + std::to_string(++reloads)));
            state.ResumeTiming();
        }
        if (!reload(*view)) state.SkipWithError("the preview did not load");
    }
    state.counters["pictures_shown"] = picturesShown(*view);
}
BENCHMARK(BM_PreviewReloadNamingPictures)
    ->Args({1000, 1})->Args({3000, 1})->Args({1000, 0})->Args({3000, 0})
    ->Unit(benchmark::kMillisecond);

// The allow-list's own part of such a reload: the named files looked up once
// for the page, then each picture's address resolved by the request guard
// and by the scheme handler.
void BM_NamedPictureLookups(benchmark::State& state) {
    bench::LivePreviewWorld world(false);
    const int count = static_cast<int>(state.range(0));
    namePictures(count);
    const std::vector<std::string> named = designChosenFiles();
    const std::string folder = folderOf(previewPagePath());
    for (auto _ : state) {
        const PageFiles files(folder, named);
        int served = 0;
        for (const std::string& path : named)
            for (int pass = 0; pass < 2; ++pass) served += files.fileFor(pageAddress(path)).has_value();
        if (served != 2 * count) state.SkipWithError("a named picture was not served");
    }
}
BENCHMARK(BM_NamedPictureLookups)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
