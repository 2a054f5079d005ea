/*
 * Plays short clips through a VideoPlayer and checks the pixels, the clock and the sound they
 * give. AddPlayerOf builds a camera and a player that starts as its object becomes active, after
 * which the tests step the game's time and draw. Further checks cover clips inside a zip, files
 * that cannot be played, and the compressed sounds that load as audio clips. Colours are compared
 * with a tolerance where they come from a video, since encoding shifts them a little.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/BuiltIn.h"
#include "engine/video/VideoPlayer.h"
#include "support/core/Process.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

class VideoPlayerTest : public DrawingTest {
protected:
    // SDL's dummy driver lets audio run on a machine without a sound device.
    VideoPlayerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Ref<VideoPlayer> AddPlayer(std::string_view clip) {
        return AddPlayerOf(fmt::format("file://{}/{}", CLIPS, clip));
    }

    Ref<VideoPlayer> AddPlayerOf(std::string url) {
        camera = AddPixelCamera();
        const auto object = SceneObject::Create("Video");
        // The object stays inactive until the address and camera are set, because activating it
        // starts the player, which needs both by then.
        object->SetActive(false);
        const auto player = object->Add<VideoPlayer>();
        player->url = std::move(url);
        player->targetCamera = camera;
        object->SetActive(true);
        return player;
    }

    // Holds the camera of the latest player. A test that adds several players has to destroy each
    // camera itself before the next call replaces it.
    Ref<Camera> camera;
};

TEST_F(VideoPlayerTest, FillsTheFarPlaneInItsOwnShapeOrStretched) {
    const auto player = AddPlayer("Bands.mp4");
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Width(), 64);
    EXPECT_EQ(player->Height(), 64);

    // The square picture covers the 200 by 100 screen: the middle bands fill it, the outer are cut off.
    Image image = Draw();
    EXPECT_THAT(image.At(100, 75), IsColor(Color::Red, 0.1f));
    EXPECT_THAT(image.At(100, 25), IsColor(Color::Blue, 0.1f));
    EXPECT_EQ(CountPixels(image, Color::Green, 0.1f), 0);

    // Stretched, the whole picture fits the height of 100, so each of its four bands is 25 pixels
    // high and the outer ones show at 95 and 5.
    player->aspectRatio = VideoAspectRatio::Stretch;
    image = Draw();
    EXPECT_THAT(image.At(100, 95), IsColor(Color::Green, 0.1f));
    EXPECT_THAT(image.At(100, 5), IsColor(Color(1, 1, 0, 1), 0.1f));
}

TEST_F(VideoPlayerTest, WhatTheCameraSeesIsDrawnInFront) {
    AddPlayer("Bands.mp4");
    // The patch takes the left quarter of the screen, so one probe lands on it and the other on
    // the video beside it.
    AddPatch({0, 0, 50, 100}, Color::White, 50);
    const Image image = Draw();
    EXPECT_THAT(image.At(25, 50), IsColor(Color::White));
    EXPECT_THAT(image.At(100, 75), IsColor(Color::Red, 0.1f));
}

TEST_F(VideoPlayerTest, PicturesFollowGameTimeAndLoopOrEnd) {
    for (const bool isLooping : {false, true}) {
        const auto player = AddPlayer("RedThenBlue.mp4");
        // The player is already running here, so the setting has to take effect in the middle of
        // playback.
        player->isLooping = isLooping;
        EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Red, 0.1f));
        world.StepFor(1.2f);
        EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Blue, 0.1f));
        // This makes 2.2 seconds, which is past the end: a looping player is back in the red part,
        // and the other has stopped but keeps its last blue picture.
        world.StepFor(1.0f);
        EXPECT_EQ(player->IsPlaying(), isLooping);
        EXPECT_THAT(Draw().At(100, 50), IsColor(isLooping ? Color::Red : Color::Blue, 0.1f)) << isLooping;
        DestroyNow(player->Owner());
        DestroyNow(camera->Owner());
    }
}

TEST_F(VideoPlayerTest, PlaysAClipInsideAZipAsTheAndroidPackageHoldsIt) {
    const std::string zip = world.folder / "app.zip";
    // The -j option drops the folders, so the clip lies at the root of the archive, where the part
    // after "!/" looks for it.
    ASSERT_EQ(Process::Run({"zip", "-j", zip, std::string(CLIPS) + "/RedThenBlue.mp4"}).exitCode, 0);
    const auto player = AddPlayerOf(zip + "!/RedThenBlue.mp4");
    world.StepFor(1.2f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Blue, 0.1f));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureAndStopGoesBackToTheStart) {
    const auto player = AddPlayer("RedThenBlue.mp4");
    world.StepFor(0.5f);
    player->Pause();
    // Without the pause the clock would reach 1.5 seconds and the picture would be blue.
    world.StepFor(1.0f);
    EXPECT_NEAR(player->Time(), 0.5, 0.02);
    EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Red, 0.1f));
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Time(), 0);
}

TEST_F(VideoPlayerTest, ItsSoundStreamsIntoTheAudioSource) {
    SceneObject::Create("Ears")->Add<AudioListener>();
    const auto player = AddPlayer("RedThenBlue.mp4");
    const auto source = player->Owner()->Add<AudioSource>();
    player->SetTargetAudioSource(0, source);
    world.StepFor(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    float loudest = 0;
    for (const float sample : Audio::LatestMix()) loudest = std::max(loudest, std::abs(sample));
    EXPECT_GT(loudest, 0.05f) << "the tone is an eighth of the loudest";

    player->audioOutputMode = VideoAudioOutputMode::None;
    // What was already queued has to go first. A count of 0 half a second later then shows that
    // the player sends nothing more.
    source->ClearStream();
    world.StepFor(0.5f);
    EXPECT_EQ(source->StreamedFrames(), 0);
}

TEST_F(VideoPlayerTest, ADamagedOrMissingVideoLogsOneErrorAndTheGameGoesOn) {
    const std::string damaged = world.folder.Path() + "/Damaged.mp4";
    files::Replace(damaged, "not a video at all");
    for (const std::string& url : {damaged, world.folder.Path() + "/Missing.mp4"}) {
        log.Clear();
        const auto player = AddPlayerOf(url);
        // Activation has already tried to play the file. This second attempt must not log the
        // error again.
        player->Play();
        world.Step(3);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(log.Errors().size(), 1u) << url;
        EXPECT_THAT(Draw().At(100, 50), IsColor(Color::Black));
        DestroyNow(player->Owner());
        DestroyNow(camera->Owner());
    }
}

TEST(SoundFiles, CompressedSoundsBecomeClipsAndADamagedOneIsOneError) {
    // Declared before the world, the log also outlives it and catches what is logged from start to
    // end.
    LogCapture log;
    TestWorld world;
    world.Start();
    for (const std::string_view form : {"ogg", "mp3"}) {
        world.AddToPackage(fmt::format("Resources/Tone{}.{}", form, form),
                           AsText(files::ReadBytes(fmt::format("{}/Tone.{}", CLIPS, form))));
        const auto clip = BuiltIn::Load<AudioClip>(fmt::format("Tone{}", form));
        ASSERT_TRUE(clip) << form;
        EXPECT_NEAR(clip->Length(), 0.5f, 0.06f) << form << " may add a little silence";
        float loudest = 0;
        // A clip of the right length could still be silent, so the samples themselves are checked.
        for (const float sample : clip->Samples()) loudest = std::max(loudest, std::abs(sample));
        EXPECT_GT(loudest, 0.05f) << form;
    }
    // The text begins with the mark of an Ogg page, so the file looks like Ogg at its start and
    // fails for want of the rest.
    world.AddToPackage("Resources/Broken.ogg", "OggS but nothing more");
    EXPECT_FALSE(BuiltIn::Load<AudioClip>("Broken"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
