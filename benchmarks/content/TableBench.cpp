/*
 * Compares eager and lazy loading of a 20,000-row table with a mawk process that sums the numeric
 * columns of the same text. SceneTable makes both the text and the mawk program from one set of
 * sample values, so the two agree on which columns are numeric.
 */
#include "content/tables/Tables.h"
#include "support/Bench.h"
#include "support/core/Process.h"

using namespace Brindle;

namespace {

constexpr int kRows = 20'000;

/// A scene table, and a mawk program that sums its numeric columns.
struct SceneTable {
    SceneTable() {
        std::vector<std::string> samples(91, "1234");
#define SAMPLE(Value, Name, column, ...)                                      \
    if (std::is_same_v<Value, std::string>) samples[column] = "Scene/" #Name; \
    if (std::is_same_v<Value, bool>) samples[column] = "TRUE";                \
    if (std::is_same_v<Value, float>) samples[column] = "123.45";
        ORVALEN_SCENE_COLUMNS(SAMPLE)

        std::string afterId;
        program = "{ sum += $1";
        for (size_t column = 1; column < samples.size(); ++column) {
            afterId += "\t" + samples[column];
            // "1234" and "123.45" pass, "TRUE" and the "Scene/" names do not. Indexes start at 0
            // and mawk's fields at 1, so column 5 is added as $6.
            if (samples[column].starts_with("123")) program += fmt::format(" + ${}", column + 1);
        }
        program += " } END { print sum }";
        // Rows differ in the id alone, which takes the place of column 0.
        for (int id = 0; id < kRows; ++id) text += fmt::format("{}{}\n", id, afterId);
    }

    std::string text;
    std::string program;
};

template <bool kIsLazy>
void LoadSceneTable(benchmark::State& state) {
    const SceneTable table;
    // A static switch that outlives the benchmark, so each variant sets it before loading.
    DataProvider::IsDelayLoad = kIsLazy;
    for (auto _ : state) DataInstance<Tab_SceneClass>::Instance().Load(table.text);
}

void Mawk(benchmark::State& state) {
    const SceneTable table;
    const TempFolder folder;
    const std::string file = folder.Write("SceneClass.txt", table.text);
    for (auto _ : state) {
        // The time takes in starting the process and reading the file; the file is written before
        // the loop.
        if (Process::Run({"mawk", "-F", "\t", table.program, file}).exitCode != 0)
            state.SkipWithError("mawk failed");
    }
}

BENCHMARK(LoadSceneTable<false>)->Name("EagerTable");
BENCHMARK(LoadSceneTable<true>)->Name("LazyTable");
BENCHMARK(Mawk)->Iterations(5);

const bench::Target kTargets[] = {
    bench::Ratio("An eager load of 20,000 scene rows / mawk summing them", "EagerTable", "Mawk", 1),
    bench::Ratio("A lazy load / an eager one", "LazyTable", "EagerTable", 0.25),
};

}  // namespace
