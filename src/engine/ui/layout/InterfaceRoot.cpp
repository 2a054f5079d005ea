/*
 * Turns the design size of an interface into a scale for the screen as it is now. ActiveHeight()
 * gives the units from bottom to top; FitScreen() scales the object by it, and PixelsPerUnit() and
 * ScreenSize() convert with it. Enabled roots stand in one shared list, which OnDisable() takes
 * them out of.
 */
#include "engine/ui/layout/InterfaceRoot.h"

#include "engine/app/Screen.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/widgets/Label.h"

namespace vantor {
namespace {

std::vector<Ref<InterfaceRoot>>& Running() {
    return Forever<std::vector<Ref<InterfaceRoot>>>();
}

}  // namespace

const std::vector<Ref<InterfaceRoot>>& InterfaceRoot::All() {
    return Running();
}

float InterfaceRoot::PixelsPerUnit(Ref<SceneObject> object) {
    const auto root = object ? object->GetInParents<InterfaceRoot>() : nullptr;
    return root ? static_cast<float>(Screen::Height()) / root->ActiveHeight() : 1;
}

Vector2 InterfaceRoot::ScreenSize(Ref<SceneObject> object) {
    return Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} /
           PixelsPerUnit(object);
}

int InterfaceRoot::ActiveHeight() const {
    // The height at which designWidth just fills the screen's width. The larger height wins, so
    // both sides fit: 1280 x 720 on a 1024 x 768 screen gives max(720, 960) = 960, which is 0.8
    // pixels per unit.
    const int forWidth = std::lround(static_cast<double>(designWidth) * Screen::Height() / Screen::Width());
    const int height = std::max(designHeight, forWidth);
    return height > 0 ? height : Screen::Height();
}

void InterfaceRoot::OnWake() {
    Owner()->GetOrAdd<Panel>();
}

void InterfaceRoot::OnEnable() {
    Running().push_back(this);
    FitScreen();
}

void InterfaceRoot::OnDisable() {
    std::erase(Running(), Ref(this));
}

void InterfaceRoot::FitScreen() {
    GetTransform()->SetLocalScale(Vector3::One * (2.0f / ActiveHeight()));
    const float pixelsPerUnit = PixelsPerUnit(Owner());
    // This runs in every frame, so labels are marked only when the pixels per unit have changed.
    if (std::exchange(m_pixelsPerUnit, pixelsPerUnit) == pixelsPerUnit) return;
    for (const Ref<Label> label : Owner()->GetAllInChildren<Label>()) label->MarkChanged();
}

void InterfaceRoot::Describe(Type<InterfaceRoot>& type) {
    VANTOR_MEMBERS(type, designWidth, designHeight);
    VANTOR_GETTERS(type, All, ActiveHeight);
}

VANTOR_TYPE(InterfaceRoot);

}  // namespace vantor
