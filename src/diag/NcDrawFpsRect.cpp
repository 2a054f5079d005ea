/*
 * Draws a small window with the average frame rate and the memory in use. OnFrame sums the rates,
 * Sample turns the sums into text and a colour at intervals and clears them, and OnOverlay draws
 * what Sample last left.
 */
#include "diag/NcDrawFpsRect.h"

#include "diag/Memory.h"
#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/scene/Waits.h"
#include "platform/android/AndroidFuction.h"

using namespace vantor;

namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1};

// Exactly 30 is green, and exactly 10 is already red.
Color ColorOfRate(float rate) {
    if (rate >= 30) return Color::Green;
    return rate > 10 ? kYellow : Color::Red;
}

}  // namespace

std::string NcDrawFpsRect::GetMemoryInfo() {
    // Added up before rounding down, so that only one fraction is lost.
    return std::to_string(memory::Mebibytes(memory::ManagedBytesInUse() + memory::NativeBytesInUse()));
}

std::string NcDrawFpsRect::GetAndroidMemory() {
    return std::to_string(AndroidFuction::CallPluginMethod<int>("AndroidMemory", "getRunningAppProcessInfo"));
}

void NcDrawFpsRect::OnFirstFrame() {
    m_bUpdate = true;
    StartRoutine(Sample());
}

void NcDrawFpsRect::OnFrame() {
    // The rate is the time scale over the frame's game time, which is one over its real time; a
    // paused frame counts that way too, rather than dividing nothing by nothing.
    if (!m_bUpdate || Clock::UnscaledDelta() <= 0) return;
    // This averages rates, not time: frames of 0.01 s and 0.04 s give (100 + 25) / 2 = 62.5, not
    // 40.
    accum += 1 / Clock::UnscaledDelta();
    frames += 1;
}

Routine NcDrawFpsRect::Sample() {
    for (;;) {
        // Until a frame has been counted there is no rate to show.
        if (frames > 0) {
            const float rate = accum / static_cast<float>(frames);
            // The clamp keeps the precision from being negative, which the formatter rejects.
            sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, 10));
            color = ColorOfRate(rate);
        }
        accum = 0;
        frames = 0;
        // Built anew each round, so a changed frequency counts from the next wait.
        const Seconds wait(frequency);
        co_await wait;
    }
}

float NcDrawFpsRect::CenteringShift() const {
    return centerTop ? static_cast<float>(Screen::Width() / 2) - startRect.width / 2 : 0;
}

void NcDrawFpsRect::OnOverlay() {
    if (!m_bUpdate) return;
    Rect rect = startRect;
    rect.x += CenteringShift();
    const Rect inside{0, 0, rect.width, rect.height};
    const TextStyle style{Color::White, 16};
    rect = Window(0, rect, updateColor ? color : Color::White, allowDrag, [&] {
        LabelIn({inside.x, inside.y - 16, inside.width, inside.height}, sFPS + " FPS", style);
        LabelIn({inside.x, inside.y - 4, inside.width, inside.height}, "Mem: " + GetMemoryInfo(), style);
    });
    // The shift is taken out again before the rectangle is stored; otherwise it would be added
    // once more on each draw and the window would wander.
    rect.x -= CenteringShift();
    startRect = rect;
}

void NcDrawFpsRect::Describe(Type<NcDrawFpsRect>& type) {
    type.Base<Overlay>();
    VANTOR_MEMBERS(type, centerTop, startRect, updateColor, allowDrag, frequency, nbDecimal, GetMemoryInfo,
                   GetAndroidMemory);
}

VANTOR_TYPE(NcDrawFpsRect);
