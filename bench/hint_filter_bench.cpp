// One keystroke of the pinyin-initial typing pass over a hint list the size
// of the largest one (about a thousand candidates), for 1 to 9 typed letters.
#include "core/globals.h"
#include "editors/html_hint_tables.h"
#include "editors/pinyin_filter.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> largeCandidateList() {
    const std::vector<std::string> tags = tarvel::splitLines(tarvel::htmlTagHintText());
    std::vector<std::string> out;
    while (out.size() < 1000) out.insert(out.end(), tags.begin(), tags.end());
    return out;
}

void typingPass(benchmark::State& state) {
    tarvel::initGlobals();
    const std::vector<std::string> candidates = largeCandidateList();
    const std::string letters = "bgbtbgbtb";
    const auto n = static_cast<size_t>(state.range(0));
    tarvel::PinyinFilterSet set = tarvel::htmlPinyinFilterSet();
    // Earlier letters typed, so the accepted slots hold them.
    for (size_t k = 0; k + 1 < n; ++k)
        tarvel::filterHintsByPinyinInitials(set, candidates, std::string(1, letters[k]));
    const std::string last(1, letters[n - 1]);
    for (auto _ : state) {
        set.typedLetters.resize(n - 1);
        benchmark::DoNotOptimize(tarvel::filterHintsByPinyinInitials(set, candidates, last));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(candidates.size()));
}
BENCHMARK(typingPass)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
