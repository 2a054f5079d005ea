#pragma once

#include "engine/physics/Collider.h"

namespace vantor {

/// The running colliders in a tree of boxes, which catches up with their changes when it is searched.
class ColliderTree {
public:
    class Visitor {
    public:
        virtual void Visit(Collider& collider) = 0;

    protected:
        ~Visitor() = default;
    };

    static void NoteChanged(Collider& collider);
    static void Remove(Collider& collider);
    /// Visits every collider whose box the ray meets, and some near it.
    static void Search(Ray ray, float reach, Visitor& visitor);
    /// Visits every collider whose box meets `box`, and some near it.
    static void Search(const Bounds& box, Visitor& visitor);

private:
    static void CatchUp();
};

}  // namespace vantor
