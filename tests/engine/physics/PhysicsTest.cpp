/*
 * Casts rays and lines at colliders and compares the hits with points worked out by hand or with a
 * plain search over the colliders. Casts directly follow changes of pose, size or activity,
 * without a world step between, so a query has to see the current state by itself. The last test
 * moves colliders one at a time and checks the shared search structure after each move.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

using PhysicsTest = EngineTest;

template <class T>
Ref<T> AddAt(Vector3 position, int layer = 0) {
    const auto object = SceneObject::Create("Solid");
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    return object->Add<T>();
}

TEST_F(PhysicsTest, EachShapeIsEnteredWhereItsSurfaceIs) {
    // Turned by 45 degrees, the unit box shows an edge to the rays. It reaches 0.707 to either
    // side, so x = 0.2 hits and x = 0.8 misses.
    AddAt<BoxCollider>({0, 0, 10})->GetTransform()->SetEuler({0, 45, 0});
    // The sphere stays round and takes the largest scale, giving a radius of 5. The ray at x = 13
    // is 3 off the centre and enters 4 before it, at z = 6; the one at (14, 4) is 5.66 off and
    // misses.
    AddAt<SphereCollider>({10, 0, 10})->GetTransform()->SetLocalScale({1, 10, 1});
    // The capsule is 2 high with a radius of 0.5. At y = 0.4 the straight side is hit at 9.5; at y
    // = 0.8 the ray is 0.3 above the centre of the cap and enters 0.4 before it, at 9.6.
    AddAt<CapsuleCollider>({20, 0, 10});
    const auto ground = Primitives::Create(Primitive::Plane);
    ground->GetTransform()->SetPosition({40, -1, 10});
    ground->GetTransform()->SetLocalScale({10, 1, 2});
    // The mesh is hit from its front side only: the ray from above finds it, the one from below
    // does not.
    ground->Add<MeshCollider>();

    // Half the diagonal of a unit square, and also each part of a unit normal at 45 degrees.
    const float root = std::sqrt(0.5f);
    const struct {
        Ray ray;
        std::optional<Vector3> point;
        Vector3 normal;
    } cases[] = {
        {{{0.2f, 0, 0}}, Vector3{0.2f, 0, 10.2f - root}, {root, 0, -root}},
        {{{0.8f, 0, 0}}},
        {{{0, 0, 10}}},  // From inside.
        {{{13, 0, 0}, {0, 0, 7}}, Vector3{13, 0, 6}, {0.6f, 0, -0.8f}},
        {{{14, 4, 0}}},
        {{{20, 0.4f, 0}}, Vector3{20, 0.4f, 9.5f}, Vector3::Back},
        {{{20, 0.8f, 0}}, Vector3{20, 0.8f, 9.6f}, {0, 0.6f, -0.8f}},
        {{{20, 5, 10}, Vector3::Down}, Vector3{20, 1, 10}, Vector3::Up},
        {{{20, 0.3f, 10}, Vector3::Down}},
        {{{44, 5, 10.5f}, Vector3::Down}, Vector3{44, -1, 10.5f}, Vector3::Up},
        {{{44, 5, 11.5f}, Vector3::Down}},
        {{{44, -5, 10}, Vector3::Up}},  // From behind.
    };
    for (const auto& [ray, point, normal] : cases) {
        SCOPED_TRACE(testing::PrintToString(ray.origin));
        const auto hit = Physics::CastRay(ray);
        ASSERT_EQ(hit.has_value(), point.has_value());
        if (!hit) continue;
        EXPECT_THAT(hit->point, IsNear(*point));
        EXPECT_THAT(hit->normal, IsNear(normal));
        // Holds for the direction of length 7 as well: the distance is in world units, not in
        // multiples of the direction.
        EXPECT_NEAR(hit->distance, Distance(ray.origin, *point), 1e-4f);
    }
}

TEST_F(PhysicsTest, CastsHonourMaskAndReach) {
    // The far one is created first, so the order of hits checked at the end comes from distance
    // and not from creation.
    const Ref<Collider> far = AddAt<BoxCollider>({0, 0, 9}, 31), near = AddAt<SphereCollider>({0, 0, 5}, 9);
    // The nearest of the three, but on a layer that the usual mask leaves out, so the casts below
    // pass through it.
    AddAt<BoxCollider>({0, 0, 2}, 2);
    EXPECT_EQ(Physics::CastRay({})->collider, near);
    EXPECT_EQ(Physics::CastRay({}, 100, 1 << 31)->collider, far);
    // The sphere's surface is at 5 - 0.5 = 4.5, so a line ending at 4.4 falls short and one ending
    // at 4.6 hits.
    EXPECT_FALSE(Physics::CastLine({}, {0, 0, 4.4f}));
    EXPECT_TRUE(Physics::CastLine({}, {0, 0, 4.6f}));
    // A line without length hits nothing, even on the surface itself.
    EXPECT_FALSE(Physics::CastLine({0, 0, 4.5f}, {0, 0, 4.5f}));

    std::vector<RayHit> hits;
    Physics::CastRayAll({}, 100, Physics::kUsualLayers, hits);
    EXPECT_THAT(hits, testing::ElementsAre(testing::Field(&RayHit::collider, near),
                                           testing::Field(&RayHit::collider, far)));
}

TEST_F(PhysicsTest, AFlatTinyBoxFollowsItsParentAtOnce) {
    const auto root = SceneObject::Create("Root")->GetTransform();
    root->SetLocalScale(Vector3::One / 360);
    const auto box = SceneObject::Create("Button", root)->Add<BoxCollider>();
    // No depth at all, and 20 / 360 units wide: the box must still be hit up to 10 pixels from its
    // centre.
    box->SetSize({20, 20, 0});
    const auto isHitAt = [](float pixel) { return Physics::CastRay({{pixel / 360, 0, -10}}).has_value(); };
    EXPECT_TRUE(isHitAt(9.9f));
    EXPECT_FALSE(isHitAt(10.1f));

    for (const float x : {1.0f, 2.0f}) {
        root->SetPosition({x, 0, 0});
        EXPECT_TRUE(isHitAt(360 * x));
        EXPECT_FALSE(isHitAt(0));
    }
    // The centre is in local units: -720 / 360 = -2, which from the root at x = 2 puts the box
    // back at 0.
    box->SetCenter({-720, 0, 0});
    EXPECT_TRUE(isHitAt(0));
    root->Owner()->SetActive(false);
    EXPECT_FALSE(isHitAt(0));
    root->Owner()->SetActive(true);
    EXPECT_TRUE(isHitAt(0));
    // Resized right before it is destroyed: a fresh change must not keep the collider in the
    // search.
    box->SetSize({30, 30, 0});
    DestroyNow(box);
    EXPECT_FALSE(isHitAt(0));
}

TEST_F(PhysicsTest, TheTreeFindsWhatTryingEveryColliderFinds) {
    const auto anywhere = [] {
        return Vector3{Random::Between(-9.0f, 9.0f), Random::Between(-9.0f, 9.0f),
                       Random::Between(-9.0f, 9.0f)};
    };
    std::vector<Ref<Collider>> all;
    for (int i = 0; i < 100; ++i) {
        all.insert(all.end(), {AddAt<BoxCollider>(anywhere()), AddAt<CapsuleCollider>(anywhere()),
                               Primitives::Create(Primitive::Sphere)->Add<MeshCollider>()});
    }
    std::vector<RayHit> hits;
    size_t total = 0;
    // One collider moves per round, so the structure is queried after many single updates and not
    // just after being built.
    for (const Ref<Collider> moving : all) {
        moving->GetTransform()->SetPosition(anywhere());
        moving->GetTransform()->SetEuler(anywhere() * 20);
        const Ray ray{anywhere(), anywhere().Normalized()};
        // The vector is reused, so the counts agree only if the cast replaces what was in it.
        Physics::CastRayAll(ray, 12, ~0, hits);
        EXPECT_EQ(std::ssize(hits),
                  std::ranges::count_if(all, [&](auto one) { return one->Cast(ray, 12).has_value(); }));
        total += hits.size();
    }
    // Two empty results would agree as well, so enough real hits are required.
    EXPECT_GT(total, 50u);
}

}  // namespace
