#pragma once

#include "engine/scene/Component.h"

/// Holds the switches by which the script turns its own per-frame tasks on and off. It relies on their
/// spellings.
class VantorPlayerInvoke : public vantor::Component {
public:
    static void Describe(vantor::Type<VantorPlayerInvoke>& type);

    /// Empty until the component's first frame.
    static vantor::Ref<VantorPlayerInvoke> Instance() { return m_sInstance; }

    vantor::Action ActUpdate;

    static inline bool IsOpenDebug = false;
    static inline bool IsPoolUpdate = true, IsCameraLateUpdate = true, IsWuhunCheck = true,
                       IsSoundUpdate = true, IsDelaItemDel = true, IsProcessInput = true, IsAutoPath = true,
                       IsMissionUpdate = true, IsWeatherUpdate = true, IsMapAutoPath = true,
                       IsEffectManager = true, IsObjUpdate = true, IsNetworkTick = true, IsActiveScene = true,
                       IsRedUpdate = true, IsUIUpdate = true, IsFrameCheck = true, IsShowUI = true,
                       IsUseThread = true, IsUICamera = true, IsMainCamera = true, ActSceneLateUpdate = true,
                       ObjLateUpdate = true, MoBaiCheck = true, DelayOnItemAdd = true, DelayOnItemDel = true,
                       CacheSEUPdate = true, CmpUPdate = true, AppBackCheck = true, TimerCheck = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override { ActUpdate(); }

    static inline vantor::Ref<VantorPlayerInvoke> m_sInstance;
};
