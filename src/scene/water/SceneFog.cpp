#include "scene/water/SceneFog.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/tasks/AssetLoadTasks.h"
#include "engine/meta/Type.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"
#include "host/ShaderProp.h"
#include "scene/filters/CameraFilters.h"

using namespace vantor;

namespace {

const int kFogHeight = PropertyId("_FogHeight");
const int kFogDensityValue = PropertyId("_FogDensityValue");
const int kFogDistance = PropertyId("_FogDistance");
const int kFogMaxFactor = PropertyId("_FogMaxFactor");
const int kFogColor = PropertyId("_FogColor");
const int kFogParam = PropertyId("_FogParam");
const int kFogHeightColor = PropertyId("_FogHeightColor");
const int kFogStartNew = PropertyId("_FogStartNew");
const int kFogEndNew = PropertyId("_FogEndNew");
const int kFogHightPowerNew = PropertyId("_FogHightPowerNew");
const int kFogLowLimitNew = PropertyId("_FogLowLimitNew");
const int kFogColorNew = PropertyId("_FogColorNew");
const int kFogPowerLimitNew = PropertyId("_FogPowerLimitNew");

Ref<Texture> LoadWaterTexture(const std::string& name) {
    return Ref<Texture>::Unchecked(GfxUtils::LoadResource("WaterTextures/" + name, &TypeOf<Texture>()));
}

}  // namespace

void WaterEffect::Init() {
    const std::string& scene = Scenes::ActiveName();
    if (!AlphaTex) AlphaTex = LoadWaterTexture(scene + "_WaterTex");
    if (!AlphaTex) return;
    if (!ColorTex) ColorTex = LoadWaterTexture(scene + "_WaterColor");
    if (!ColorTex) return;
    const Ref<Renderer> renderer = Owner()->Get<Renderer>();
    if (!renderer) return;
    sharedMat = renderer->SharedMaterial();
    if (sharedMat) {
        sharedMat->SetTexture(ShaderProp::AlphaTex(), AlphaTex);
        sharedMat->SetTexture(ShaderProp::GTex(), ColorTex);
    }
    if (Owner()->Name().ends_with('R')) return;
    selfMat = renderer->OwnMaterial();
    if (selfMat && !selfMat->HasKeyword(Owner()->Name())) selfMat->SetKeyword(Owner()->Name(), true);
}

void WaterEffect::OnDestroy() {
    if (selfMat && selfMat->HasKeyword(Owner()->Name())) selfMat->SetKeyword(Owner()->Name(), false);
}

void SceneFogData::SetFogParam() {
    PropertyBlock& globals = Shader::Globals();
    globals.SetFloat(kFogHeight, FogHeight);
    globals.SetFloat(kFogDensityValue, FogDensityValue);
    globals.SetFloat(kFogDistance, FogDistance);
    globals.SetColor(kFogColor, FogColor);
    globals.SetFloat(kFogMaxFactor, FogMaxFactor);
}

void HeightFog::update_fog_set() {
    if (const Ref<CameraGlowEffect> glow = Owner()->GetInChildren<CameraGlowEffect>())
        glow->SetColor(glowColor);
    PropertyBlock& globals = Shader::Globals();
    globals.SetVector(kFogParam, {0, 0, m_fogDistanceBottom, m_fogDistanceTop});
    globals.SetVector(kFogHeightColor,
                      {m_fogHeightColor.r, m_fogHeightColor.g, m_fogHeightColor.b, m_fogHeightColor.a});
}

void WeatherHeightFog::UpdateShaderData() {
    PropertyBlock& globals = Shader::Globals();
    if (_FogKey) {
        globals.SetFloat(kFogStartNew, fogStartDis);
        globals.SetFloat(kFogEndNew, fogEndDis);
        globals.SetFloat(kFogHightPowerNew, fogStrength);
        globals.SetFloat(kFogLowLimitNew, _FogLowLimit);
        globals.SetColor(kFogColorNew, fogColor);
    }
    globals.SetFloat(kFogPowerLimitNew, _FogKey ? 0 : 1);
}

void MovDeleteFog::OnEnable() {
    Atmosphere::Current().hasFog = false;
}

void MovDeleteFog::OnDisable() {
    Atmosphere::Current().hasFog = true;
}

void TerrainSceneWeatherMgr::OnFirstFrame() {
    const Ref<MeshRenderer> renderer = Owner()->Get<MeshRenderer>();
    const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) return;
    GfxLogicBrige& bridge = GfxLogicBrige::Instance();
    const auto load = [&](const GfxLogicBrige::OptionalText& path, bool isFirst) {
        if (path == "nil" || !bridge.ABManager) return;
        bridge.ABManager->AddLoadTask(std::make_shared<TextureNotUITextureLoadTask>(
            path,
            TextureNotUITextureLoadTask::OnTextureLoadDelegate(this, &TerrainSceneWeatherMgr::SetLightmap),
            Owner(), isFirst, material, Any()));
    };
    load(bridge.FirstLightMap, true);
    load(bridge.SecLightMap, false);
}

void TerrainSceneWeatherMgr::SetLightmap(Ref<Texture> texture, Any param1, Any param2, Any) {
    const Ref<Material> material = param2.Is<Ref<Material>>() ? param2.As<Ref<Material>>() : nullptr;
    if (!texture || !material) return;
    const bool isFirst = param1.Is<bool>() && param1.As<bool>();
    material->SetTexture(isFirst ? ShaderProp::FirstLightMap() : ShaderProp::SecondLightMap(), texture);
    Shader::Globals().SetTexture(isFirst ? ShaderProp::FristLightmap() : ShaderProp::SecondLightmap(),
                                 texture);
}

void WaterEffect::Describe(Type<WaterEffect>& type) {
    VANTOR_MEMBERS(type, AlphaTex, ColorTex);
}

void SceneFogData::Describe(Type<SceneFogData>& type) {
    VANTOR_MEMBERS(type, FogHeight, FogDensityValue, FogDistance, FogColor, FogMaxFactor, SetFogParam);
}

void HeightFog::Describe(Type<HeightFog>& type) {
    VANTOR_MEMBERS(type, glowColor, m_fogHeightColor, m_fogDistanceBottom, m_fogDistanceTop, update_fog_set);
}

void WeatherHeightFog::Describe(Type<WeatherHeightFog>& type) {
    VANTOR_MEMBERS(type, fogColor, fogStartDis, fogEndDis, fogStrength, _FogLowLimit, _FogKey,
                   UpdateShaderData);
}

void MovDeleteFog::Describe(Type<MovDeleteFog>&) {}

void TerrainSceneWeatherMgr::Describe(Type<TerrainSceneWeatherMgr>& type) {
    VANTOR_MEMBERS(type, SetLightmap);
}

VANTOR_TYPE(WaterEffect);
VANTOR_TYPE(SceneFogData);
VANTOR_TYPE(HeightFog);
VANTOR_TYPE(WeatherHeightFog);
VANTOR_TYPE(MovDeleteFog);
VANTOR_TYPE(TerrainSceneWeatherMgr);
