// Cost of one GB18030 conversion each way, for the short texts the program
// converts by the thousand (item texts, captions, records).
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_GbToUtf8(benchmark::State& state) {
    const std::string text = tarvel::gb("组合框12里选城市");
    for (auto _ : state) benchmark::DoNotOptimize(tarvel::gbToUtf8(text));
}
BENCHMARK(BM_GbToUtf8);

void BM_Utf8ToGb(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvel::utf8ToGb("组合框12里选城市"));
}
BENCHMARK(BM_Utf8ToGb);

}  // namespace

BENCHMARK_MAIN();
