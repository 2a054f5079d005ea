#include "startup/VantorPlayerInvoke.h"

#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"

void VantorPlayerInvoke::OnFirstFrame() {
    m_sInstance = this;
    Owner()->KeepAcrossScenes();
}

void VantorPlayerInvoke::Describe(vantor::Type<VantorPlayerInvoke>& type) {
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, ActUpdate, IsOpenDebug, IsPoolUpdate, IsCameraLateUpdate, IsWuhunCheck,
                   IsSoundUpdate, IsDelaItemDel, IsProcessInput, IsAutoPath, IsMissionUpdate, IsWeatherUpdate,
                   IsMapAutoPath, IsEffectManager, IsObjUpdate, IsNetworkTick, IsActiveScene, IsRedUpdate,
                   IsUIUpdate, IsFrameCheck, IsShowUI, IsUseThread, IsUICamera, IsMainCamera,
                   ActSceneLateUpdate, ObjLateUpdate, MoBaiCheck, DelayOnItemAdd, DelayOnItemDel,
                   CacheSEUPdate, CmpUPdate, AppBackCheck, TimerCheck);
}

VANTOR_TYPE(VantorPlayerInvoke);
