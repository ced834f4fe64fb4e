// Cost of pinyin initials: the first pass over all GB2312 characters, then table hits.
#include "platform/pinyin.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> allHanzi() {
    std::vector<std::string> out;
    for (int hi = 0xB0; hi <= 0xF7; ++hi)
        for (int lo = 0xA1; lo <= 0xFE; ++lo) out.push_back({static_cast<char>(hi), static_cast<char>(lo)});
    return out;
}

void firstAndCachedLookups(benchmark::State& state) {
    const std::vector<std::string> chars = allHanzi();
    for (auto _ : state)
        for (const std::string& c : chars) benchmark::DoNotOptimize(tarvel::pinyinInitial(c));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(chars.size()));
}
BENCHMARK(firstAndCachedLookups);

}  // namespace

BENCHMARK_MAIN();
