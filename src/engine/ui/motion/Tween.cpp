/*
 * Moves a progress between 0 and 1 over time and shows what easing and curve make of it. OnFrame()
 * first uses up the delay, then has Advance() move the progress and Sample() show it, and runs the
 * callbacks once the end is reached. PlayForward() and PlayReverse() choose the direction and
 * enable the tween, while Restart() also puts it back to its start.
 */
#include "engine/ui/motion/Tween.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

float Bounce(float t) {
    const auto arc = [t](float middle, float lowest) {
        return 7.5625f * (t - middle) * (t - middle) + lowest;
    };
    if (t < 0.363636f) return 7.5685f * t * t;  // Not 7.5625: views were tuned with this.
    if (t < 0.727272f) return arc(0.545454f, 0.75f);
    if (t < 0.90909f) return arc(0.818181f, 0.9375f);
    return arc(0.9545454f, 0.984375f);
}

}  // namespace

float Tween::Ease(TweenEasing easing, float t) {
    // Makes both ends exact for every easing; a progress beyond them counts as the nearer end.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (easing) {
        case TweenEasing::EaseIn: return 1 - std::cos(t * kPi / 2);
        case TweenEasing::EaseOut: return std::sin(t * kPi / 2);
        case TweenEasing::EaseInOut: return (1 - std::cos(t * kPi)) / 2;
        case TweenEasing::BounceIn: return Bounce(t);
        case TweenEasing::BounceOut: return 1 - Bounce(1 - t);
        default: return t;
    }
}

void Tween::SetOnFinished(FinishedEx callback, Any parameter) {
    onFinishedEx = std::move(callback);
    onFinishedExParams = std::move(parameter);
}

// Easing, curve and callbacks are left alone, so a reused tween still has those it was given
// before.
void Tween::Restart(float seconds) {
    duration = seconds;
    delay = 0;
    style = TweenStyle::Once;
    m_progress = 0;
    Play(true);
}

void Tween::Play(bool isForward) {
    m_isForward = isForward;
    if (!Enabled()) m_waited = 0;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_waited = 0;
    m_progress = m_isForward ? 0 : 1;
    Sample(m_progress);
}

void Tween::Sample(float progress) {
    const float eased = Ease(easing, progress);
    Show(curve.keys.empty() ? eased : curve.Evaluate(eased));
}

void Tween::OnFrame() {
    float seconds = ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
    if (m_waited < delay) {
        m_waited += seconds;
        if (m_waited < delay) return;
        // Only the time beyond the delay goes into the motion: with a delay of 0.5 and 0.49
        // waited, a frame of 0.02 leaves 0.01.
        seconds = m_waited - delay;
    }
    const bool isFinished = Advance(seconds);
    // First, so that a callback can play it again.
    if (isFinished) SetEnabled(false);
    Sample(m_progress);
    if (!isFinished) return;
    EventCallback::ExecuteAll(onFinished);
    onFinishedEx(Any(onFinishedExParams));
}

bool Tween::Advance(float seconds) {
    const float step = duration > 0 ? seconds / duration : 1;
    m_progress += m_isForward ? step : -step;
    // Clamping makes the comparison with the end exact. Without a duration the step is a whole 1,
    // so the tween finishes at once, even when its style is Loop or PingPong.
    if (style == TweenStyle::Once || duration <= 0) {
        m_progress = Clamp01(m_progress);
        return m_progress == (m_isForward ? 1 : 0);
    }
    // PingPong counts on a scale of 0 to 2 and folds the upper half back. Forwards, 0.9 + 0.2 =
    // 1.1 becomes 0.9 in reverse; backwards, 0.1 - 0.2 wraps to 1.9 and becomes 0.1 forwards.
    m_progress = Wrap(m_progress, style == TweenStyle::Loop ? 1 : 2);
    if (m_progress > 1) {
        m_progress = 2 - m_progress;
        m_isForward = !m_isForward;
    }
    return false;
}

Ref<ScaleTween> ScaleTween::Begin(Ref<SceneObject> object, float duration, Vector3 scale) {
    const auto tween = Tween::Begin<ScaleTween>(object, duration);
    // Begin() has shown nothing yet, so this still reads the scale that the object had.
    tween->SetStartToCurrentValue();
    tween->to = scale;
    return tween;
}

void Tween::Describe(Type<Tween>& type) {
    VANTOR_MEMBERS(type, easing, style, curve, delay, duration, ignoreTimeScale, onFinished, onFinishedEx,
                   onFinishedExParams);
    VANTOR_MEMBERS(type, PlayForward, PlayReverse, ResetToBeginning, Sample, SetStartToCurrentValue,
                   SetEndToCurrentValue, SetCurrentValueToStart, SetCurrentValueToEnd);
    VANTOR_GETTERS(type, Progress);
    type.Member("SetOnFinished", Overload<EventCallback::Plain>(&Tween::SetOnFinished), "callback");
    type.Member("SetOnFinished", Overload<FinishedEx, Any>(&Tween::SetOnFinished), "callback, parameter");
}

void ScaleTween::Describe(Type<ScaleTween>& type) {
    type.Base<Tween>();
    VANTOR_MEMBERS(type, from, to);
    type.Member("Begin", &ScaleTween::Begin, "sceneObject, duration, scale");
}

VANTOR_TYPE(Tween);
VANTOR_TYPE(ScaleTween);
VANTOR_ENUM(TweenEasing, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut);
VANTOR_ENUM(TweenStyle, Once, Loop, PingPong);

}  // namespace vantor
