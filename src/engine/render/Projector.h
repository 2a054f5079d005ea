#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantor {

/// Throws its material onto what lies ahead of its object (along +z), as a slide projector does: every
/// camera draws each renderer that it sees and the projector reaches once more with that material, which
/// finds where it falls through the matrix `u_worldToProjector` (world to the projector's clip space).
class Projector : public Component {
public:
    static void Describe(Type<Projector>& type);

    /// The running ones, in the order they started.
    static std::span<Projector* const> All();

    Ref<Material> material;
    bool isOrthographic = false;
    float orthographicSize = 5;  ///< Half the height reached, in world units.
    float fieldOfView = 60;      ///< Degrees from bottom to top.
    float aspectRatio = 1;       ///< Width over height.
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    int ignoreLayers = 0;  ///< A mask of the layers that it does not fall on.

    Matrix4 WorldToClip() const;
    /// Whether it reaches into a box in world space.
    bool Reaches(const Bounds& bounds) const;

    /// For the cameras' use: `u_worldToProjector`, up to date.
    const PropertyBlock& Properties();

private:
    void OnEnable() override;
    void OnDisable() override;

    PropertyBlock m_properties;
};

}  // namespace vantor
