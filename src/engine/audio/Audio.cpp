#include "engine/audio/Audio.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace vantor {
namespace {

/// More than this waiting in the device, and a frame's mix is dropped: the game fell behind the sound.
constexpr float kMostQueued = 0.25f;

struct State {
    SDL_AudioDeviceID device = 0;
    bool hasTriedDevice = false;
    std::vector<float> mix;
    double owedFrames = 0;  ///< The fraction of a frame that the game time has run ahead of the mixes.
};

/// On first need, so that a program that never plays a sound never asks for a device.
void OpenDevice() {
    auto& state = Forever<State>();
    state.hasTriedDevice = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Log::Warning("there is no sound ({}); the game goes on silent", SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Audio::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (state.device == 0)
        return Log::Warning("there is no sound device ({}); the game goes on silent", SDL_GetError());
    SDL_PauseAudioDevice(state.device, 0);
}

void CloseDevice() {
    auto& state = Forever<State>();
    if (state.device != 0) SDL_CloseAudioDevice(state.device);
    state.device = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// The game's time decides how much is mixed, so that a test that steps the clock hears as a player would.
void MixFrame() {
    auto& state = Forever<State>();
    state.owedFrames += double{Clock::Delta()} * Audio::kRate;
    const auto frames = static_cast<size_t>(std::floor(state.owedFrames));
    state.owedFrames -= static_cast<double>(frames);
    // Room for a frame twice as long: steady frames, which owe a sample more now and then, never grow it.
    if (state.mix.capacity() < frames * 2) state.mix.reserve(frames * 4);
    state.mix.assign(frames * 2, 0.0f);
    if (frames == 0 || AudioListener::pause) return;

    const bool isHeard = AudioListener::Current() != nullptr;
    const float gain = isHeard ? std::clamp(AudioListener::volume, 0.0f, 1.0f) : 0;
    bool isSounding = false;
    for (AudioSource* source : AudioSource::All()) {
        isSounding = isSounding || source->IsPlaying();
        source->MixInto(state.mix, gain);
    }
    if (!isHeard) state.mix.clear();
    if (state.mix.empty()) return;
    if (!state.hasTriedDevice && isSounding) OpenDevice();
    if (state.device == 0) return;
    const auto queued =
        static_cast<float>(SDL_GetQueuedAudioSize(state.device)) / (sizeof(float) * 2 * Audio::kRate);
    if (queued < kMostQueued) {
        SDL_QueueAudio(state.device, state.mix.data(), static_cast<Uint32>(state.mix.size() * sizeof(float)));
    }
}

const FrameLoop::System kMixing(Phase::Animation, "sound", &MixFrame, 100);
const FrameLoop::System kClosing(Phase::Shutdown, "sound device", &CloseDevice);

}  // namespace

bool Audio::HasDevice() {
    return Forever<State>().device != 0;
}

std::span<const float> Audio::LatestMix() {
    return Forever<State>().mix;
}

}  // namespace vantor
