/*
 * Holds a Bullet tree of boxes around the running colliders and brings it up to date lazily.
 * NoteChanged only queues a collider, and both searches run CatchUp first, so a collider that
 * moves many times between casts costs one update. Remove is the exception and takes a leaf out at
 * once, so the tree never hands out a collider that has left it. The tree, the queue and the stack
 * for walking are one shared State, so a visitor must not start another search.
 */
#include "engine/physics/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/base/Forever.h"

namespace vantor {
namespace {

struct State {
    btDbvt tree;
    btAlignedObjectArray<const btDbvtNode*> stack;
    std::vector<Ref<Collider>> changed;
    int addedSinceBalancing = 0;
};

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

/// With room for rounding, and so that a flat box has some thickness.
btDbvtVolume Padded(const Bounds& bounds, float shareOfSize) {
    // Three parts add up: a fixed minimum, one that grows with the distance from the origin, where
    // floats are coarser, and a share of the size. A box with a diagonal of 2, centred 100 from
    // the origin, with a share of 0.05 gets 0.0001 + 0.0001 + 0.1 on each side.
    const float padding = 1e-4f + bounds.Center().Length() * 1e-6f + bounds.Size().Length() * shareOfSize;
    return btDbvtVolume::FromCE(ToBullet(bounds.Center()),
                                ToBullet(bounds.Size() / 2 + Vector3::One * padding));
}

}  // namespace

void ColliderTree::NoteChanged(Collider& collider) {
    // The flag means that the collider is already queued, so the queue holds it at most once until
    // CatchUp lowers the flag.
    if (std::exchange(collider.m_isChangeNoted, true)) return;
    auto& changed = Forever<State>().changed;
    // While nobody casts, colliders that come and go must not pile up.
    if (changed.size() == changed.capacity()) std::erase(changed, nullptr);
    changed.push_back(&collider);
}

void ColliderTree::Remove(Collider& collider) {
    // A queue entry may stay behind; CatchUp passes over it unless the collider runs again by
    // then.
    if (collider.m_leaf) Forever<State>().tree.remove(std::exchange(collider.m_leaf, nullptr));
}

void ColliderTree::CatchUp() {
    auto& [tree, stack, changed, addedSinceBalancing] = Forever<State>();
    for (const Ref<Collider> collider : changed) {
        if (!collider) continue;
        // Lowered even for a collider that has stopped, or its next start would not be queued.
        collider->m_isChangeNoted = false;
        if (!collider->IsRunning()) continue;

        // A leaf is a little too large, so that a small move leaves the tree alone.
        const Bounds bounds = collider->WorldBounds();
        btDbvtVolume roomy = Padded(bounds, 0.05f);
        btDbvtNode*& leaf = collider->m_leaf;
        if (!leaf) {
            leaf = tree.insert(roomy, collider.Get());
            ++addedSinceBalancing;
        } else if (!leaf->volume.Contain(Padded(bounds, 1e-5f))) {
            // Reached only when the tightly padded box sticks out of the roomy one that the leaf
            // was given.
            tree.update(leaf, roomy);
        }
    }
    // Colliders made in a row, as in a list, would otherwise leave the tree a chain.
    if (addedSinceBalancing > 16 + tree.m_leaves / 2) {
        // With 40 leaves, this happens once more than 36 were added since the last time.
        tree.optimizeTopDown(2);
        addedSinceBalancing = 0;
    }
    changed.clear();
}

void ColliderTree::Search(Ray ray, float reach, Visitor& visitor) {
    struct Forwarder : btDbvt::ICollide {
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visitor->Visit(*static_cast<Collider*>(leaf->data)); }
        Visitor* visitor;
    } forwarder;
    forwarder.visitor = &visitor;

    CatchUp();
    // A ray along an axis has parts of 0, for which a huge number stands in for the infinite
    // inverse.
    const auto inverse = [](float part) { return part == 0 ? BT_LARGE_FLOAT : 1 / part; };
    const btVector3 inverses(inverse(ray.direction.x), inverse(ray.direction.y), inverse(ray.direction.z));
    unsigned isNegative[] = {inverses.x() < 0, inverses.y() < 0, inverses.z() < 0};
    const btVector3 origin = ToBullet(ray.origin), noSize(0, 0, 0);
    auto& state = Forever<State>();
    // The ray is given by its origin, inverse direction and reach, so the origin also fills the
    // place of the end point. The two empty sizes keep the ray thin.
    state.tree.rayTestInternal(state.tree.m_root, origin, origin, inverses, isNegative, reach, noSize, noSize,
                               state.stack, forwarder);
}

void ColliderTree::Search(const Bounds& box, Visitor& visitor) {
    struct Forwarder : btDbvt::ICollide {
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visitor->Visit(*static_cast<Collider*>(leaf->data)); }
        Visitor* visitor;
    } forwarder;
    forwarder.visitor = &visitor;

    CatchUp();
    auto& state = Forever<State>();
    state.tree.collideTVNoStackAlloc(state.tree.m_root,
                                     btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)), state.stack,
                                     forwarder);
}

}  // namespace vantor
