/*
 * Picks one child of the object and gives a spring the panel position that puts it in the middle
 * of the scroll view. Recenter makes the choice and CenterOn carries it out; the end of a drag
 * leads to Recenter, and scripts may call either. The chosen object stays in m_centered, which
 * becomes null when CenterOn gets no child or finds no view.
 */
#include "engine/ui/scrolling/CenterOnChild.h"

#include "engine/meta/Type.h"
#include "engine/ui/motion/Spring.h"

namespace vantor {
namespace {

/// How many sixtieths of a second of a flick's momentum count when a child is chosen.
constexpr float kForesight = 6;

/// From a world point to the middle of the view, along the axes that it moves on, in the panel's space.
Vector3 ShiftToMiddle(ScrollView& view, Vector3 point) {
    const Vector4 region = view.panel()->FinalClipRegion();
    const Vector3 local = view.GetTransform()->PointToLocal(point);
    return {view.canMoveHorizontally() ? region.x - local.x : 0,
            view.canMoveVertically() ? region.y - local.y : 0, 0};
}

}  // namespace

void CenterOnChild::OnFirstFrame() {
    const auto view = Owner()->GetInParents<ScrollView>();
    if (!view) throw Error("there is no scroll view on or above it");
    view->onDragFinished += {this, &CenterOnChild::OnDragFinished};
    // A child that CenterOn chose before the first frame is kept.
    if (!m_centered) Recenter();
}

void CenterOnChild::OnDragFinished() {
    if (IsRunning()) Recenter();
}

void CenterOnChild::Recenter() {
    const auto view = Owner()->GetInParents<ScrollView>();
    if (!view) return;
    Ref<Transform> nearest;
    float least = 0;
    for (const Ref<Transform> child : GetTransform()->Children()) {
        const float distance =
            ShiftToMiddle(*view, child->Position() + view->currentMomentum() * kForesight).Length();
        // The first active child is taken at any distance; of two equally near ones the earlier
        // stays.
        if (!child->Owner()->IsActiveSelf() || (nearest && distance >= least)) continue;
        nearest = child;
        least = distance;
    }
    // Without an active child this clears m_centered and leaves the view as it is.
    CenterOn(nearest);
}

void CenterOnChild::CenterOn(Ref<Transform> child) {
    const auto view = Owner()->GetInParents<ScrollView>();
    m_centered = view && child ? child->Owner() : nullptr;
    if (!m_centered) return;
    // Momentum left from the flick would go on moving the panel against the spring.
    view->SetCurrentMomentum(Vector3::Zero);
    const Vector3 target = view->panel()->PositionAfter(ShiftToMiddle(*view, child->Position()));
    PanelSpring::Begin(view->Owner(), target, springStrength)->onFinished = onFinished;
    onCenter(m_centered);
}

void CenterOnChild::Describe(Type<CenterOnChild>& type) {
    VANTOR_MEMBERS(type, springStrength, onCenter, onFinished, Recenter, CenterOn);
    VANTOR_GETTERS(type, CenteredObject);
}

VANTOR_TYPE(CenterOnChild);

}  // namespace vantor
