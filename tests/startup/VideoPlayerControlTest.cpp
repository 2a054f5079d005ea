/*
 * Checks the intro video's control over its whole life: it wakes with a looping clip tied to an
 * audio source, plays once begun, hides when paused and is destroyed when ended. Most tests use a
 * running app without drawing, while the last compares pictures to show that the video lies behind
 * the interface. One test is about SceneHelper instead.
 */
#include "startup/VideoPlayerControl.h"

#include <cstdlib>

#include "engine/app/App.h"
#include "engine/app/Device.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "support/drawing/DrawingTest.h"
#include "support/interface/TestInterface.h"

using namespace vantor;

namespace {

class VideoPlayerControlTest : public EngineTest {
protected:
    // SDL's dummy driver needs no sound device. It is set here because the app starts later, in
    // SetUp.
    VideoPlayerControlTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Ref<VideoPlayerControl> AddControl() { return SceneObject::Create("Intro")->Add<VideoPlayerControl>(); }
};

// The bound itself belongs to the smaller clip: 4096 still gives /start03.mp4, and 4097 is the
// first to give /start02.mp4.
TEST(VideoPlayerControlClips, TheLargerClipNeedsMoreThan4096Megabytes) {
    const struct {
        int megabytes;
        std::string_view clip;
    } cases[] = {
        {1024, "/start03.mp4"}, {4096, "/start03.mp4"}, {4097, "/start02.mp4"}, {12000, "/start02.mp4"}};
    for (const auto& [megabytes, clip] : cases)
        EXPECT_EQ(VideoPlayerControl::ClipFor(megabytes), clip) << megabytes;
}

TEST_F(VideoPlayerControlTest, WakesWithALoopingIntroThatWaitsForTheScript) {
    const auto control = AddControl();
    // AddControl named the object "Intro", so the control has renamed it on waking.
    EXPECT_EQ(control->Owner()->Name(), "VideoPlayerControl");
    ASSERT_TRUE(control->videoPlayer && control->audioSource);
    EXPECT_EQ(control->videoPlayer->Owner(), control->Owner());
    // The expected clip follows from the memory of the device in use, so the check does not depend
    // on its size.
    EXPECT_EQ(control->videoPlayer->url,
              App::PackagePath() + "/StreamingAssets" +
                  std::string(VideoPlayerControl::ClipFor(Device::SystemMemoryMegabytes())))
        << "among the files that ship as they are, in a package that is a folder";
    EXPECT_TRUE(control->videoPlayer->isLooping);
    EXPECT_EQ(control->videoPlayer->aspectRatio, VideoAspectRatio::FitOutside);
    EXPECT_EQ(control->videoPlayer->GetTargetAudioSource(0), control->audioSource);
    // A frame passes first, so that a start put off to the first update would show.
    world.Step();
    EXPECT_FALSE(control->videoPlayer->IsPlaying());
}

TEST_F(VideoPlayerControlTest, BeginShowsAndPlaysTheShippedClipAndPauseHidesIt) {
    const auto control = AddControl();
    // Switched off beforehand to show that beginning also activates the object.
    control->Owner()->SetActive(false);
    control->BeginVideoPlayer();
    EXPECT_TRUE(control->Owner()->IsActiveSelf());
    EXPECT_TRUE(control->videoPlayer->IsPlaying());
    // These 30 frames of 1/60 second give the player time to open the clip, after which its width
    // is known.
    world.StepFor(0.5f);
    EXPECT_GT(control->videoPlayer->Width(), 0);
    EXPECT_TRUE(control->audioSource->IsPlaying()) << "the clip's sound goes to the source";

    control->PauseVideoPlayer();
    EXPECT_FALSE(control->videoPlayer->IsPlaying());
    EXPECT_FALSE(control->Owner()->IsActiveSelf());
    // Pausing must leave the control usable: a second begin plays again on the same object.
    control->BeginVideoPlayer();
    EXPECT_TRUE(control->videoPlayer->IsPlaying());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(VideoPlayerControlTest, VolumeGoesToTheSourceAndEndDestroysAtOnce) {
    const auto control = AddControl();
    control->SetVideoPlayerSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(control->audioSource->volume, 0.25f);
    // This reference is empty right after the call, with no frame in between, so the destruction
    // was not put off.
    const auto object = control->Owner();
    control->EndVideoPlayer();
    EXPECT_FALSE(object);
}

TEST_F(VideoPlayerControlTest, SceneHelperNamesTheActiveScene) {
    world.AddToPackage("Scenes/Quiet.scene", R"({"objects": []})");
    // Loads without a frame in between, so the active scene can be asked for directly.
    Scenes::LoadNow("Quiet");
    const SceneHelper::SceneHandle scene = SceneHelper::GetCurActiveScene();
    EXPECT_EQ(scene.name, "Quiet");
    EXPECT_EQ(scene.buildIndex, -1) << "the setting \"scenes\" does not list it";
    EXPECT_EQ(SceneHelper::GetCurActiveSceneIndex(), -1);
}

// DrawingTest turns on the drawing that the other fixture leaves off, so the sound driver has to
// be set here again.
class IntroDrawingTest : public DrawingTest {
protected:
    IntroDrawingTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(IntroDrawingTest, TheIntroFillsTheScreenBehindTheInterface) {
    TestInterface interface(world);
    interface.AddSprite("red", {}, {20, 20});
    const auto control = SceneObject::Create("Intro")->Add<VideoPlayerControl>();
    // The interface was made first, so its camera is there for the control to find on waking.
    EXPECT_EQ(control->videoPlayer->targetCamera, interface.camera);
    const Image before = Draw();
    // Of the 20000 pixels the sprite covers 20 by 20, which leaves 19600 in the colour of the
    // corner.
    EXPECT_EQ(CountPixels(before, before.At(0, 0)), 200 * 100 - 400) << "all but the sprite is cleared";

    control->BeginVideoPlayer();
    world.StepFor(0.5f);
    const Image image = Draw();
    // Half the screen, not zero, is the limit, which leaves room for pixels of the clip that
    // resemble the cleared colour.
    EXPECT_LT(CountPixels(image, before.At(0, 0)), 200 * 100 / 2) << "the video fills the screen";
    EXPECT_THAT(image.At(100, 50), IsColor(Color::Red)) << "with the interface in front";
}

}  // namespace
