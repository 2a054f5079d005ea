#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/meta/Ref.h"

// The steps that cameras, full-screen passes and the overlay draw with. They need a context.
namespace vantor {

class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Shader;

namespace drawing {

/// One part of a mesh with its material and its place.
struct Surface {
    Mesh& mesh;
    int part;
    const Material& material;
    const PropertyBlock* properties = nullptr;  ///< Over those of the material.
    Matrix4 objectToWorld;
    bool isFlat = false;  ///< Drawn from both sides and without regard to depth, whatever the pass says.
};

inline constexpr int kEveryPass = -1;

/// What follows is drawn into `target`, as seen through `worldToClip`.
void Begin(RenderTexture& target, const Matrix4& worldToClip);
/// Wipes the depth of the target, and with a colour its pixels too.
void Clear(std::optional<Color> color);
/// False when the material has no shader that works.
[[nodiscard]] bool Draw(const Surface& surface, int pass = kEveryPass);
/// The same with another shader than the material's, which still gives the properties.
[[nodiscard]] bool DrawAs(const Surface& surface, Shader& shader, int pass = kEveryPass);

/// While set, the other faces are culled (see Camera::SetInvertCulling).
bool InvertsCulling();
void SetInvertCulling(bool isInverted);

/// The material in `slot`, which is first made from the text of a shader file when it is empty. For the
/// few that the engine cannot do without, whatever the app package holds.
Material& EssentialMaterial(Ref<Material>& slot, std::string_view shaderText);

}  // namespace drawing
}  // namespace vantor
