/*
 * Checks a SoulPowerMoveControl stage: camera moves, floor turns, drag limits, point states and
 * the selection highlight. A fresh fixture builds the scene for each test and counts the stage's
 * start and end callbacks in starts and ends. Tests call the stage, step the world where a move
 * needs time, then read the camera height, a floor's yaw or material values. A point is addressed
 * by floor and number, which the stage turns into an index of m_Renders.
 */
#include "camera/SoulPowerMoveControl.h"
#include "engine/base/PropertyId.h"
#include "engine/meta/Type.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A stage of two floors with 30 points (floor 0: 0 to 4 and 25, 26; floor 1: 5 to 9 and 27, 28), each
/// with "Effect/Normal" holding three rank children and the three replay effects. The camera is at 20.
class SoulPowerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto stage = SceneObject::Create("Stage");
        stage_ = stage->Add<SoulPowerMoveControl>();
        stage_->m_Camera = SceneObject::Create("StageCamera")->Add<Camera>();
        stage_->m_Camera->GetTransform()->SetLocalPosition({0, 20, 0});
        for (int floor = 0; floor < 2; ++floor) stage_->m_HunHuans.push_back(SceneObject::Create("Floor"));
        // The points are not children of the floors: a point belongs to a floor through its place
        // in m_Renders alone, so the order in which they are pushed must stay.
        for (int i = 0; i < 30; ++i) {
            const auto point = SceneObject::Create("Point");
            const Ref<Renderer> renderer = point->Add<MeshRenderer>();
            renderer->SetSharedMaterial(Make<Material>(Shader::Find("Unlit/Color")));
            const auto effect = SceneObject::Create("Effect");
            effect->GetTransform()->SetParent(point->GetTransform());
            for (const char* name : {"Normal", "JiHuo", "LevelUp", "JieUp"}) {
                SceneObject::Create(name)->GetTransform()->SetParent(effect->GetTransform());
            }
            for (int rank = 0; rank < 3; ++rank) {
                // Normal() searches by path, so "Normal" must already hang under "Effect", and
                // that under the point.
                SceneObject::Create("Rank")->GetTransform()->SetParent(Normal(renderer));
            }
            stage_->m_Renders.push_back(renderer);
        }
        stage_->SetDelegate(SoulPowerMoveControl::SoulPowerDelegate([this] { ++starts; }),
                            SoulPowerMoveControl::SoulPowerDelegate([this] { ++ends; }));
    }

    static Ref<Transform> Normal(const Ref<Renderer>& point) {
        return point->GetTransform()->Find("Effect/Normal");
    }
    float CameraY() const { return stage_->m_Camera->GetTransform()->LocalPosition().y; }
    float Yaw(int floor) const { return stage_->m_HunHuans[floor]->GetTransform()->LocalEuler().y; }

    Ref<SoulPowerMoveControl> stage_;
    int starts = 0, ends = 0;
};

TEST_F(SoulPowerTest, ACameraMoveEndsExactlyAtItsTargetWithOneStartAndOneEnd) {
    stage_->CameraMoveTo(12.345f);
    // A repeated call for the target that the camera is already heading to must not report a
    // second start.
    stage_->CameraMoveTo(12.345f);
    EXPECT_EQ(starts, 1);
    world.StepFor(0.5f);
    EXPECT_TRUE(stage_->IsStart) << "10 units a second";
    // From 20 to 12.345 is 7.655 units, about 0.77 seconds. Half a second leaves the camera near
    // 15, and the next second completes the move.
    EXPECT_GT(CameraY(), 14);
    world.StepFor(1);
    EXPECT_EQ(CameraY(), 12.345f);
    EXPECT_FALSE(stage_->IsStart);
    EXPECT_EQ(ends, 1);
}

