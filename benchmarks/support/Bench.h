#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "support/core/TestWorld.h"

/// A benchmark program is Google Benchmark functions, and targets that name them:
///
///     BENCHMARK(Frame);
///     BENCHMARK(PlainLoop);
///     const auto kCost = bench::Ratio("A frame against a plain loop", "Frame", "PlainLoop", 3);
///
/// Each benchmark runs three times, unless it sets its own repetitions. Its best run gives its time and
/// the counters that depend on the machine, and its worst run gives its counts. The program prints each
/// figure beside its target; `--table` prints them as rows of a Markdown table.
///
/// `--counts` runs only the benchmarks that a Count names, prints their counts and exits 1 when one is
/// over its target or was not measured. Each repetition of a benchmark of steady frames then runs
/// kCountedFrames iterations on one fixture, and any other one iteration. It takes seconds, and ./test runs
/// it for every program.
namespace bench {

/// Iterations of each repetition of a benchmark of steady frames under --counts, so that what happens
/// in some frames only, such as every other one, shows.
constexpr int kCountedFrames = 10;

struct Target {
    ~Target() {}  // Not trivial, so that a table of targets does not count as unused.
};

/// One benchmark's time per iteration over another's. A name includes its argument: "Load/1000".
Target Ratio(std::string what, std::string measured, std::string reference, double atMost);
/// A counter that a benchmark sets in `state.counters` and that depends on the machine: memory, the CPU
/// time of a frame.
Target Counter(std::string what, std::string benchmark, std::string counter, double atMost);
/// A counter that does not depend on how busy the machine is, such as allocations, graphics objects, draw
/// calls or objects left, and that an iteration or two already shows.
Target Count(std::string what, std::string benchmark, std::string counter, double atMost);

/// Marks a benchmark whose iterations are steady frames of one fixture: `BENCHMARK(Frame)->Apply(
/// bench::SteadyFrames)`. It runs a frame of its own before its loop, so that what a fixture's first frame
/// makes once is not counted.
void SteadyFrames(benchmark::internal::Benchmark* benchmark);

/// How often this thread has called operator new.
std::uint64_t Allocations();
/// The process's resident memory, now and at its highest since ResetPeakMemory.
double ResidentMegabytes();
double PeakMegabytes();
void ResetPeakMemory();

/// The program's one app. The first call starts it, after `prepare` has had its say.
TestWorld& World(void (*prepare)(TestWorld&) = nullptr);

}  // namespace bench
