#pragma once

/// An older table of layers, kept for the script and the dialogue camera. It numbers several layers
/// differently from KXGameConst, and neither follows from the other.
struct LayerConst {
    static constexpr int None = -1;
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int PlayerNoShadow = 3;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int NoBlurLayer = 6;
    static constexpr int UIPostProcess = 7;
    static constexpr int PostProcessing = 8;
    static constexpr int Actor = 9;
    static constexpr int Terrain = 10;
    static constexpr int Reflect = 11;
    static constexpr int NormalLayer = 12;
    static constexpr int EffectLow = 13;
    static constexpr int EffectMiddle = 14;
    static constexpr int EffectHigh = 15;
    static constexpr int OtherPlayer = 16;
    static constexpr int Monster = 17;
    static constexpr int Boss = 18;
    static constexpr int Story = 19;
    static constexpr int OcclusionTran = 20;
    static constexpr int EffectOtherPlayer = 21;
    static constexpr int Player = 22;
    static constexpr int HidedenLayer = 23;
    static constexpr int UIModel = 24;
    static constexpr int SceneShadow = 25;
    static constexpr int CloseView = 26;
    static constexpr int NormalView = 27;
    static constexpr int FarView = 28;
    static constexpr int BackGroundView = 29;
    static constexpr int TerrainMesh = 30;
    static constexpr int FastShadow = 31;
};
