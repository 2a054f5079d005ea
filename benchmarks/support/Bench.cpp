/*
 * Runs a benchmark program and holds its figures against its goals. Ratio, Counter and Count add
 * goals to one shared list while the program's static objects are initialised, so the list is full
 * when main begins. main turns the command line into library options, and the library hands its
 * runs to Figures, which keeps one number per name. Printing waits until the benchmarks are over,
 * because a ratio needs the figures of two of them. The replaced operator new counts allocations
 * per thread, and one lazily started world serves the whole program.
 */
#include "support/Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace {

// The figure and the reference are keys into Figures: "Frame" or "Load/1000" for a time,
// "Frame:drawCalls" for a counter.
struct Goal {
    std::string what;
    std::string figure;
    std::string reference;  // Empty when the figure stands alone.
    double atMost;
    std::string countedIn;  // The benchmark of a count; empty for the figures that depend on the machine.
};

/// How the figures are printed: in columns, or as rows of a Markdown table that begin with the group.
struct Style {
    std::string group;  // Empty for columns.
};

// Per thread, so that allocations of background threads neither race with this count nor add to
// it.
thread_local std::uint64_t t_allocations = 0;
std::optional<TestWorld> g_world;

/// Keeps each benchmark's least seconds per iteration under its name, and its counters under "name:counter":
/// the largest of a count, which a single good repetition must not hide, and the least of any other.
class Figures : public benchmark::BenchmarkReporter {
public:
    // The counts must be known before the first run arrives, since Keep chooses between largest
    // and least by them.
    explicit Figures(const std::vector<Goal>& goals) {
        for (const Goal& goal : goals) {
            if (!goal.countedIn.empty()) m_counts.insert(goal.figure);
        }
    }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The name is built from function and arguments alone. The library's full name also
            // carries settings such as "/iterations:1/manual_time", which a goal would otherwise
            // have to repeat.
            const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
            const std::string name = arguments.empty() ? function : function + "/" + arguments;
            if (run.error_occurred) fmt::print("{} failed: {}\n", name, run.error_message);
            // Aggregates such as the mean and median arrive as runs too, and are passed over so
            // that they do not compete with real repetitions.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Keep(name, run.real_accumulated_time / run.iterations);
            for (const auto& [counter, value] : run.counters) Keep(name + ":" + counter, value);
        }
    }

    /// Whether the goal was measured and met.
    bool Print(const Goal& goal, const Style& style) const {
        const bool isRatio = !goal.reference.empty();
        // A ratio needs both of its figures. A benchmark that failed or was filtered out leaves
        // its goal not measured, which counts as not met.
        if (!m_figures.contains(goal.figure) || (isRatio && !m_figures.contains(goal.reference))) {
            if (style.group.empty())
                fmt::print("{:<78} not measured\n", goal.what);
            else
                fmt::print("| {} | {} | not measured | at most {:g} | |\n", style.group, goal.what,
                           goal.atMost);
            return false;
        }
        const double measured = m_figures.at(goal.figure);
        const double reference = isRatio ? m_figures.at(goal.reference) : 1;
        const double figure = measured / reference;
        // The limit itself passes, so a goal of at most 0 is met by exactly 0.
        const bool isMet = figure <= goal.atMost;
        const std::string times = isRatio ? Time(measured) + " / " + Time(reference) : "";
        if (style.group.empty()) {
            fmt::print("{:<78} {:>8.2f}  at most {:<5g} {:<6} {}\n", goal.what, figure, goal.atMost,
                       isMet ? "met" : "MISSED", times);
        } else {
            fmt::print("| {} | {}{} | {:.2f} | at most {:g} | {} |\n", style.group, goal.what,
                       isRatio ? " (" + times + ")" : "", figure, goal.atMost, isMet ? "met" : "**missed**");
        }
        return isMet;
    }

private:
    static std::string Time(double seconds) {
        if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
        return seconds < 1e-3 ? fmt::format("{:.1f} us", seconds * 1e6)
                              : fmt::format("{:.1f} ms", seconds * 1e3);
    }

    void Keep(const std::string& name, double value) {
        // The first value is stored as it is, and later ones are compared with it. Repetitions of
        // 0, 3 and 0 leave 3 for a count, while times of 5, 4 and 6 leave 4.
        double& kept = m_figures.try_emplace(name, value).first->second;
        kept = m_counts.contains(name) ? std::max(kept, value) : std::min(kept, value);
    }

    std::set<std::string> m_counts;
    std::map<std::string, double> m_figures;
};

/// A filter that selects the benchmarks of the goals' counts, each with all its repetitions.
std::string FilterOfCounts(const std::vector<Goal>& goals) {
    // Goals in "SpriteFrames" and "UnchangedFrames" give "^(SpriteFrames|UnchangedFrames)(/|$)". A
    // benchmark with two counts appears twice, which changes nothing in what matches.
    std::string names;
    for (const Goal& goal : goals) {
        if (goal.countedIn.empty()) continue;
        if (!names.empty()) names += '|';
        for (const char c : goal.countedIn) {
            if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) names += '\\';
            names += c;
        }
    }
    // The ending admits arguments and settings after a slash, but keeps "Frame" from also
    // selecting "FrameLong".
    return names.empty() ? "" : "^(" + names + ")(/|$)";
}

