#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vantor {

class Camera;
class RenderTexture;

/// The sky of the camera on its object, over that of the atmosphere, for a camera that clears to the
/// sky. Its shader draws a full-screen pass and finds the direction of each pixel through the matrix
/// `u_clipToWorld`.
class Skybox : public Component {
public:
    static void Describe(Type<Skybox>& type);

    Ref<Material> material;

    /// Draws the sky that `camera` sees into `target`, and goes on drawing there as the camera does.
    /// For the cameras' use.
    static void DrawFor(const Camera& camera, const Matrix4& worldToClip, RenderTexture& target);
};

}  // namespace vantor
