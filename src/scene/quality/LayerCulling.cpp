/*
 * Splits one flat list of script numbers into per-layer cull distances for this object's camera,
 * the scene's fog range and the level-of-detail bias. OnWake switches to game mode, which lets
 * UpdateCullDistances read that list on the first frame or whenever the script calls it. In debug
 * mode, or with an empty list, the member distances are used and fog and bias are left alone.
 */
#include "scene/quality/LayerCulling.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/KXGameConst.h"
#include "scene/filters/CameraFilters.h"

using namespace vantor;

void LayerCulling::OnWake() {
    if (const Ref<Camera> main = Camera::Main()) {
        if (const auto bloom = main->Owner()->Get<ImageEffect_MoblieBloom>())
            bloom->SetEnabled(GfxPlayerPrefsData::SettingBloom() != 0);
    }
    m_CurrentMode = EditMode::Mode_Game;
}

void LayerCulling::UpdateCullDistances() {
    try {
        const Ref<Camera> camera = Owner()->Get<Camera>();
        if (!camera) throw Error("there is no camera on \"{}\"", Name());
        std::vector<float> distances(32);
        // Index 0 is the bias, 1 and 2 the fog start and end, 3 to 5 the layer distances. So {1,
        // 20, 150, 30, 80, 120} culls the masks at 30, 80 and 120, the shadow layer also at 120,
        // and runs the fog from 20 to 150.
        const std::vector<float>& parameters = GfxLogicBrige::Instance().SceneCullParams;
        const bool isGiven = m_CurrentMode == EditMode::Mode_Game && !parameters.empty();
        if (isGiven) {
            // at() throws on a short list. The highest index, 5, is read before anything is
            // applied, so a list of five entries leaves camera, fog and bias as they were.
            distances[KXGameConst::LAY_IDX_SceneLayer_Mask1] = parameters.at(3);
            distances[KXGameConst::LAY_IDX_SceneLayer_Mask2] = parameters.at(4);
            distances[KXGameConst::LAY_IDX_SceneLayer_Mask3] = parameters.at(5);
            distances[KXGameConst::LAY_IDX_SceneLayer_Shadow] = parameters.at(5);
        } else {
            distances[KXGameConst::LAY_IDX_SceneLayer_Mask1] = m_SceneLayerMask1Distance;
            distances[KXGameConst::LAY_IDX_SceneLayer_Mask2] = m_SceneLayerMask2Distance;
            distances[KXGameConst::LAY_IDX_SceneLayer_Mask3] = m_SceneLayerMask3Distance;
            distances[KXGameConst::LAY_IDX_SceneLayer_Shadow] = m_SceneLayerMask3Distance;
        }
        camera->SetLayerCullDistances(distances);
        camera->cullsSpherically = false;
        if (!isGiven) return;
        // The bias last: it refuses one of 0 or less, and what was set before it stays.
        Atmosphere::Current().fogStart = parameters.at(1);
        Atmosphere::Current().fogEnd = parameters.at(2);
        QualitySettings::SetLodBias(parameters.at(0));
    } catch (const std::exception& error) {
        Log::Error("UpdateCullDistances {}", error.what());
    }
}

void LayerCulling::Describe(Type<LayerCulling>& type) {
    VANTOR_MEMBERS(type, m_SceneLayerMask1Distance, m_SceneLayerMask2Distance, m_SceneLayerMask3Distance,
                   UpdateCullDistances);
}

VANTOR_TYPE(LayerCulling);
VANTOR_ENUM(LayerCulling::EditMode, Mode_Debug, Mode_Game);
