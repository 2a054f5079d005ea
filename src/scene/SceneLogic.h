#pragma once

#include "engine/scene/Component.h"

/// Ties a loaded scene to the script: prepares its main camera and announces the scene. One a scene.
class SceneLogic : public vantor::Component {
public:
    static void Describe(vantor::Type<SceneLogic>& type);

    /// The scene's object named "Main Camera", as found when the scene woke.
    vantor::Ref<vantor::SceneObject> MainCameraObj() const { return m_MainCameraObj; }

private:
    void OnWake() override;
    void OnDestroy() override;

    vantor::Ref<vantor::SceneObject> m_MainCameraObj;
};
