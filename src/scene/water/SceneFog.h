#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

// The components that set the scene's water textures, fogs and light maps as shader values. Main thread only.

/// Gives water its scene's textures "WaterTextures/<scene>_WaterTex" and "_WaterColor" when it has none,
/// and turns on its own material's keyword named as its object, unless that name ends in "R".
class WaterEffect : public vantor::Component {
public:
    static void Describe(vantor::Type<WaterEffect>& type);

    vantor::Ref<vantor::Texture> AlphaTex;
    vantor::Ref<vantor::Texture> ColorTex;

private:
    void OnFirstFrame() override { Init(); }
    void OnDestroy() override;
    void Init();

    vantor::Ref<vantor::Material> selfMat;
    vantor::Ref<vantor::Material> sharedMat;
};

/// The scene's fog, as globals, when it wakes.
class SceneFogData : public vantor::Component {
public:
    static void Describe(vantor::Type<SceneFogData>& type);

    float FogHeight = 55;
    float FogDensityValue = 1;
    float FogDistance = 100;
    vantor::Color FogColor = vantor::Color::Grey;
    float FogMaxFactor = 1;

    void SetFogParam();

private:
    void OnWake() override { SetFogParam(); }
};

/// Fog that rises from `m_fogDistanceBottom` to `m_fogDistanceTop`, and the colour of a glow filter on
/// its object or an active child.
class HeightFog : public vantor::Component {
public:
    static void Describe(vantor::Type<HeightFog>& type);

    vantor::Color glowColor = vantor::Color::White;
    vantor::Color m_fogHeightColor{0.125f, 0, 0.625f, 1};
    float m_fogDistanceBottom = -5;
    float m_fogDistanceTop = 0;

    void update_fog_set();

private:
    void OnFirstFrame() override { update_fog_set(); }
};

/// The weather's fog. With `_FogKey` off only its switch is written, and the other values stay.
class WeatherHeightFog : public vantor::Component {
public:
    static void Describe(vantor::Type<WeatherHeightFog>& type);

    vantor::Color fogColor = vantor::Color::White;
    float fogStartDis = 0;
    float fogEndDis = 200;
    float fogStrength = 1;
    float _FogLowLimit = -200;
    bool _FogKey = false;

    void UpdateShaderData();

private:
    void OnWake() override { UpdateShaderData(); }
};

/// Turns the scene's linear fog off while it runs, and on again after.
class MovDeleteFog : public vantor::Component {
public:
    static void Describe(vantor::Type<MovDeleteFog>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Loads the current scene's two light maps (GfxLogicBrige::FirstLightMap and SecLightMap; "nil" for
/// none) into its terrain's own material and the globals.
class TerrainSceneWeatherMgr : public vantor::Component {
public:
    static void Describe(vantor::Type<TerrainSceneWeatherMgr>& type);

    /// The load tasks' callback: param1 is true for the first light map, param2 the material.
    void SetLightmap(vantor::Ref<vantor::Texture> texture, vantor::Any param1, vantor::Any param2,
                     vantor::Any param3);

private:
    void OnFirstFrame() override;
};
