#pragma once

#include "engine/render/Mesh.h"

namespace vantor {

class Material;
class SceneObject;

/// Simple shapes around the origin, one unit across.
enum class Primitive {
    None,
    Quad,   ///< Upright, seen from -z.
    Plane,  ///< Level, seen from above.
    Cube,
    Sphere,
    Capsule,  ///< Upright and two units high.
};

class Primitives {
public:
    /// Shared by all, so not to be changed. Empty for None.
    static Ref<Mesh> MeshOf(Primitive shape);
    /// The shared white material of the shader "Lit/Diffuse".
    static Ref<Material> PlainMaterial();
    /// A new object that draws the shape with the plain material.
    static Ref<SceneObject> Create(Primitive shape);
};

}  // namespace vantor
