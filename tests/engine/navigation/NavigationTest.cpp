/*
 * Bakes a navigation mesh from box colliders and checks the nearest points, paths and agent
 * movement it gives. The fixture builds the same small world before each of its tests, so the
 * expected distances follow from the boxes in SetUp. The last test does without the fixture,
 * because it needs a world in which nothing was baked.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A floor 20 units square whose top is at y 0, with a wall across its middle that leaves a gap at
/// x > 6, and an island 40 units away.
class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddBox({0, -0.5f, 0}, {20, 1, 20});
        // Centred on x -2 and 16 wide, the wall runs from -10 to 6 and leaves 6 to 10 open.
        AddBox({-2, 1, 0}, {16, 2, 1});
        AddBox({50, -0.5f, 0}, {4, 1, 4});
        // The boxes get their place and size after they are created, so a frame passes before the
        // bake reads them.
        world.Step();
        NavigationMesh::Bake();
    }

    static void AddBox(Vector3 center, Vector3 size) {
        const auto box = SceneObject::Create("Box")->Add<BoxCollider>();
        box->GetTransform()->SetPosition(center);
        box->SetSize(size);
    }
};

TEST_F(NavigationTest, SamplesTheNearestPointOfTheSurface) {
    const auto above = NavigationMesh::SamplePosition({3, 4, 3}, 5);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->x, 3, 0.05f);
    EXPECT_NEAR(above->y, 0, 0.15f);
    EXPECT_NEAR(above->z, 3, 0.05f);
    // 40 units up, the floor is outside the search distance of 5.
    EXPECT_FALSE(NavigationMesh::SamplePosition({3, 40, 3}, 5));
    EXPECT_FALSE(NavigationMesh::SamplePosition({3, 4, 3}, 5, 0)) << "an area mask without area 0";
    // The agent's radius keeps the mesh 0.4 away from the floor's edge.
    const auto edge = NavigationMesh::SamplePosition({12, 0, 3}, 5);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->x, 9.6f, 0.25f);
}

TEST_F(NavigationTest, AWayRoundTheWallIsCompleteAndAnIslandOnlyPartial) {
    NavigationPath path;
    ASSERT_TRUE(NavigationMesh::CalculatePath({-4, 0, -4}, {-4, 0, 4}, NavigationMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Complete);
    // Start, end and at least one turn, as the straight line would cross the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_THAT(path.corners.back(), IsNear(Vector3{-4, 0, 4}, 0.2f));
    // Round the wall's end at x 6, plus the agent's radius: at least 2 * hypot(10.4, 4).
    EXPECT_GT(NavigationMesh::PathLength({-4, 0, -4}, path), 2 * std::hypot(10.4f, 4.0f) - 0.3f);

    // A partial path still counts as success, so callers have to look at the status as well. An
    // end with no mesh near it gives false and resets the reused path to Invalid.
    ASSERT_TRUE(NavigationMesh::CalculatePath({0, 0, -4}, {50, 0, 0}, NavigationMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Partial);
    EXPECT_FALSE(NavigationMesh::CalculatePath({0, 0, -4}, {0, 0, 200}, NavigationMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavigationPathStatus::Invalid);
}

TEST_F(NavigationTest, AnAgentWalksItsPathAtItsSpeed) {
    const auto agent = SceneObject::Create("Walker")->Add<NavigationAgent>();
    ASSERT_TRUE(agent->Warp({-4, 0, -4}));
    ASSERT_TRUE(agent->SetDestination({-4, 0, 4}));
    const float length = agent->RemainingDistance();
    world.StepFor(1);
    EXPECT_NEAR(agent->RemainingDistance(), length - agent->speed, 0.1f);
    // One second has already been walked, so this leaves about a second to spare for arriving.
    world.StepFor(length / agent->speed);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_THAT(agent->GetTransform()->Position(), IsNear(Vector3{-4, 0, 4}, 0.2f));
}

TEST(NavigationMesh, BakingNothingIsAnError) {
    TestWorld world;
    world.Start();
    EXPECT_THAT([] { NavigationMesh::Bake(); }, FailsWith("no colliders"));
    EXPECT_FALSE(NavigationMesh::IsBaked());
    // Without a mesh a query finds nothing, whereas baking throws.
    EXPECT_FALSE(NavigationMesh::SamplePosition({}, 100));
}

}  // namespace
