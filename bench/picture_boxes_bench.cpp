// Picture boxes of a reopened design naming one large picture (4000 x 4000
// pixels, a small file): the time to give every box its picture, and the
// memory it adds.
#include "platform/picture_file.h"
#include "platform/text.h"
#include "qt_bench_main.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using namespace tarvel;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void BM_PictureBoxesNamingOneLargePicture(benchmark::State& state) {
    QTemporaryDir dir;
    QImage image(4000, 4000, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.path() + QStringLiteral("/大图.png");
    image.save(path);
    image = QImage();
    const std::string gbPath = toGb(path);
    double added = 0;
    for (auto _ : state) {
        forgetDesignPictures();
        const double before = residentMegabytes();
        std::vector<std::unique_ptr<QLabel>> boxes;
        for (int i = 0; i < state.range(0); ++i) {
            auto box = std::make_unique<QLabel>();
            box->setScaledContents(true);
            box->resize(120 + i % 7, 90 + i % 5);
            box->setPixmap(designPicture(gbPath, box->size()));
            boxes.push_back(std::move(box));
        }
        added = std::max(added, residentMegabytes() - before);
    }
    state.counters["added_MB"] = added;
    forgetDesignPictures();
}
BENCHMARK(BM_PictureBoxesNamingOneLargePicture)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
