/*
 * Carries a panel, or an object without one, towards a target by a share of the remaining way in
 * each frame. Begin() sets up and enables the spring; OnFrame() moves it and, on arrival, lands
 * exactly on the target, disables itself and calls back.
 */
#include "engine/ui/motion/Spring.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/scrolling/Scroller.h"

namespace vantor {
namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

Ref<PanelSpring> PanelSpring::Begin(Ref<SceneObject> object, Vector3 target, float strength) {
    const auto spring = object->GetOrAdd<PanelSpring>();
    spring->target = target;
    spring->strength = strength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void PanelSpring::Stop(Ref<SceneObject> object) {
    if (const auto spring = object->Get<PanelSpring>()) spring->SetEnabled(false);
}

void PanelSpring::OnFrame() {
    const Ref<SceneObject> object = Owner();
    const Vector3 before = GetTransform()->LocalPosition();
    Vector3 after = SpringLerp(before, target, strength, Clock::UnscaledDelta());
    // Far from the origin the last steps are too small for a float.
    const bool isStuck = after == before && strength * Clock::UnscaledDelta() > 0;
    // A frame of zero length moves nothing either, but does not count as stuck. From 100 units
    // away at strength 10, the way left falls below 0.1 after ln(1000) / 10 = 0.69 seconds.
    const bool hasArrived = isStuck || Distance(after, target) < kArrivalDistance;
    if (hasArrived) {
        after = target;
        SetEnabled(false);
    }

    if (const auto panel = object->Get<Panel>()) {
        panel->MoveTo(after);
    } else {
        GetTransform()->SetLocalPosition(after);
    }
    // MoveTo() can run onClipMove handlers, and one of them may have destroyed the object.
    if (const auto scroller = object ? object->Get<Scroller>() : nullptr) scroller->UpdateScrollbars(false);
    // Comes after SetEnabled(false), so that a callback can begin the spring again and it stays
    // enabled.
    if (hasArrived) onFinished();
}

void PanelSpring::Describe(Type<PanelSpring>& type) {
    VANTOR_MEMBERS(type, target, strength, onFinished, Stop);
    type.Member("Begin", &PanelSpring::Begin, "sceneObject, target, strength");
}

VANTOR_TYPE(PanelSpring);

}  // namespace vantor
