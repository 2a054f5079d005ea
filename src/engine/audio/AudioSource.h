#pragma once

#include <deque>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Plays a clip, or the samples that a producer such as a video streams into it. Positions are seconds
/// of the clip; volumes run from 0 to 1. Sounds are not placed in space: every source is heard as it is.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    /// The running ones, in no order.
    static std::span<AudioSource* const> All();

    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnWake = true;

    /// From the start, or from where it was paused. Without a clip it plays what is streamed into it.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_isPlaying; }
    float Time() const;
    void SetTime(float seconds);

    /// Adds interleaved stereo frames at Audio::kRate after those not yet played. Main thread.
    void Stream(std::span<const float> samples);
    /// Streamed frames not yet played.
    int StreamedFrames() const { return static_cast<int>(m_streamed.size() / 2); }
    void ClearStream() { m_streamed.clear(); }

    /// For the mixer: adds `frames` of what it plays, times `gain`, to `mix`, and moves on by as much.
    void MixInto(std::span<float> mix, float gain);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::deque<float> m_streamed;
    size_t m_position = 0;  ///< Frames into the clip.
    size_t m_placeInAll = 0;
    bool m_isPlaying = false;
};

/// Where the sound is heard. While none runs the mixer is silent. Its `volume` is that of everything.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);
    static Ref<AudioListener> Current();

    static inline float volume = 1;
    static inline bool pause = false;  ///< Silences everything, and holds every source where it is.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantor
