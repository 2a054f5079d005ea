#pragma once

#include "engine/ui/scrolling/ScrollView.h"

namespace vantor {

/// After each drag of the scroll view on or above it, springs the nearest of its active children to the
/// middle of the view.
class CenterOnChild : public Component {
public:
    static void Describe(Type<CenterOnChild>& type);

    float springStrength = 8;
    /// Called as a child is chosen, and when it has arrived.
    Callback<void(Ref<SceneObject>), "CenterOnChild.OnCenterCallback"> onCenter;
    Action onFinished;

    Ref<SceneObject> CenteredObject() const { return m_centered; }
    /// Chooses the child that the view's momentum would bring nearest to the middle.
    void Recenter();
    void CenterOn(Ref<Transform> child);

private:
    void OnFirstFrame() override;
    void OnDragFinished();

    Ref<SceneObject> m_centered;
};

}  // namespace vantor
