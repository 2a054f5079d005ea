/*
 * Checks how SceneLogic prepares the main camera as soon as it is added, and that it announces its
 * start and its end. The fixture gathers both events in one string, so their order can be compared
 * as text.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "host/GfxLogicBrige.h"
#include "scene/SceneLogic.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

class SceneLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The handlers are registered before a test adds SceneLogic, because the start event is
        // raised during that Add and would otherwise be missed.
        GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_OnSceneLogicStart,
                                                       GfxMyEventHandler<>([this] { notes += "start "; }));
        GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_OnSceneLogicDestroy,
                                                       GfxMyEventHandler<>([this] { notes += "end"; }));
    }

    std::string notes;
};

TEST_F(SceneLogicTest, PreparesTheMainCameraAndAnnouncesTheScene) {
    const auto camera = SceneObject::Create("Main Camera")->Add<Camera>();
    // The background and field of view start away from the expected values, so that the checks
    // prove a change.
    camera->background = Color::Blue;
    camera->fieldOfView = 40;
    const auto listener = camera->Owner()->Add<AudioListener>();
    const auto logic = SceneObject::Create("Scene")->Add<SceneLogic>();
    EXPECT_FALSE(listener->Enabled());
    EXPECT_EQ(logic->MainCameraObj(), camera->Owner());
    EXPECT_EQ(camera->background, Color::Black);
    EXPECT_TRUE(camera->allowsHdr);
    EXPECT_EQ(camera->fieldOfView, 60);
    for (const int layer : {5, 18, 26, 8}) EXPECT_FALSE(camera->cullingMask & Layers::MaskOf(layer)) << layer;
    EXPECT_TRUE(camera->cullingMask & Layers::MaskOf(0));
    EXPECT_EQ(GfxLogicBrige::Instance().SceneLogic, logic);
    DestroyNow(logic->Owner());
    EXPECT_EQ(notes, "start end");
}

TEST_F(SceneLogicTest, WithoutAMainCameraObjectItPreparesTheEnginesMainCamera) {
    const auto camera = SceneObject::Create("Eye")->Add<Camera>();
    // The object is not named Main Camera, so the search by name fails and is logged, and the
    // camera is found by its tag instead.
    camera->Owner()->SetTag("MainCamera");
    SceneObject::Create("Scene")->Add<SceneLogic>();
    EXPECT_EQ(log.Count("m_MainCameraObj is null"), 1);
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_EQ(notes, "start ");
}

}  // namespace
