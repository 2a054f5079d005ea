#pragma once

#include <functional>
#include <memory>

#include "engine/meta/Callback.h"
#include "engine/meta/Ref.h"

namespace vantor {

enum class ValueEasing { Linear, EaseIn, EaseOut, EaseInOut };

/// A number that runs from one value to another over seconds of game time, told each frame to
/// `onUpdate` and at the end to `onComplete`. It belongs to an object: it stops, untold, when that
/// object is destroyed, and StopAll stops the object's tweens. Tweens step after OnFrame, in the order
/// they began. Main thread only.
class ValueTween {
public:
    using Update = Callback<void(float), "ValueTween.Update">;

    static void Describe(Type<ValueTween>& type);

    /// Starts at once; the first step comes in this frame's animation phase, or at the next one.
    static std::shared_ptr<ValueTween> Float(Ref<Object> owner, float from, float to, float duration,
                                             Update onUpdate);
    static void StopAll(Ref<Object> owner);
    /// Steps every tween that plays. The frame does this.
    static void StepAll();

    ValueEasing easing = ValueEasing::Linear;
    Action onComplete;

    bool IsPlaying() const { return m_isPlaying; }
    /// Stops it where it stands, without completing it.
    void Stop() { m_isPlaying = false; }
    float Value() const { return m_value; }

private:
    Ref<Object> m_owner;
    Update m_onUpdate;
    float m_from = 0, m_to = 0, m_duration = 0, m_elapsed = 0, m_value = 0;
    bool m_isPlaying = true;
};

}  // namespace vantor
