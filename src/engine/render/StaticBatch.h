#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

class Mesh;

/// Merges meshes that never move, so that they cost one draw call for each set of materials. On the
/// object that draws a combined mesh it holds the mesh, which ends with it.
class StaticBatch : public Component {
public:
    static void Describe(Type<StaticBatch>& type);

    /// Every active mesh renderer below `root` (not its own) whose mesh has one part joins the others of
    /// the same materials in one mesh, drawn by a new child "Combined Mesh" of `root` on the first one's
    /// layer; the originals stop drawing. A set of one is left as it was. Main thread only.
    static void Combine(Ref<SceneObject> root);

    ~StaticBatch() override;

    Ref<Mesh> mesh;
};

}  // namespace vantor