// The kernel writes lines such as "VmRSS:   10240 kB". The number parser skips the blanks and
// stops at the unit, and 10240 / 1024 gives 10. A missing field gives 0.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

// This replaces the global operator for the whole program. The standard array form calls it too,
// so arrays are counted. Its memory comes from malloc, so the operators below must release it with
// free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace bench {

// The returned value is empty; the work is the new entry in the list. Goals are printed in the
// order of these calls.
Target Ratio(std::string what, std::string measured, std::string reference, double atMost) {
    vantor::Forever<std::vector<Goal>>().push_back(
        {std::move(what), std::move(measured), std::move(reference), atMost});
    return {};
}

Target Counter(std::string what, std::string benchmark, std::string counter, double atMost) {
    return Ratio(std::move(what), benchmark + ":" + counter, "", atMost);
}

Target Count(std::string what, std::string benchmark, std::string counter, double atMost) {
    // The name is copied here because the next line still needs it. That line marks the last goal
    // in the list, so it must directly follow the call that adds it.
    Counter(std::move(what), benchmark, std::move(counter), atMost);
    vantor::Forever<std::vector<Goal>>().back().countedIn = std::move(benchmark);
    return {};
}

void SteadyFrames(benchmark::internal::Benchmark* benchmark) {
    vantor::Forever<std::vector<benchmark::internal::Benchmark*>>().push_back(benchmark);
}

std::uint64_t Allocations() {
    return t_allocations;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

void ResetPeakMemory() {
    // The temporary stream is flushed and closed at the end of the statement, so the peak is reset
    // before the caller goes on.
    std::ofstream("/proc/self/clear_refs") << "5";
}

TestWorld& World(void (*prepare)(TestWorld&)) {
    // Later calls return the running world and ignore their `prepare`, so the first caller's
    // options hold for the whole program.
    if (g_world) return *g_world;
    g_world.emplace();
    if (prepare) prepare(*g_world);
    g_world->Start();
    return *g_world;
}

}  // namespace bench

int main(int argumentCount, char** arguments) {
    const std::vector<Goal>& goals = vantor::Forever<std::vector<Goal>>();
    bool countsOnly = false;
    Style style;
    // The defaults come first because the library lets a later option override an earlier one.
    std::vector<std::string> options = {"--benchmark_repetitions=3", "--benchmark_min_time=0.2"};
    for (int i = 1; i < argumentCount; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--counts") {
            // Inserted behind the two defaults, these override the minimum time, yet still give
            // way to options from the command line wherever `--counts` stands in it.
            countsOnly = true;
            // A count does not need time to settle, but it needs the frames that differ from the rest.
            options.insert(options.begin() + 2,
                           {"--benchmark_min_time=0", "--benchmark_filter=" + FilterOfCounts(goals)});
            for (benchmark::internal::Benchmark* frames :
                 vantor::Forever<std::vector<benchmark::internal::Benchmark*>>())
                frames->Iterations(bench::kCountedFrames);
        } else if (argument == "--table") {
            style.group = std::filesystem::path(arguments[0]).filename().string();
            if (style.group.ends_with("_bench")) style.group.resize(style.group.size() - 6);
        } else {
            options.emplace_back(argument);
        }
    }
    // This must come before the run: the library takes an empty filter to mean every benchmark.
    if (countsOnly && std::ranges::none_of(goals, [](const Goal& goal) { return !goal.countedIn.empty(); })) {
        fmt::print("No counts to check\n");
        return 0;
    }

    // The pointers lead into the strings of `options`, which must not change from here on.
    // Initialize removes the options it knows from `line` and lowers `count`.
    std::vector<char*> line = {arguments[0]};
    for (std::string& option : options) line.push_back(option.data());
    int count = static_cast<int>(line.size());
    benchmark::Initialize(&count, line.data());
    if (benchmark::ReportUnrecognizedArguments(count, line.data())) return 2;

    vantor::Log::SetConsoleLevel(vantor::LogLevel::Error);
    Figures figures(goals);
    benchmark::RunSpecifiedBenchmarks(&figures);
    // The world ends here, inside main, rather than among the static objects at exit. The figures
    // are plain numbers by now and do not need it.
    g_world.reset();
    bool isEveryCountMet = true;
    for (const Goal& goal : goals) {
        if (countsOnly && goal.countedIn.empty()) continue;
        const bool isMet = figures.Print(goal, style);
        if (!goal.countedIn.empty()) isEveryCountMet = isEveryCountMet && isMet;
    }
    // A missed goal fails the program only under `--counts`; a full run returns 0 whatever its
    // figures.
    return countsOnly && !isEveryCountMet ? 1 : 0;
}
