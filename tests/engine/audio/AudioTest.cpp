/*
 * Tests the path of sound from a WAV file or a stream, through the sources, into the mix made for
 * each frame. Audio::LatestMix holds the interleaved stereo samples of the last step, so the tests
 * step the world and compare single samples with values worked out by hand. SDL's dummy driver
 * stands in for a sound card, and the last fixture names a driver that does not exist. A mix needs
 * an AudioListener in the scene, while sources keep their time without one.
 */
#include <cstdlib>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/BuiltIn.h"
#include "support/EngineTest.h"
#include "support/media/MediaFiles.h"

using namespace vantor;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // The object stays inactive until the clip is set, because a source starts its clip when it
    // wakes; the tests with clips never call Play themselves.
    Ref<AudioSource> AddSource(Ref<AudioClip> clip) {
        const auto object = SceneObject::Create("Speaker");
        object->SetActive(false);
        const auto source = object->Add<AudioSource>();
        source->clip = clip;
        object->SetActive(true);
        return source;
    }

    /// Half of the largest sample, as 16 bits hold it.
    static constexpr std::int16_t kHalf = 16384;
    /// A frame of TestWorld is 800 frames of sound.
    static constexpr size_t kFrameSamples = Audio::kRate / 60 * 2;
};

TEST_F(AudioTest, WavFilesOfAnyRateAndChannelsBecomeStereoAtTheMixersRate) {
    const struct { int rate, channels; } cases[] = {{48000, 2}, {24000, 1}, {44100, 2}};
    for (const auto& [rate, channels] : cases) {
        const std::string name = fmt::format("Resources/Sounds/Tone{}x{}.wav", rate, channels);
        // rate / 2 frames last half a second at any rate, and the constant sample 16384 of 32768
        // reads back as 0.5.
        world.AddToPackage(name, media::Wav(rate, channels, rate / 2, kHalf));
        // Cuts the 10 characters of "Resources/" and the 4 of ".wav", which leaves a name such as
        // "Sounds/Tone48000x2".
        const auto clip = BuiltIn::Load<AudioClip>(name.substr(10, name.size() - 14));
        ASSERT_TRUE(clip) << rate;
        EXPECT_NEAR(clip->Length(), 0.5f, 0.01f) << rate;
        EXPECT_EQ(clip->Channels(), 2);
        // The middle lies away from both ends, where resampling may blend the tone with silence.
        const float middle = clip->Samples()[clip->Samples().size() / 2];
        EXPECT_NEAR(middle, 0.5f, 0.01f) << rate << " Hz, " << channels << " channels";
    }
}

TEST_F(AudioTest, ADamagedSoundLogsOneErrorAndTheGameGoesOn) {
    world.AddToPackage("Resources/Sounds/Broken.wav", "RIFF\x10\0\0\0WAVEnothing");
    EXPECT_FALSE(BuiltIn::Load<AudioClip>("Sounds/Broken"));
    // The second request fails as well but must not log the error again.
    EXPECT_FALSE(BuiltIn::Load<AudioClip>("Sounds/Broken"));
    EXPECT_EQ(log.Errors().size(), 1u);
    world.Step();
}

TEST_F(AudioTest, ThePlayingSourcesAreMixedAtTheirVolumesAsGameTimePasses) {
    const auto clip = Make<AudioClip>(std::vector<float>(Audio::kRate * 2, 0.5f));
    SceneObject::Create("Ears")->Add<AudioListener>();
    const auto loud = AddSource(clip), quiet = AddSource(clip);
    quiet->volume = 0.5f;
    world.Step();
    ASSERT_EQ(Audio::LatestMix().size(), kFrameSamples);
    // 0.5 at full volume plus 0.5 at half volume gives 0.75.
    EXPECT_FLOAT_EQ(Audio::LatestMix()[0], 0.75f);
    EXPECT_NEAR(loud->Time(), 1.0f / 60, 1e-4f);

    quiet->Pause();
    // The listener's volume scales the whole mix: loud alone gives 0.5 * 0.5 = 0.25.
    AudioListener::volume = 0.5f;
    world.Step();
    EXPECT_FLOAT_EQ(Audio::LatestMix()[kFrameSamples - 1], 0.25f);
    EXPECT_NEAR(quiet->Time(), 1.0f / 60, 1e-4f);
}

