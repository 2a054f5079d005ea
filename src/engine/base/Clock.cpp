/*
 * Counts 100 ns ticks on a steady clock and turns them into game time once per frame. BeginFrame
 * compares the count with that of the frame before and stores the results in static fields, which
 * then hold still until its next call. Freezing puts one stored count behind both RealTicks and
 * UniversalNow, and Advance moves that count.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/base/Error.h"

namespace vantor {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

/// A stall, such as a long load, must not make the game jump.
constexpr double kLongestFrame = 1.0 / 3;

std::atomic<bool> g_isFrozen = false;
std::atomic<std::int64_t> g_frozenTicks = 0;
std::atomic<std::int64_t> g_frozenDateAtZero = 0;
std::int64_t g_frameTicks = 0;

std::int64_t RealTicks() {
    static const auto start = std::chrono::steady_clock::now();
    if (g_isFrozen) return g_frozenTicks;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start).count();
}

double ToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / DateTime::kTicksPerSecond;
}

}  // namespace

void Clock::SetScale(float scale) {
    // The negated test also refuses NaN, for which every comparison is false.
    if (!(scale >= 0 && scale <= 100))
        throw Error("the time scale must lie between 0 and 100, not {}", scale);
    s_scale = scale;
}

double Clock::RealTime() {
    return ToSeconds(RealTicks());
}

DateTime Clock::UniversalNow() {
    if (g_isFrozen) return DateTime(g_frozenDateAtZero + g_frozenTicks);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(DateTime::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

void Clock::Freeze(DateTime universalNow) {
    // Freezing starts at the running frame's ticks, so the next frame sees no time pass unless
    // Advance is called. A second Freeze keeps the ticks and changes only the date.
    if (!g_isFrozen) g_frozenTicks = g_frameTicks;
    g_frozenDateAtZero = universalNow.Ticks() - g_frozenTicks;
    g_isFrozen = true;
}

void Clock::Advance(double seconds) {
    if (!g_isFrozen) throw Error("only a frozen clock can be advanced");
    g_frozenTicks += std::llround(seconds * DateTime::kTicksPerSecond);
}

void Clock::SetFramePace(double seconds) {
    if (!(seconds >= 0 && seconds <= kLongestFrame))
        throw Error("a frame's pace must lie between 0 and {} s, not {}", kLongestFrame, seconds);
    s_framePace = seconds;
}

void Clock::BeginFrame() {
    const std::int64_t now = RealTicks();
    const bool isPaced = s_framePace > 0 && !g_isFrozen;
    const double passed = isPaced ? s_framePace : ToSeconds(now - g_frameTicks);
    // At scale 1 a stall of 2 s moves game time by 1/3 s, but 2 s put on a frozen clock by Advance
    // count in full.
    const double delta = (g_isFrozen ? passed : std::min(passed, kLongestFrame)) * s_scale;
    g_frameTicks = now;

    s_unscaledDelta = static_cast<float>(passed);
    s_unscaledTime = isPaced ? s_unscaledTime + passed : ToSeconds(now);
    s_delta = static_cast<float>(delta);
    s_time += delta;
    ++s_frame;
}

}  // namespace vantor
