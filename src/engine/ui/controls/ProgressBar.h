#pragma once

#include "engine/ui/input/EventCallback.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Shows a value from 0 to 1 by drawing that part of its foreground, whose rectangle is the whole track.
class ProgressBar : public Component {
public:
    static void Describe(Type<ProgressBar>& type);

    Ref<Widget> foreground;
    Ref<Widget> background;
    Ref<Transform> thumb;  ///< Kept at the value's place.
    BarDirection direction = BarDirection::LeftToRight;
    /// Runs when the value changes while the bar runs.
    CallbackList onChange;

    float Value() const { return m_value; }
    void SetValue(float value);
    /// That of its widgets.
    float Alpha() const;
    void SetAlpha(float alpha);

protected:
    /// The stretch of the track that the foreground covers, as (from, to) along the direction.
    virtual Vector2 Span() const { return {0, m_value}; }
    virtual float ThumbPlace() const { return m_value; }
    void Show();
    /// How far along the track a point of the foreground's space lies.
    float PlaceOnTrack(Vector3 point) const;

    void OnEnable() override { Show(); }
    void OnFirstFrame() override { Show(); }

private:
    bool IsVertical() const;
    bool IsReversed() const;

    float m_value = 1;
};

/// A bar whose foreground is a handle that slides along the track. It is dragged by the colliders of its
/// own object, its foreground and its background.
class ScrollBar : public ProgressBar {
public:
    static void Describe(Type<ScrollBar>& type);

    /// The handle's share of the track.
    float BarSize() const { return m_barSize; }
    void SetBarSize(float size);

private:
    Vector2 Span() const override;
    float ThumbPlace() const override { return (Span().x + Span().y) / 2; }
    void OnFirstFrame() override;
    void OnPress(bool isPressed);
    void OnDrag();
    std::optional<float> TouchedPlace() const;

    float m_barSize = 1;
    float m_grip = 0;  ///< From the handle's start to where it is held.
};

}  // namespace vantor
