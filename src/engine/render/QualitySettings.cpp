#include "engine/render/QualitySettings.h"

#include "engine/base/Error.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

struct State {
    int graphicsTier = 3;
    float lodBias = 1;
    int pixelLightCount = 4;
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
    if (!(bias > 0)) throw Error("a detail bias must be above 0, not {}", bias);
    Forever<State>().lodBias = bias;
}

int QualitySettings::PixelLightCount() {
    return Forever<State>().pixelLightCount;
}

void QualitySettings::SetPixelLightCount(int count) {
    Forever<State>().pixelLightCount = std::max(count, 0);
}

VANTOR_TYPE(QualitySettings, [](Type<QualitySettings>& type) {
    VANTOR_PROPERTIES(type, GraphicsTier, LodBias, PixelLightCount);
});

}  // namespace vantor
