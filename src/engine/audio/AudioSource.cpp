/*
 * Keeps the lists of running sources and listeners, and adds each source's sound to the frame's
 * mix. Enabling and disabling maintain the lists; the mixer walks the sources and calls MixInto on
 * each, which also moves the source on. A source with a clip plays from a frame position, and one
 * without drains a queue of streamed samples. Samples are interleaved stereo, so a frame index is
 * doubled to reach its left sample.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

struct State {
    std::vector<AudioSource*> running;
    std::vector<AudioListener*> listeners;
};

}  // namespace

std::span<AudioSource* const> AudioSource::All() {
    return Forever<State>().running;
}

void AudioSource::OnWake() {
    if (playOnWake && clip) Play();
}

void AudioSource::OnEnable() {
    auto& running = Forever<State>().running;
    m_placeInAll = running.size();
    running.push_back(this);
}

void AudioSource::OnDisable() {
    auto& running = Forever<State>().running;
    // Removal in constant time: the last source takes the freed place. With A, B, C running,
    // disabling A gives C place 0 and leaves C, B. When this source is itself the last, both
    // assignments change nothing.
    running.back()->m_placeInAll = m_placeInAll;
    running[m_placeInAll] = running.back();
    running.pop_back();
}

void AudioSource::Play() {
    // A clip that has played out rests at its end, so playing it again rewinds it; a paused one
    // keeps its position.
    if (!m_isPlaying && clip && m_position >= static_cast<size_t>(clip->SampleCount())) m_position = 0;
    m_isPlaying = true;
}

void AudioSource::Stop() {
    m_isPlaying = false;
    m_position = 0;
    m_streamed.clear();
}

void AudioSource::Pause() {
    m_isPlaying = false;
}

void AudioSource::UnPause() {
    m_isPlaying = true;
}

float AudioSource::Time() const {
    return static_cast<float>(m_position) / Audio::kRate;
}

void AudioSource::SetTime(float seconds) {
    const size_t end = clip ? clip->SampleCount() : 0;
    // Negative times are raised to 0 before the cast, since converting a negative double to an
    // unsigned type is undefined. Half a second becomes frame 24000, or the clip's end if that
    // comes first.
    m_position =
        std::min(end, static_cast<size_t>(std::max(0.0, std::round(seconds * double{Audio::kRate}))));
}

void AudioSource::Stream(std::span<const float> samples) {
    // An odd last sample is dropped, since half a frame would swap left and right for all that
    // follows: of 5 samples, 4 are added.
    m_streamed.insert(m_streamed.end(), samples.begin(), samples.end() - samples.size() % 2);
}

void AudioSource::MixInto(std::span<float> mix, float gain) {
    if (!m_isPlaying) return;
    // Muting only zeroes the gain, so the source still moves on in time.
    gain *= mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
    const size_t frames = mix.size() / 2;
    if (!clip) {
        // When too little has been streamed, the rest of the mix is left as it was and the source
        // goes on playing, ready for more.
        const size_t streamed = std::min(frames * 2, m_streamed.size());
        for (size_t i = 0; i < streamed; ++i) mix[i] += m_streamed[i] * gain;
        m_streamed.erase(m_streamed.begin(), m_streamed.begin() + static_cast<std::ptrdiff_t>(streamed));
        return;
    }
    const std::span<const float> samples = clip->Samples();
    const size_t length = samples.size() / 2;
    // An empty clip has to skip the loop, as a looping one would never advance. Otherwise each
    // round copies up to the clip's end: at frame 90 of a looping clip of 100, a mix of 30 takes
    // 10 frames, wraps, and takes 20 more.
    for (size_t done = 0; done < frames && length > 0;) {
        if (m_position >= length) {
            if (!loop) {
                m_isPlaying = false;
                m_position = length;
                return;
            }
            m_position = 0;
        }
        const size_t run = std::min(frames - done, length - m_position);
        for (size_t i = 0; i < run * 2; ++i) mix[done * 2 + i] += samples[m_position * 2 + i] * gain;
        done += run;
        m_position += run;
    }
    // A clip that ends exactly with the mix stops now, not one frame later.
    if (m_position >= length && !loop) m_isPlaying = false;
}

void AudioSource::Describe(Type<AudioSource>& type) {
    VANTOR_MEMBERS(type, clip, volume, loop, mute, playOnWake, Play, Stop, Pause, UnPause, ClearStream);
    VANTOR_GETTERS(type, IsPlaying, StreamedFrames);
    VANTOR_PROPERTIES(type, Time);
}

Ref<AudioListener> AudioListener::Current() {
    // The listener enabled earliest counts; when it is disabled, the next in line takes over.
    const auto& listeners = Forever<State>().listeners;
    return listeners.empty() ? nullptr : Ref<AudioListener>(listeners.front());
}

void AudioListener::OnEnable() {
    Forever<State>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Forever<State>().listeners, this);
}

void AudioListener::Describe(Type<AudioListener>& type) {
    VANTOR_MEMBERS(type, volume, pause);
    VANTOR_GETTERS(type, Current);
}

VANTOR_TYPE(AudioSource);
VANTOR_TYPE(AudioListener);

}  // namespace vantor
