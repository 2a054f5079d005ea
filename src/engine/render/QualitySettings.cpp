/*
 * Holds the quality settings of the whole program in one shared State, apart from vertical sync,
 * which is read from and written to the window. Setters check before they store, so a value that
 * throws leaves the former one in force. The pixel light count is clamped instead of refused.
 */
#include "engine/render/QualitySettings.h"

#include "engine/base/Error.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

// The initial values are what the getters return until a setter is called, so they have to pass
// the setters' own checks.
struct State {
    int graphicsTier = 3;
    float lodBias = 1;
    int pixelLightCount = 4;
    int antiAliasing = 0;
    int textureLimit = 0;
    int skinWeights = 4;
};

}  // namespace

int QualitySettings::GraphicsTier() {
    return Forever<State>().graphicsTier;
}

void QualitySettings::SetGraphicsTier(int tier) {
    if (tier < 1 || tier > 3) throw Error("there is no graphics tier {}; they are 1 to 3", tier);
    Forever<State>().graphicsTier = tier;
}

float QualitySettings::LodBias() {
    return Forever<State>().lodBias;
}

void QualitySettings::SetLodBias(float bias) {
    // Negating the comparison refuses NaN as well, which `bias <= 0` would let through.
    if (!(bias > 0)) throw Error("a detail bias must be above 0, not {}", bias);
    Forever<State>().lodBias = bias;
}

int QualitySettings::PixelLightCount() {
    return Forever<State>().pixelLightCount;
}

void QualitySettings::SetPixelLightCount(int count) {
    // A negative count is no error here: -2 is stored as 0.
    Forever<State>().pixelLightCount = std::max(count, 0);
}

int QualitySettings::VSyncCount() {
    return Window::SwapInterval();
}

void QualitySettings::SetVSyncCount(int count) {
    if (count < 0 || count > 4) throw Error("a vertical-sync count is 0 to 4, not {}", count);
    // A count in range that the device refuses is only logged, so the caller goes on. VSyncCount
    // asks the window and may then differ from the count requested.
    if (!Window::SetSwapInterval(count))
        Log::Warning("the device cannot wait for {} vertical blanks a frame", count);
}

int QualitySettings::AntiAliasing() {
    return Forever<State>().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int samples) {
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8)
        throw Error("anti-aliasing takes 0, 2, 4 or 8 samples, not {}", samples);
    Forever<State>().antiAliasing = samples;
}

int QualitySettings::TextureLimit() {
    return Forever<State>().textureLimit;
}

void QualitySettings::SetTextureLimit(int limit) {
    if (limit < 0 || limit > 3) throw Error("a texture limit is 0 to 3 halvings, not {}", limit);
    Forever<State>().textureLimit = limit;
}

int QualitySettings::SkinWeights() {
    return Forever<State>().skinWeights;
}

void QualitySettings::SetSkinWeights(int bones) {
    if (bones != 1 && bones != 2 && bones != 4)
        throw Error("a vertex follows 1, 2 or 4 bones, not {}", bones);
    Forever<State>().skinWeights = bones;
}

VANTOR_TYPE(QualitySettings, [](Type<QualitySettings>& type) {
    VANTOR_PROPERTIES(type, GraphicsTier, LodBias, PixelLightCount, VSyncCount, AntiAliasing, TextureLimit,
                      SkinWeights);
});

}  // namespace vantor
