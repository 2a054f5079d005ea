#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/input/EventCallback.h"

namespace vantor {

enum class TweenEasing { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
enum class TweenStyle { Once, Loop, PingPong };

/// Maps the time that has passed to a factor from 0 to 1, through its easing and then its curve, and has a
/// derived class show that factor. It plays while it is enabled, and disables itself at the end.
class Tween : public Component {
public:
    using FinishedEx = Callback<void(Any), "Tween.FinishedEx">;

    static void Describe(Type<Tween>& type);
    /// BounceIn bounces as it comes in to its end, and BounceOut as it sets out.
    static float Ease(TweenEasing easing, float t);

    /// Adds or reuses the object's tween of that class, and plays it once from its start without delay.
    template <std::derived_from<Tween> T>
    static Ref<T> Begin(Ref<SceneObject> object, float duration) {
        const Ref<T> tween = object->GetOrAdd<T>();
        tween->Restart(duration);
        return tween;
    }

    TweenEasing easing = TweenEasing::Linear;
    TweenStyle style = TweenStyle::Once;
    Curve curve;  ///< Left out while it has no keys.
    float delay = 0;
    float duration = 1;  ///< Seconds.
    bool ignoreTimeScale = true;

    CallbackList onFinished;
    /// Called with its parameter after the list.
    FinishedEx onFinishedEx;
    Any onFinishedExParams;

    /// Makes it the list's only entry.
    void SetOnFinished(EventCallback::Plain callback) { EventCallback::Set(onFinished, std::move(callback)); }
    void SetOnFinished(FinishedEx callback, Any parameter);

    /// How far it has come, from 0 to 1, before easing.
    float Progress() const { return m_progress; }
    /// These go on from where it stands.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Shows the end that its direction starts from.
    void ResetToBeginning();
    /// Shows the state at that progress.
    void Sample(float progress);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    virtual void SetCurrentValueToStart() { Show(0); }
    virtual void SetCurrentValueToEnd() { Show(1); }

protected:
    virtual void Show(float factor) = 0;

    void OnFrame() override;

private:
    void Restart(float seconds);
    void Play(bool isForward);
    /// True when it has come to its end.
    bool Advance(float seconds);

    float m_progress = 0;
    float m_waited = 0;
    bool m_isForward = true;
};

/// Tweens its object's local scale.
class ScaleTween : public Tween {
public:
    static void Describe(Type<ScaleTween>& type);
    /// From the scale that the object has.
    static Ref<ScaleTween> Begin(Ref<SceneObject> object, float duration, Vector3 scale);

    Vector3 from = Vector3::One;
    Vector3 to = Vector3::One;

    void SetStartToCurrentValue() override { from = GetTransform()->LocalScale(); }
    void SetEndToCurrentValue() override { to = GetTransform()->LocalScale(); }

private:
    void Show(float factor) override { GetTransform()->SetLocalScale(from * (1 - factor) + to * factor); }
};

}  // namespace vantor
