#pragma once

#include "engine/render/Renderer.h"

namespace vantor {

class Camera;

/// Draws one of several versions of an object, by the share of the screen's height that the object fills
/// as a camera sees it: renderer i while that share, times `QualitySettings::LodBias`, is at least
/// `screenHeights[i]`, the first such one counting; below the last none. A bias above 1 keeps the finer
/// versions further off. Main thread only.
class DetailLevels : public Component {
public:
    static void Describe(Type<DetailLevels>& type);
    /// The running ones.
    static std::span<DetailLevels* const> All();

    std::vector<Ref<Renderer>> renderers;  ///< The finest first.
    std::vector<float> screenHeights;      ///< One for each renderer, falling; 0 to 1.
    float size = 1;                        ///< The object's height in world units.

    /// The index of the renderer that `camera` draws, or -1 for none.
    int LevelFor(const Camera& camera) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantor
