/*
 * Checks where a board bound to an object stands, how large it is and when it hides. The fixture
 * puts camera, object and board in place, then each test moves the object or lets time pass and
 * calls RunUpdate itself before it looks at the board's transform.
 */
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "scene/objects/BillBoard.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A main camera with a field of view of 60 at the origin looking along +z, and a board bound to an
/// object 8 units ahead, two units above it.
class BillBoardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto eye = SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->Add<Camera>()->fieldOfView = 60;
        bound = SceneObject::Create("Walker");
        bound->GetTransform()->SetPosition({0, 0, 8});
        const auto object = SceneObject::Create("Board");
        // Inactive while it is set up, so that the object and the height are known by the time the
        // board becomes active.
        object->SetActive(false);
        board = object->Add<BillBoard>();
        board->SetBindObj(bound);
        board->SetfDeltaHeight(2);
        object->SetActive(true);
    }

    Vector3 At() const { return board->GetTransform()->Position(); }

    Ref<SceneObject> bound;
    Ref<BillBoard> board;
};

TEST_F(BillBoardTest, FollowsAtOnceAcrossAndEasesUpAndDown) {
    // Already in place before any RunUpdate: the object's height 0 plus 2.
    ASSERT_THAT(At(), IsNear(Vector3{0, 2, 8}));
    bound->GetTransform()->SetPosition({1, 1, 9});
    world.Step();
    board->RunUpdate();
    EXPECT_EQ(At().x, 1);
    EXPECT_EQ(At().z, 9);
    EXPECT_GT(At().y, 2);
    // The new goal is 1 + 2 = 3, and one step covers less than half of the way from 2.
    EXPECT_LT(At().y, 2.5f) << "eases over a fifth of a second";
    for (int i = 0; i < 120; ++i) {
        world.Step();
        board->RunUpdate();
    }
    EXPECT_NEAR(At().y, 3, 1e-3f);
    // The board takes the camera's own direction, +z, although it stands off to the side and
    // above.
    EXPECT_THAT(board->GetTransform()->Forward(), IsNear(Vector3{0, 0, 1}, 1e-4f)) << "facing the camera";
}

TEST_F(BillBoardTest, KeepsItsSizeOnScreenAtAnyDistance) {
    board->RunUpdate();
    // The depth along the view counts, 8 / 4 = 2. The straight distance of about 8.25 would give
    // 2.06 and fail.
    EXPECT_NEAR(board->GetTransform()->LocalScale().x, 8.0f / 4, 1e-3f);
    bound->GetTransform()->SetPosition({0, 0, 16});
    world.Step();
    board->RunUpdate();
    EXPECT_NEAR(board->GetTransform()->LocalScale().x, 16.0f / 4, 1e-3f);
}

TEST_F(BillBoardTest, ADamageBoardJumpsPartWayIntoItsPulse) {
    board->InitScale(1, 4, 2, 0.2f, 0.1f, 0.5f, 0.2f);
    board->RunUpdate();
    EXPECT_NEAR(board->GetTransform()->LocalScale().x, 2 * 1, 1e-3f);
    world.StepFor(0.2f);
    board->RunUpdate();
    // The pulse is multiplied by the distance factor 2: (1 + 2) * 2 = 6 here, after 1 * 2 at the
    // start and before 2 * 2 at the end.
    EXPECT_NEAR(board->GetTransform()->LocalScale().x, 2 * (1 + 3 * 2.0f / 3), 0.05f)
        << "two thirds at 0.2 s";
    world.StepFor(1);
    board->RunUpdate();
    EXPECT_NEAR(board->GetTransform()->LocalScale().x, 2 * 2, 1e-3f) << "the end scale";
}

TEST_F(BillBoardTest, WithoutABoundObjectTheBoardHidesItself) {
    board->SetBindObj(nullptr);
    board->RunUpdate();
    EXPECT_FALSE(board->Owner()->IsActiveSelf());
}

}  // namespace
