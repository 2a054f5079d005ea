#include "host/LayerConst.h"

#include "engine/meta/Type.h"

VANTOR_TYPE(LayerConst, [](vantor::Type<LayerConst>& type) {
    VANTOR_CONSTANTS(type, None, Default, TransparentFX, IgnoreRaycast, PlayerNoShadow, Water, UI,
                     NoBlurLayer, UIPostProcess, PostProcessing, Actor, Terrain, Reflect, NormalLayer,
                     EffectLow, EffectMiddle, EffectHigh, OtherPlayer, Monster, Boss, Story, OcclusionTran,
                     EffectOtherPlayer, Player, HidedenLayer, UIModel, SceneShadow, CloseView, NormalView,
                     FarView, BackGroundView, TerrainMesh, FastShadow);
});
