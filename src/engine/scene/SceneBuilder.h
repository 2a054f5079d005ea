#pragma once

#include "engine/scene/AssetKind.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

/// Makes hierarchies from JSON (docs/scenes.md) and from each other. What it makes are templates, so
/// nothing wakes half built; when it fails it throws and leaves nothing behind.
class SceneBuilder {
public:
    /// From one object's JSON. `file` is for messages.
    static Ref<SceneObject> BuildTemplate(const Json& json, std::string_view file, AssetSource& assets);
    /// From a scene's JSON: its root objects.
    static std::vector<Ref<SceneObject>> BuildScene(const Json& json, std::string_view file,
                                                    AssetSource& assets);
    static Ref<SceneObject> CopyAsTemplate(const SceneObject& original);

    /// Puts templates into the scene, all of them before the first wakes.
    static void BringToLife(const std::vector<Ref<SceneObject>>& roots);
};

}  // namespace vantor
