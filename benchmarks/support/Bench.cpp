#include "support/Bench.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace {

struct Goal {
    std::string what;
    std::string figure;
    std::string reference;  // Empty when the figure stands alone.
    double atMost;
};

thread_local std::uint64_t t_allocations = 0;
std::optional<TestWorld> g_world;

/// Keeps each benchmark's least seconds per iteration under its name, and its counters under "name:counter".
class Figures : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
            const std::string name = arguments.empty() ? function : function + "/" + arguments;
            if (run.error_occurred) fmt::print("{} failed: {}\n", name, run.error_message);
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            KeepLeast(name, run.real_accumulated_time / run.iterations);
            for (const auto& [counter, value] : run.counters) KeepLeast(name + ":" + counter, value);
        }
    }

    void Print(const Goal& goal) const {
        const bool isRatio = !goal.reference.empty();
        if (!m_figures.contains(goal.figure) || (isRatio && !m_figures.contains(goal.reference))) {
            return fmt::print("{:<78} not measured\n", goal.what);
        }
        const double measured = m_figures.at(goal.figure);
        const double reference = isRatio ? m_figures.at(goal.reference) : 1;
        const double figure = measured / reference;
        fmt::print("{:<78} {:>8.2f}  at most {:<5g} {:<6} {}\n", goal.what, figure, goal.atMost,
                   figure <= goal.atMost ? "met" : "MISSED",
                   isRatio ? Time(measured) + " / " + Time(reference) : "");
    }

private:
    static std::string Time(double seconds) {
        if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
        return seconds < 1e-3 ? fmt::format("{:.1f} us", seconds * 1e6)
                              : fmt::format("{:.1f} ms", seconds * 1e3);
    }

    void KeepLeast(const std::string& name, double value) {
        double& least = m_figures.try_emplace(name, value).first->second;
        least = std::min(least, value);
    }

    std::map<std::string, double> m_figures;
};

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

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

Target Ratio(std::string what, std::string measured, std::string reference, double atMost) {
    vantor::Forever<std::vector<Goal>>().push_back(
        {std::move(what), std::move(measured), std::move(reference), atMost});
    return {};
}

Target Counter(std::string what, std::string benchmark, std::string counter, double atMost) {
    return Ratio(std::move(what), benchmark + ":" + counter, "", atMost);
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
    std::ofstream("/proc/self/clear_refs") << "5";
}

TestWorld& World(void (*prepare)(TestWorld&)) {
    if (g_world) return *g_world;
    g_world.emplace();
    if (prepare) prepare(*g_world);
    g_world->Start();
    return *g_world;
}

}  // namespace bench

int main(int argumentCount, char** arguments) {
    char repetitions[] = "--benchmark_repetitions=3";
    char duration[] = "--benchmark_min_time=0.2";
    std::vector<char*> line = {arguments[0], repetitions, duration};
    line.insert(line.end(), arguments + 1, arguments + argumentCount);
    int count = static_cast<int>(line.size());
    benchmark::Initialize(&count, line.data());
    if (benchmark::ReportUnrecognizedArguments(count, line.data())) return 2;

    vantor::Log::SetConsoleLevel(vantor::LogLevel::Error);
    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    g_world.reset();
    for (const Goal& goal : vantor::Forever<std::vector<Goal>>()) figures.Print(goal);
}
