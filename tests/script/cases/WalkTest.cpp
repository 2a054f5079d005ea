/*
 * Plays a short walk from end to end: simulated touches move the stick, the script turns them into
 * steps on the navigation mesh, and the camera comes after the player. SetUp builds the whole
 * scene in code, first the world with its baked mesh and then the interface with the stick. The
 * test loads the script, pushes the stick for two seconds, and checks positions in the world as
 * well as the red pixels of the drawn picture.
 */
#include "camera/CameraLogic.h"
#include "camera/GuestureHandler.h"
#include "camera/JoyStickLogic.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/Primitives.h"
#include "host/AttributeList.h"
#include "host/GfxLogicBrige.h"
#include "host/KXGameConst.h"
#include "script/GameLoadBase.h"
#include "script/cases/ScriptTest.h"
#include "startup/VantorInvoke.h"
#include "support/drawing/DrawingTest.h"
#include "support/interface/TestInterface.h"

using namespace vantor;

namespace {

/// A grey floor from z -11.5 to 11.5 with its navigation mesh, a red player on it, the field camera and
/// the stick, and a script that walks the player by the stick and steps the camera from its late hook.
class WalkTest : public DrawingTest {
protected:
    // ScriptTest is not a base of this fixture, so the host library's setting is added here by
    // hand.
    WalkTest() : DrawingTest(320, 180) { ScriptTest::UseProbeHost(world); }

    void SetUp() override {
        DrawingTest::SetUp();
        const auto floor = Primitives::Create(Primitive::Cube);
        floor->SetLayer(KXGameConst::LAY_IDX_Terrain);
        // The cube is one unit high, so a centre at -0.5 puts the walking surface at y 0.
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->GetTransform()->SetLocalScale({20, 1, 23});
        floor->Add<BoxCollider>();
        floor->Get<Renderer>()->OwnMaterial()->SetMainColor(Color::Grey);
        player = Primitives::Create(Primitive::Cube);
        player->GetTransform()->SetLocalScale({0.8f, 1.8f, 0.8f});
        player->Get<Renderer>()->OwnMaterial()->SetMainColor(Color::Red);
        const auto body = SceneObject::Create("Walker");
        player->GetTransform()->SetParent(body->GetTransform());
        // Half of the height of 1.8, so the cube stands with its underside at the walker's origin.
        player->GetTransform()->SetLocalPosition({0, 0.9f, 0});
        GfxLogicBrige::Instance().GoMainPlayer = body;
        GfxLogicBrige::Instance().NavAgent = body->Add<NavigationAgent>();
        const auto view = SceneObject::Create("Main Camera");
        view->SetTag("MainCamera");
        camera = view->Add<Camera>();
        camera->background = Color::Blue;
        const auto manager = SceneObject::Create("GameManagerObject");
        manager->Add<VantorInvoke>();
        manager->Add<CameraLogic>();
        world.Step();
        // The mask keeps the bake to the floor's layer, the only object that SetUp puts there.
        NavigationMesh::Bake({.layers = Layers::MaskOf(KXGameConst::LAY_IDX_Terrain)});

        interface.emplace(world);
        interface->camera->depth = 10;
        // Clearing only the depth keeps the picture of the main camera under the interface.
        interface->camera->clearMode = ClearMode::Depth;
        interface->camera->cullingMask =
            Layers::MaskOf(KXGameConst::LAY_IDX_UI) | Layers::MaskOf(KXGameConst::LAY_IDX_JoyStick);
        SceneObject::Create("Sun")->Add<DirectionalLight>()->GetTransform()->SetEuler({50, 30, 0});
        const auto panel = SceneObject::Create("GuesturePanel");
        panel->Add<GestureInput>();
        panel->Add<DragRecognizer>()->messageName = "OnMyDrag";
        panel->Add<GuestureHandler>();
        const auto root = SceneObject::Create("JoyStick", interface->root->GetTransform());
        root->GetTransform()->SetLocalPosition({-100, -50, 0});
        // Around (-100, -50) the box reaches from x -130 to -70 and from y -80 to -20; the test
        // presses its centre.
        root->Add<BoxCollider>()->SetSize({60, 60, 0});
        const auto part = [&](const char* name) { return SceneObject::Create(name, root->GetTransform()); };
        root->Add<AttributeList>()->m_lstGameObj = {part("Back"), part("Thumb"), root, part("Arrow"), panel};
        root->Add<JoyStickLogic>();
        world.Step();
    }

    Ref<SceneObject> player;
    Ref<Camera> camera;
    // Empty until SetUp, because the interface needs the world and is made after the main camera.
    std::optional<TestInterface> interface;
};

TEST_F(WalkTest, TheScriptWalksThePlayerByTheStickAndTheCameraFollows) {
    GameLoadBase::LoadInterpreter(ScriptTest::Built("Walk.dll"));
    world.Step();
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    ASSERT_TRUE(CameraLogic::Instance->Inited());
    world.StepFor(1);
    // Taken after a second without input, so that the advance measured below comes from the walk.
    const float cameraStart = camera->GetTransform()->Position().z;

    interface->Press({-100, -50});
    interface->Move({0, 30});
    world.StepFor(2);
    interface->Release();
    // A second without the stick lets the camera come to rest before it is compared to within
    // 0.05.
    world.StepFor(1);

    // 3.5 units a second for a little over two seconds, towards the point 11 ahead.
    const Vector3 at = player->GetTransform()->Position();
    // Two seconds make 7 units. The upper bound of 8.5 is about 2.4 seconds of walking, and still
    // lies on the floor, which ends at 11.5.
    EXPECT_GT(at.z, 6.5f);
    EXPECT_LT(at.z, 8.5f);
    EXPECT_NEAR(at.x, 0, 0.05f);
    // The camera came along, and has settled 8 behind the look point, looking down 15 degrees.
    const Vector3 view = camera->GetTransform()->Position();
    EXPECT_GT(view.z, cameraStart + 5);
    // 0.9659258 is the cosine of 15 degrees: 8 units along the line of sight are 7.73 along the
    // ground.
    EXPECT_NEAR(view.z, at.z - 8 * 0.9659258f, 0.05f);
    // The player stands in the middle of the picture, a little below it.
    const Rect red = BoundsOfPixels(Draw(), Color::Red, 0.3f);
    // Half of the picture's width of 320.
    EXPECT_NEAR((red.Min().x + red.Max().x) / 2, 160, 3);
    EXPECT_LT(red.Max().y, 110);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
