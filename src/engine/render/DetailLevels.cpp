/*
 * Tracks the running DetailLevels in one shared list and works out, from the camera's current
 * view, which renderer of each is fine enough; no choice is stored between calls.
 */
#include "engine/render/DetailLevels.h"

#include <cmath>

#include "engine/base/Forever.h"
#include "engine/math/Scalar.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

using Running = std::vector<DetailLevels*>;

}  // namespace

std::span<DetailLevels* const> DetailLevels::All() {
    return Forever<Running>();
}

void DetailLevels::OnEnable() {
    // Plain pointers, which OnDisable takes out again. Growth may move the array, so a span from
    // All() must not be kept across this.
    Forever<Running>().push_back(this);
}

void DetailLevels::OnDisable() {
    std::erase(Forever<Running>(), this);
}

int DetailLevels::LevelFor(const Camera& camera) const {
    float visible = 2 * camera.orthographicSize;
    if (!camera.isOrthographic) {
        // From the view, which a mirror may have set apart from the camera's object.
        const Vector3 eye = camera.WorldToView().Inverse().c3.XYZ();
        const float distance = (GetTransform()->Position() - eye).Length();
        visible = 2 * distance * std::tan(camera.fieldOfView * kRadiansPerDegree / 2);
    }
    // At 60 degrees and 10 units away, about 11.5 units are in view, so a size of 1 has a share of
    // 0.087 at bias 1. With nothing in view, infinity picks the finest.
    const float share = visible > 0 ? size / visible * QualitySettings::LodBias() : INFINITY;
    // The shorter list sets the limit, so neither is read past its end.
    const size_t count = std::min(renderers.size(), screenHeights.size());
    for (size_t level = 0; level < count; ++level) {
        if (share >= screenHeights[level]) return static_cast<int>(level);
    }
    return -1;
}

void DetailLevels::Describe(Type<DetailLevels>& type) {
    VANTOR_MEMBERS(type, renderers, screenHeights, size, LevelFor);
}

VANTOR_TYPE(DetailLevels);

}  // namespace vantor