TEST_F(SoulPowerTest, AFloorTurnToALowerYawGoesBackwardsAndEndsAtTheTarget) {
    stage_->SetStartPosition(1, 90, 20);
    EXPECT_EQ(starts, 0);
    stage_->FloorRotateTo(1, 40);
    // The turn of 50 degrees takes one second, so after half of it the yaw is 90 - 25 = 65.
    world.StepFor(0.5f);
    EXPECT_NEAR(Yaw(1), 65, 1) << "50 degrees a second, backwards";
    world.StepFor(1);
    EXPECT_NEAR(Yaw(1), 40, 1e-3f);
    EXPECT_EQ(ends, 1);

    stage_->FloorRotateTo(2, 10);  // No such floor.
    stage_->FloorRotateTo(-1, 10);
    stage_->SetFloorRotateY(5, 10);
    EXPECT_FALSE(stage_->IsStart);
}

TEST_F(SoulPowerTest, DraggingKeepsTheCameraWithinItsLimits) {
    // The order matters: -10000 leaves the camera at its upper limit of 43, and the final 100 then
    // lowers it by 3, to 40. A positive drag moves the camera down.
    for (const float drag : {10000.0f, -10000.0f, 100.0f}) {
        stage_->SetCameraPosY(drag);
        EXPECT_GE(CameraY(), 9);
        EXPECT_LE(CameraY(), 43);
    }
    EXPECT_NEAR(CameraY(), 43 - 3, 1e-4f);
}

TEST_F(SoulPowerTest, APointShowsTheRankChildrenItsRankEarnsAndGreysWhenLocked) {
    static const int gray = PropertyId("_GrayRange");
    // Three ranks earn one more child: 0 to 2 show one, 3 to 5 show two, 6 shows three, and -1
    // shows none.
    const struct { int rank, shown; } cases[] = {{-1, 0}, {0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}};
    const Ref<Renderer> point = stage_->m_Renders[27];  // Floor 1, point 5.
    for (const auto& [rank, shown] : cases) {
        stage_->SetSoulPointState(1, 5, 2, rank);
        int active = 0;
        for (int i = 0; i < 3; ++i) active += Normal(point)->Child(i)->Owner()->IsActiveSelf();
        EXPECT_EQ(active, shown) << "rank " << rank;
        EXPECT_EQ(point->OwnMaterial()->GetFloat(gray), 0);
    }
    stage_->SetSoulPointState(1, 5, 4);
    EXPECT_EQ(point->OwnMaterial()->GetFloat(gray), 1);
    EXPECT_FALSE(Normal(point)->Owner()->IsActiveSelf());

    // The first pair spells out its type because bare braces alone would give the loop nothing to
    // deduce it from.
    for (const auto& [floor, index] : {std::pair{-1, 0}, {0, -1}, {1, 30}, {9, 0}}) {
        stage_->SetSoulPointState(floor, index, 4, 0);
        stage_->ShowEffect(floor, index, 0);
        stage_->SetSelectEffect(floor, index);
    }
}

TEST_F(SoulPowerTest, SelectingAnotherPointGivesTheFirstItsOwnHighlightBack) {
    static const int size = PropertyId("_FresnelSize");
    static const int color = PropertyId("_FresnelColor");
    const Ref<Renderer> first = stage_->m_Renders[6];  // Floor 1, point 1.
    first->OwnMaterial()->SetFloat(size, 7);
    stage_->SetSelectEffect(1, 1);
    EXPECT_EQ(first->OwnMaterial()->GetFloat(size), 4);
    EXPECT_EQ(first->OwnMaterial()->GetColor(color), (Color{255, 167, 109, 1}));

    // 26 is a valid index of m_Renders, but the points of floor 0 are numbered 0 to 6.
    stage_->SetSelectEffect(0, 26);  // An invalid point: the first is restored and stays selected.
    EXPECT_EQ(first->OwnMaterial()->GetFloat(size), 7);
    EXPECT_EQ(stage_->m_Select, first);
    stage_->SetSelectEffect(0, 6);  // Floor 0, point 6: index 26.
    EXPECT_EQ(stage_->m_Renders[26]->OwnMaterial()->GetFloat(size), 3);
}

}  // namespace
