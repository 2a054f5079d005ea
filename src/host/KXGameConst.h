#pragma once

/// The layers that scenes and models are built with, and that cameras, culling and effects use.
struct KXGameConst {
    static constexpr int LAY_IDX_Default = 0;
    static constexpr int LAY_IDX_TransparentFX = 1;
    static constexpr int LAY_IDX_IgnoreRaycast = 2;
    static constexpr int LAY_IDX_Water = 4;
    static constexpr int LAY_IDX_UI = 5;
    static constexpr int LAY_IDX_JoyStick = 8;
    static constexpr int LAY_IDX_Terrain = 9;
    static constexpr int LAY_IDX_LogicObj = 10;
    static constexpr int LAY_IDX_MainPlayer = 11;
    static constexpr int LAY_IDX_BackLayer = 12;
    static constexpr int LAY_IDX_TipTop = 13;
    static constexpr int LAY_IDX_Npc = 14;
    static constexpr int LAY_IDX_SceneDetailNear = 15;
    static constexpr int LAY_IDX_SceneDetailMedium = 16;
    static constexpr int LAY_IDX_SceneDetailNearFar = 17;
    static constexpr int LAY_IDX_UIswipe = 18;
    static constexpr int LAY_IDX_Story1 = 19;
    static constexpr int LAY_IDX_Story2 = 20;
    static constexpr int LAY_IDX_Scene = 21;
    static constexpr int LAY_IDX_SceneLayer_Mask1 = 22;
    static constexpr int LAY_IDX_SceneLayer_Mask2 = 23;
    static constexpr int LAY_IDX_SceneLayer_Mask3 = 24;
    static constexpr int LAY_IDX_SceneLayer_Shadow = 25;
    static constexpr int LAY_IDX_ArtifactBg = 26;
    static constexpr int LAY_IDX_PostProcess = 27;
    static constexpr int LAY_IDX_NoBlurLayer = 28;
};
