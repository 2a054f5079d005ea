/*
 * Collects the light and atmosphere and writes them to the shaders' global properties. Enabled
 * lights keep themselves in one shared list, and a waking SceneAtmosphere overwrites the one
 * current Atmosphere. PublishLighting reads both, so a change reaches the globals at its next
 * call.
 */
#include "engine/render/Lighting.h"

#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

const int kTowardsLight = PropertyId("u_towardsLight");
const int kLightColor = PropertyId("u_lightColor");
const int kAmbientLight = PropertyId("u_ambientLight");
const int kFogColor = PropertyId("u_fogColor");
const int kFogRamp = PropertyId("u_fogRamp");

using Lights = std::vector<DirectionalLight*>;

// The SceneAtmosphere that woke last. If A wakes, then B, destroying A leaves B's atmosphere in
// place, because only the last giver may reset it.
Handle g_atmosphereGiver;

}  // namespace

void DirectionalLight::OnEnable() {
    Forever<Lights>().push_back(this);
}

void DirectionalLight::OnDisable() {
    std::erase(Forever<Lights>(), this);
}

Atmosphere& Atmosphere::Current() {
    return Forever<Atmosphere>();
}

void SceneAtmosphere::OnWake() {
    Atmosphere::Current() = atmosphere;
    g_atmosphereGiver = Self();
}

void SceneAtmosphere::OnDestroy() {
    if (g_atmosphereGiver == Self()) Atmosphere::Current() = {};
}

void PublishLighting() {
    PropertyBlock& globals = Shader::Globals();
    const auto& lights = Forever<Lights>();
    // A pixel light count of 0 turns the light off just as an empty list does: its colour becomes
    // black, and Up stands in for its direction.
    const DirectionalLight* light = lights.empty() || QualitySettings::PixelLightCount() == 0
                                        ? nullptr
                                        : std::ranges::max(lights, {}, &DirectionalLight::intensity);
    globals.SetColor(kLightColor, light ? light->color * light->intensity : Color::Black);
    globals.SetVector(kTowardsLight, WithW(light ? -light->GetTransform()->Forward() : Vector3::Up));

    const Atmosphere& air = Atmosphere::Current();
    // Stored as a reciprocal: a start of 0 and an end of 300 give 1/300 per unit. The lower bound
    // keeps the division finite when the end is not beyond the start, and 0 means no fog.
    const float fogPerUnit = air.hasFog ? 1 / std::max(air.fogEnd - air.fogStart, kTinyLength) : 0;
    globals.SetColor(kAmbientLight, air.ambientLight);
    globals.SetColor(kFogColor, air.fogColor);
    globals.SetVector(kFogRamp, {air.fogStart, fogPerUnit});
}

void DirectionalLight::Describe(Type<DirectionalLight>& type) {
    VANTOR_MEMBERS(type, color, intensity);
}

void SceneAtmosphere::Describe(Type<SceneAtmosphere>& type) {
    VANTOR_MEMBERS(type, atmosphere);
}

VANTOR_TYPE(DirectionalLight);
VANTOR_TYPE(SceneAtmosphere);
VANTOR_TYPE(Atmosphere, [](Type<Atmosphere>& type) {
    VANTOR_GETTERS(type, Current);
    VANTOR_MEMBERS(type, ambientLight, hasFog, fogColor, fogStart, fogEnd, skybox);
});

}  // namespace vantor
