/*
 * Answers ray and line casts by taking candidates from the ColliderTree, filtering them by layer
 * and casting against each one exactly. Single rays go through ForEachHit, whose callback decides
 * how far later casts still have to look: CastRay shortens the reach with each hit, and CastRayAll
 * keeps it. CastLines instead gathers the candidates for all its lines in one box search and then
 * tries each line against them.
 */
#include "engine/physics/Physics.h"

#include "engine/meta/Type.h"
#include "engine/physics/ColliderTree.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

/// Hands each hit to `take`, which gives the reach that is still of interest.
template <class Take>
void ForEachHit(Ray ray, float reach, int mask, Take take) {
    struct Caster final : ColliderTree::Visitor {
        Caster(Ray ray, float reach, int mask, Take take) : ray(ray), reach(reach), mask(mask), take(take) {}
        void Visit(Collider& collider) override {
            if (!(mask & Layers::MaskOf(collider.Owner()->Layer()))) return;
            // The tree goes on with the reach it was given, but later colliders are cast only up
            // to the shortened one.
            if (const auto hit = collider.Cast(ray, reach)) reach = take(*hit);
        }

        Ray ray;
        float reach;
        int mask;
        Take take;
    };

    ray.direction = ray.direction.Normalized();
    // Written as a negation so that a reach that is not a number is refused too. An endless one
    // passes.
    if (ray.direction == Vector3::Zero || !(reach > 0)) return;
    Caster caster(ray, reach, mask, take);
    ColliderTree::Search(ray, reach, caster);
}

bool Deliver(const std::optional<RayHit>& found, RayHit& hit) {
    // A miss clears what an earlier cast left in the caller's hit.
    hit = found.value_or(RayHit{});
    return found.has_value();
}

}  // namespace

std::optional<RayHit> Physics::CastRay(Ray ray, float reach, int mask) {
    std::optional<RayHit> nearest;
    // After a hit at 5, the next colliders are tried only up to 5, so whatever hit comes last is
    // the nearest, in whatever order the tree visits them.
    ForEachHit(ray, reach, mask, [&](const RayHit& hit) { return nearest.emplace(hit).distance; });
    return nearest;
}

std::optional<RayHit> Physics::CastLine(Vector3 from, Vector3 to, int mask) {
    // The direction is as long as the line here; ForEachHit brings it to length 1, so that the
    // reach counts in world units.
    return CastRay({from, to - from}, Distance(from, to), mask);
}

void Physics::CastLines(std::span<LineCast> lines, int mask) {
    struct Gatherer final : ColliderTree::Visitor {
        void Visit(Collider& collider) override {
            if (mask & Layers::MaskOf(collider.Owner()->Layer())) found->push_back(&collider);
        }
        int mask;
        std::vector<Collider*>* found;
    };
    // Kept from call to call, so that casting allocates nothing once it has seen its busiest place.
    static std::vector<Collider*> candidates;

    if (lines.empty()) return;
    // Starts at a point of the first line rather than at zero, which would stretch the box to the
    // origin. Lines from (5, 0, 0) to (6, 2, 0) and to (4, 0, 3) give a box from (4, 0, 0) to (6,
    // 2, 3).
    Bounds around{lines[0].from, lines[0].from};
    const auto take = [&around](Vector3 end) {
        around.min = {std::min(around.min.x, end.x), std::min(around.min.y, end.y),
                      std::min(around.min.z, end.z)};
        around.max = {std::max(around.max.x, end.x), std::max(around.max.y, end.y),
                      std::max(around.max.z, end.z)};
    };
    for (LineCast& line : lines) {
        // Done for every line before anything can return early, so that no line keeps a hit from
        // an earlier call.
        line.hit.reset();
        take(line.from);
        take(line.to);
    }
    candidates.clear();
    Gatherer gatherer;
    gatherer.mask = mask;
    gatherer.found = &candidates;
    ColliderTree::Search(around, gatherer);
    if (candidates.empty()) return;

    for (LineCast& line : lines) {
        const float reach = Distance(line.from, line.to);
        const Ray ray{line.from, (line.to - line.from).Normalized()};
        // A line without length hits nothing, as in CastLine.
        if (ray.direction == Vector3::Zero || !(reach > 0)) continue;
        float nearest = reach;
        for (Collider* collider : candidates) {
            if (auto hit = collider->Cast(ray, nearest)) {
                // Narrows the search for this line only; the next one starts again from its own
                // length.
                nearest = hit->distance;
                line.hit = std::move(hit);
            }
        }
    }
}

void Physics::CastRayAll(Ray ray, float reach, int mask, std::vector<RayHit>& hits) {
    hits.clear();
    ForEachHit(ray, reach, mask, [&](const RayHit& hit) {
        hits.push_back(hit);
        // The full reach stays of interest, so hits behind this one are found as well.
        return reach;
    });
    // The tree visits in no useful order. Equal distances are settled by id, so that the result
    // does not depend on the shape of the tree.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider.Id()); });
}

VANTOR_TYPE(RayHit, [](Type<RayHit>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, collider, point, normal, distance);
});

VANTOR_TYPE(Physics, [](Type<Physics>& type) {
    type.Constant("UsualLayers", Physics::kUsualLayers);
    type.Member(
        "CastRay",
        +[](Ray ray, RayHit& hit, float reach, int mask) {
            return Deliver(Physics::CastRay(ray, reach, mask), hit);
        },
        "ray, hit, reach, mask");
    type.Member(
        "CastLine",
        +[](Vector3 from, Vector3 to, RayHit& hit, int mask) {
            return Deliver(Physics::CastLine(from, to, mask), hit);
        },
        "start, end, hit, mask");
    type.Member("CastRayAll", &Physics::CastRayAll, "ray, reach, mask, hits");
});

}  // namespace vantor
