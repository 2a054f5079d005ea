/*
 * Runs numbers over time from one shared list. Float adds a tween that already plays, and a step
 * registered for the animation phase advances each playing one by the clock's delta and hands the
 * new value to its callback. Stopping only clears a flag, so a stopped tween stays in the list
 * until the end of the next step sweeps it out.
 */
#include "engine/tweening/ValueTween.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

using Playing = std::vector<std::shared_ptr<ValueTween>>;

Playing& ThePlaying() {
    return Forever<Playing>();
}

const FrameLoop::System kStep(Phase::Animation, "value tweens", ValueTween::StepAll);

float Eased(ValueEasing easing, float t) {
    switch (easing) {
        case ValueEasing::EaseIn: return t * t;
        case ValueEasing::EaseOut: return t * (2 - t);
        // The two halves meet at t = 0.5, where both formulas give 0.5.
        case ValueEasing::EaseInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case ValueEasing::Linear: break;
    }
    return t;
}

}  // namespace

std::shared_ptr<ValueTween> ValueTween::Float(Ref<Object> owner, float from, float to, float duration,
                                              Update onUpdate) {
    auto tween = std::make_shared<ValueTween>();
    tween->m_owner = owner;
    tween->m_onUpdate = std::move(onUpdate);
    tween->m_from = tween->m_value = from;
    tween->m_to = to;
    tween->m_duration = std::max(duration, 0.0f);
    ThePlaying().push_back(tween);
    return tween;
}

void ValueTween::StopAll(Ref<Object> owner) {
    for (const auto& tween : ThePlaying()) {
        if (tween->m_owner == owner) tween->Stop();
    }
}

void ValueTween::StepAll() {
    Playing& playing = ThePlaying();
    // A callback may start a tween and so grow the list, which would invalidate a loop over it.
    // The copy prevents that, and a tween begun by a callback waits for the next step.
    const Playing now = playing;
    for (const auto& tween : now) {
        if (!tween->m_isPlaying) continue;
        if (!tween->m_owner) {
            tween->m_isPlaying = false;
            continue;
        }
        tween->m_elapsed += Clock::Delta();
        // A duration of zero gives t = 1 at the first step, without a division. With a duration of
        // 2 and 0.5 elapsed, t is 0.25, which EaseIn turns into 0.0625 of the way.
        const float t = tween->m_duration > 0 ? std::min(tween->m_elapsed / tween->m_duration, 1.0f) : 1;
        tween->m_value =
            t >= 1 ? tween->m_to : tween->m_from + (tween->m_to - tween->m_from) * Eased(tween->easing, t);
        try {
            tween->m_onUpdate(tween->m_value);
            if (t >= 1) {
                // Cleared first, so that onComplete already finds the tween no longer playing.
                tween->m_isPlaying = false;
                tween->onComplete();
            }
        } catch (...) {
            tween->m_isPlaying = false;
            Log::Caught("a value tween");
        }
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->m_isPlaying; });
}

void ValueTween::Describe(Type<ValueTween>& type) {
    VANTOR_MEMBERS(type, easing, onComplete, Float, StopAll, IsPlaying, Stop, Value);
}

VANTOR_ENUM(ValueEasing, Linear, EaseIn, EaseOut, EaseInOut);
VANTOR_TYPE(ValueTween);

}  // namespace vantor