TEST_F(AudioTest, AClipEndsOrLoopsAtItsEnd) {
    // A clip of 1.5 frames: half of the second frame is silent unless it loops.
    std::vector<float> samples(kFrameSamples * 3 / 2, 0.5f);
    const auto clip = Make<AudioClip>(samples);
    SceneObject::Create("Ears")->Add<AudioListener>();
    for (const bool loop : {false, true}) {
        const auto source = AddSource(clip);
        source->loop = loop;
        // Two steps want 3200 samples and the clip has 2400, so the last sample of the second mix
        // lies past its end.
        world.Step(2);
        EXPECT_FLOAT_EQ(Audio::LatestMix().back(), loop ? 0.5f : 0) << loop;
        EXPECT_EQ(source->IsPlaying(), loop);
        // Removes the source so that the next pass mixes nothing but its own.
        DestroyNow(source->Owner());
    }
}

TEST_F(AudioTest, WithoutAListenerNothingIsHeardButSourcesMoveOn) {
    const auto source = AddSource(Make<AudioClip>(std::vector<float>(Audio::kRate * 2, 0.5f)));
    // Six frames at 60 per second are 0.1 s.
    world.Step(6);
    EXPECT_TRUE(Audio::LatestMix().empty());
    EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
}

TEST_F(AudioTest, StreamedSoundPlaysInOrderAndOnlyOnce) {
    SceneObject::Create("Ears")->Add<AudioListener>();
    const auto source = AddSource(nullptr);
    source->Play();
    // One frame of stereo sound more than a step takes. Every sample equals its index, so a lost,
    // repeated or swapped one shows up, and the mix has to keep values above 1 as they are.
    std::vector<float> samples(kFrameSamples + 2);
    std::iota(samples.begin(), samples.end(), 0.0f);
    source->Stream(samples);
    world.Step();
    EXPECT_EQ(Audio::LatestMix()[3], 3);
    // Two samples, left and right, count as one frame.
    EXPECT_EQ(source->StreamedFrames(), 1);
    world.Step();
    // The second mix goes on at sample 1600, and after the two that were left it is silent.
    EXPECT_EQ(Audio::LatestMix()[0], static_cast<float>(kFrameSamples));
    EXPECT_EQ(Audio::LatestMix()[2], 0);
}

TEST_F(AudioTest, TheDummyDriverServesAsADevice) {
    SceneObject::Create("Ears")->Add<AudioListener>();
    EXPECT_FALSE(Audio::HasDevice()) << "opened before there was anything to hear";
    AddSource(Make<AudioClip>(std::vector<float>(Audio::kRate, 0.5f)));
    world.Step();
    EXPECT_TRUE(Audio::HasDevice());
}

class WithoutSoundTest : public AudioTest {
protected:
    // Runs after the constructor of AudioTest and replaces the driver set there.
    WithoutSoundTest() { setenv("SDL_AUDIODRIVER", "none-at-all", 1); }
};

TEST_F(WithoutSoundTest, AMachineWithoutSoundWarnsOnceAndPlaysOnSilently) {
    SceneObject::Create("Ears")->Add<AudioListener>();
    const auto source = AddSource(Make<AudioClip>(std::vector<float>(Audio::kRate, 0.5f)));
    // 48000 samples in stereo last 0.5 s, which is just these 30 frames, so the source has reached
    // its end without a device to pull the sound.
    world.Step(30);
    EXPECT_FALSE(Audio::HasDevice());
    EXPECT_EQ(log.Count("there is no sound"), 1);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
}

}  // namespace
