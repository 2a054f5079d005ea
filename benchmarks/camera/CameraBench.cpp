/*
 * Times a step of the field camera, the ten line casts recorded for such a step, and the same
 * lines cast straight on Bullet. These three use one Scene, built at first use, which puts each
 * box into the scene and into a separate Bullet world, so both sides search the same layout.
 * LineCast stands apart: it places boxes of its own and shows how the cost of a cast grows with
 * their number. The strings in kTargets repeat the registered benchmark names and have to change
 * with them.
 */
#include <btBulletCollisionCommon.h>

#include <deque>

#include "camera/CameraLogic.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "host/GfxLogicBrige.h"
#include "host/KXGameConst.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

/// The same boxes in a collision world of Bullet's own, for casts made directly on it.
struct BulletWorld {
    BulletWorld() : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {}
    // Runs before the members are destroyed, so the objects go while their shapes and the world
    // still exist. Counting down keeps the index valid as removal shrinks the array.
    ~BulletWorld() {
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* object = world.getCollisionObjectArray()[i];
            world.removeCollisionObject(object);
            delete object;
        }
    }

    void AddBox(Vector3 center, Vector3 size) {
        auto* object = new btCollisionObject();
        // btBoxShape takes half extents: a size of 1 gives 0.5 on each axis. The object keeps a
        // pointer to the shape, and a deque leaves its elements in place when it grows at the end,
        // where a vector could move them.
        object->setCollisionShape(&shapes.emplace_back(ToBullet(size / 2)));
        object->getWorldTransform().setOrigin(ToBullet(center));
        // Added last, because the world works out the object's bounds for the broadphase from its
        // shape and transform at this point.
        world.addCollisionObject(object);
    }
    bool Cast(Vector3 from, Vector3 to) {
        btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
        world.rayTest(ToBullet(from), ToBullet(to), result);
        return result.hasHit();
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    std::deque<btBoxShape> shapes;
};

/// The field camera 8 units behind a player among 10,000 boxes of the scene layers, 4 units apart on
/// the ground, none of which blocks the view.
struct Scene {
    static Scene& Get() {
        static Scene scene;
        return scene;
    }

    Scene() {
        // x has no bound of its own: the box count ends the loop. With 120 places to a column and
        // 25 skipped near the origin, 10,000 boxes need 10,025 places, so x runs from -60 to 23
        // and the last column is partly filled.
        for (int x = -60; boxes < 10000; ++x) {
            for (int z = -60; z < 60 && boxes < 10000; ++z) {
                const Vector3 center{x * 4.0f, 0.5f, z * 4.0f};
                if (std::abs(center.x) < 12 && std::abs(center.z) < 12) continue;
                const auto box = SceneObject::Create("Box");
                box->SetLayer(KXGameConst::LAY_IDX_Scene);
                box->GetTransform()->SetPosition(center);
                box->Add<BoxCollider>();
                bullet.AddBox(center, Vector3::One);
                ++boxes;
            }
        }
        const auto view = SceneObject::Create("Main Camera");
        view->SetTag("MainCamera");
        view->Add<Camera>();
        GfxLogicBrige::Instance().GoMainPlayer = SceneObject::Create("Player");
        field = SceneObject::Create("GameManagerObject")->Add<CameraLogic>();
        world.Step();
        field->Init();
        // Run here so that these frames count in no figure, and so that the lines below start from
        // where the camera has ended up.
        for (int i = 0; i < 300; ++i) {
            world.Step();
            field->DoLateUpdate();
        }
        // The ten lines of a step: the desired place's probe and the tail's, each of five.
        const Vector3 look = field->mLookTarget->Position();
        const Vector3 at =
            field->GetCameraPosition(field->m_fCurXAngle, field->m_fCurYAngle, field->m_fDistance);
        const CameraLogic::ClipPlaneVertexes ends = field->GetClipPlaneAt(at);
        const Vector3 right = field->mCameraTr->Right() * CameraLogic::halfPlaneWidth;
        const Vector3 up = field->mCameraTr->Up() * CameraLogic::halfPlaneHeight;
        // Both probes get the same five lines: one from the look target to the camera's place, and
        // four between matching corners, offset by half the clip plane's width and height.
        for (int probe = 0; probe < 2; ++probe) {
            lines.insert(lines.end(), {{look, at},
                                       {look - right + up, ends.UpperLeft},
                                       {look + right + up, ends.UpperRight},
                                       {look - right - up, ends.LowerLeft},
                                       {look + right - up, ends.LowerRight}});
        }
    }

