#pragma once

#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/panels/Panel.h"

namespace vantor {

enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
/// What follows a drag.
enum class DragEffect { None, Momentum, MomentumAndSpring };
/// When the bars are shown.
enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };

/// Scrolls the panel on its object by dragging, momentum, the wheel and scroll bars, and springs the content
/// back into it. How large the content is, a derived class says: ScrollView measures it, and a list that
/// reuses a few rows states it. Scripts rely on the spelling of the members.
class Scroller : public Component {
public:
    using DragNotification = Callback<void(), "Scroller.OnDragNotification">;

    static void Describe(Type<Scroller>& type);

    Movement movement = Movement::Horizontal;
    Vector2 customMovement{1, 0};  ///< The weights of the axes for Movement::Custom.
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;   ///< Ignores the movement that began the drag.
    bool iOSDragEmulation = true;  ///< Drags at half speed beyond the edges.
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35;
    Ref<ProgressBar> horizontalScrollBar;
    Ref<ProgressBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    Pivot contentPivot = Pivot::TopLeft;  ///< Where the content rests after ResetPosition.
    DragNotification onDragFinished;

    /// The panel on its object, which is added if need be.
    Ref<Panel> panel() const { return Owner()->GetOrAdd<Panel>(); }
    /// The content's box, in the panel's space.
    virtual Bounds bounds() = 0;

    bool isPressed() const { return m_isPressed; }
    bool isDragging() const { return m_isPressed && m_hasDragStarted; }
    bool canMoveHorizontally() const { return Axes().x != 0; }
    bool canMoveVertically() const { return Axes().y != 0; }
    /// Whether the content is larger than the view.
    virtual bool shouldMoveHorizontally();
    virtual bool shouldMoveVertically();
    /// False only when `disableDragIfFits` holds and all the content is in view.
    virtual bool shouldMove();
    /// World units per sixtieth of a second.
    Vector3 currentMomentum() const { return m_momentum; }
    void SetCurrentMomentum(Vector3 momentum);

    /// Moves the content, in the panel's space or in world space.
    virtual void MoveRelative(Vector3 shift);
    void MoveAbsolute(Vector3 shift);
    /// Brings the content back into the panel; false when it was there.
    bool RestrictWithinBounds(bool isInstant, bool horizontally = true, bool vertically = true);
    void DisableSpring();
    /// Scrolls to fractions of the way from the left and from the top. With `updatesBars` only the clip
    /// region moves, so a caller that wants both calls it without and then with.
    virtual void SetDragAmount(float x, float y, bool updatesBars);
    void ResetPosition();
    /// Scrolls to where the bars stand, after the content changed.
    void UpdatePosition();
    void OnScrollBar();
    virtual void UpdateScrollbars(bool recalculates = true);
    /// Shows on a bar a view of `viewSize` over content of `contentSize`, of which `contentMin` lies beyond
    /// the view's low edge and `contentMax` beyond its high one. The bar's callbacks are not heard meanwhile.
    void UpdateScrollbars(Ref<ProgressBar> bar, float contentMin, float contentMax, float contentSize,
                          float viewSize, bool isInverted);

    // What a DragForwarder passes on.
    void Press(bool isPressed);
    void Drag();
    /// `onDone` is called when the movement has ended, unless another turn of the wheel or a press came.
    void Scroll(float notches, Action onDone = nullptr);
    /// Drops what is left of the wheel's turn, with its callback.
    void StopScroll();

protected:
    enum class Moment { DragStarted, Released, Coasted, Stopped };

    /// By default `onDragFinished` hears of Released and Stopped.
    virtual void Report(Moment moment);
    /// The content may have changed.
    virtual void InvalidateBounds() {}
    /// The shift that brings the content back into the panel.
    virtual Vector3 ConstrainOffset() { return panel()->ConstrainOffset(bounds()); }
    bool HasMomentum() const;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Vector2 Axes() const;
    bool IsHeldInPanel() const { return restrictWithinPanel && panel()->clipping != ClipMode::None; }
    void RestrictOnItsAxes(bool isInstant);
    void Grab();
    void FollowTouch(Vector3 shift);
    void Coast(float seconds);
    void FadeBars(float seconds);
    void FollowBars(Vector2 withoutBar);

    Vector3 m_momentum;
    float m_wheel = 0;
    Action m_onWheelDone;
    Vector3 m_grabPoint;  ///< On the drag plane, in world space.
    Vector2 m_dragStartOffset;
    std::optional<int> m_finger;
    bool m_isPressed = false;
    bool m_hasDragStarted = false;
    bool m_mayMove = false;
    bool m_isMovingBars = false;
};

}  // namespace vantor
