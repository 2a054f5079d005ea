#include "host/KXGameConst.h"

#include "engine/meta/Type.h"

VANTOR_TYPE(KXGameConst, [](vantor::Type<KXGameConst>& type) {
    VANTOR_CONSTANTS(type, LAY_IDX_Default, LAY_IDX_TransparentFX, LAY_IDX_IgnoreRaycast, LAY_IDX_Water,
                     LAY_IDX_UI, LAY_IDX_JoyStick, LAY_IDX_Terrain, LAY_IDX_LogicObj, LAY_IDX_MainPlayer,
                     LAY_IDX_BackLayer, LAY_IDX_TipTop, LAY_IDX_Npc, LAY_IDX_SceneDetailNear,
                     LAY_IDX_SceneDetailMedium, LAY_IDX_SceneDetailNearFar, LAY_IDX_UIswipe, LAY_IDX_Story1,
                     LAY_IDX_Story2, LAY_IDX_Scene, LAY_IDX_SceneLayer_Mask1, LAY_IDX_SceneLayer_Mask2,
                     LAY_IDX_SceneLayer_Mask3, LAY_IDX_SceneLayer_Shadow, LAY_IDX_ArtifactBg,
                     LAY_IDX_PostProcess, LAY_IDX_NoBlurLayer);
});
