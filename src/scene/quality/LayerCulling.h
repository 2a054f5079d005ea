#pragma once

#include "engine/scene/Component.h"

/// On the scene camera: the cull distances of the scene-detail layers, and the level-of-detail bias and
/// linear fog of the scene, from the script's GfxLogicBrige::SceneCullParams.
class LayerCulling : public vantor::Component {
public:
    static void Describe(vantor::Type<LayerCulling>& type);

    enum class EditMode { Mode_Debug, Mode_Game };

    float m_SceneLayerMask1Distance = 40;  ///< World units, while the script gives none.
    float m_SceneLayerMask2Distance = 90;
    float m_SceneLayerMask3Distance = 140;

    /// Logs any failure as "UpdateCullDistances ..."; what was set before it stays.
    void UpdateCullDistances();

private:
    void OnWake() override;
    void OnFirstFrame() override { UpdateCullDistances(); }

    EditMode m_CurrentMode = EditMode::Mode_Debug;
};