    TestWorld& world = bench::World();
    BulletWorld bullet;
    int boxes = 0;
    Ref<CameraLogic> field;
    std::vector<std::pair<Vector3, Vector3>> lines;
};

void FieldCameraStep(benchmark::State& state) {
    Scene& scene = Scene::Get();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        scene.field->DoLateUpdate();
        allocations += bench::Allocations() - before;
    }
    // A total over the whole run, not a mean, so a single allocation in one step already misses
    // the target of 0.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FieldCameraStep)->Apply(bench::SteadyFrames);

void ItsLineCastsOnBullet(benchmark::State& state) {
    Scene& scene = Scene::Get();
    for (auto _ : state) {
        for (const auto& [from, to] : scene.lines) benchmark::DoNotOptimize(scene.bullet.Cast(from, to));
    }
}
BENCHMARK(ItsLineCastsOnBullet);

void ItsLineCasts(benchmark::State& state) {
    Scene& scene = Scene::Get();
    for (auto _ : state) {
        for (const auto& [from, to] : scene.lines)
            benchmark::DoNotOptimize(Physics::CastLine(from, to, CameraLogic::kSceneColliderMask));
    }
}
BENCHMARK(ItsLineCasts);

/// Static boxes, one to a square of 20 by 20 on average, and lines 30 long among them: the same number of
/// boxes lies near each line whatever their count, so that only the search of the tree grows.
void LineCast(benchmark::State& state) {
    bench::World();
    static int placed = 0;
    // The boxes outlive the call, and the benchmark library may call this function several times,
    // so each call first destroys the boxes of the one before.
    static std::vector<Ref<SceneObject>> boxes;
    const int count = static_cast<int>(state.range(0));
    for (const auto& box : boxes) Destroy(box);
    boxes.clear();
    // The square's side is 20 * sqrt(count): 100 boxes get 200 by 200 and 10,000 get 2,000 by
    // 2,000, which is 400 square units a box in both cases.
    const float half = 10 * std::sqrt(static_cast<float>(count));
    Random::Seed(7);
    for (int i = 0; i < count; ++i) {
        boxes.push_back(SceneObject::Create("Box"));
        boxes.back()->GetTransform()->SetPosition(
            {Random::Between(-half, half), Random::Between(0, 20), Random::Between(-half, half)});
        boxes.back()->Add<BoxCollider>();
    }
    placed = count;
    bench::World().Step();
    std::vector<std::pair<Vector3, Vector3>> lines;
    Random::Seed(11);
    for (int i = 0; i < 256; ++i) {
        const Vector3 from{Random::Between(-half, half), Random::Between(0, 20),
                           Random::Between(-half, half)};
        const Vector3 way =
            Vector3{Random::Between(-1, 1), Random::Between(-0.2f, 0.2f), Random::Between(-1, 1)};
        lines.emplace_back(from, from + way.Normalized() * 30);
    }
    size_t next = 0;
    for (auto _ : state) {
        const auto& [from, to] = lines[next++ % lines.size()];
        benchmark::DoNotOptimize(Physics::CastLine(from, to));
    }
    state.counters["colliders"] = placed;
}
BENCHMARK(LineCast)->Arg(100)->Arg(10000);

const bench::Target kTargets[] = {
    bench::Ratio("The field camera's step against its ten line casts on Bullet", "FieldCameraStep",
                 "ItsLineCastsOnBullet", 1.5),
    bench::Count("Allocations in the field camera's steps", "FieldCameraStep", "allocations", 0),
    bench::Ratio("A line cast among 10,000 static colliders against one among 100", "LineCast/10000",
                 "LineCast/100", 3),
};

}  // namespace
