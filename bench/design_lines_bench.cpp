// Cost of the design text: 500 components of one kind with their records
// (the record look-up is linear per component), and all eleven kinds.
#include "core/component_record.h"
#include "core/design_line.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using tarvel::ComponentKind;
using tarvel::ComponentState;

// Plain values, with no widget behind them. Numbers start at 1 and each component differs in
// number, handle and place: the third is "3", handle 1003, at (3, 6).
std::vector<ComponentState> states(int count) {
    std::vector<ComponentState> out;
    for (int i = 1; i <= count; ++i) {
        ComponentState s;
        s.number = std::to_string(i);
        s.handle = 1000 + i;
        s.left = i;
        s.top = 2 * i;
        s.width = 80;
        s.height = 24;
        s.caption = tarvel::gb("标签") + s.number;
        out.push_back(s);
    }
    return out;
}

void labels(benchmark::State& state) {
    const std::vector<ComponentState> components = states(static_cast<int>(state.range(0)));
    std::vector<std::string> records;
    // Records go in backwards, so with 500 components the record at index 0 belongs to number 500
    // and none shares its component's index. Built before the timed loop, they add nothing to the
    // figure.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        records.push_back(tarvel::defaultRecord(ComponentKind::Label, *it));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tarvel::buildDesignLines(ComponentKind::Label, components, records, {}, tarvel::CodeMode::Chinese));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(labels)->Arg(500)->Unit(benchmark::kMillisecond);

void everyKindWithoutRecords(benchmark::State& state) {
    // The same 45 states serve every kind, so one iteration builds 45 * 11 = 495 components, close
    // to the 500 of the labels run.
    const std::vector<ComponentState> components = states(45);
    for (auto _ : state)
        for (const auto& k : tarvel::kindTable())
            benchmark::DoNotOptimize(tarvel::buildDesignLines(k.kind, components, {}, {}, tarvel::CodeMode::English));
    // The 45 repeats the count passed to states() above; change both together or the items per
    // second go wrong.
    state.SetItemsProcessed(state.iterations() * 45 * tarvel::kKindCount);
}
BENCHMARK(everyKindWithoutRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
