#pragma once

#include <span>

#include "engine/scene/Asset.h"

namespace vantor {

/// A sound, held as the mixer plays it: interleaved stereo floats at Audio::kRate frames a second. A
/// ".wav" file is one. Any thread may read it once it is made.
class AudioClip : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    /// Decodes a WAV file of any of its common sample formats, rates and channel counts. A damaged one
    /// is a FormatError.
    static std::vector<float> DecodeWav(ByteView file);

    explicit AudioClip(std::vector<float> samples = {}) : m_samples(std::move(samples)) {}

    std::span<const float> Samples() const { return m_samples; }
    /// Frames of two samples each.
    int SampleCount() const { return static_cast<int>(m_samples.size() / 2); }
    int Frequency() const;
    int Channels() const { return 2; }
    /// Seconds.
    float Length() const;

private:
    std::vector<float> m_samples;
};

}  // namespace vantor
