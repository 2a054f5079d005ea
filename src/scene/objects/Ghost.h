#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

/// An after-image trail: up to four faded copies of its figure's meshes, left where the figure was.
/// When it first runs it gives each mesh renderer of its object and children a trail material
/// ("Materials/Ghost", or one of the renderer's that already draws a ghost), up to the first renderer
/// of another kind. The figure leaves a sample each time it is more than half a unit from the last,
/// and a sample fades out at `delaySpeed` a second. Main thread.
class Ghost : public vantor::Component {
public:
    static void Describe(vantor::Type<Ghost>& type);

    /// One place of the trail.
    struct OffSet {
        static void Describe(vantor::Type<OffSet>& type);

        vantor::Vector3 pos;  ///< World position.
        float delay = 1;      ///< What is left of its life; it is drawn at half that strength.
    };

    static constexpr int kMostSamples = 4;  ///< As many as the trail material has passes.

    std::vector<OffSet> offsets;  ///< Oldest first.
    std::vector<vantor::Ref<vantor::Material>> mats;
    vantor::Vector3 lastPos;  ///< Where the last sample was left; at first, where the figure stands.
    float delaySpeed = 3;     ///< Life lost per second.

private:
    void OnWake() override { offsets.reserve(kMostSamples + 1); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Hides every copy.
    void ClearAlphas();
};
