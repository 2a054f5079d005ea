#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/scene/AssetKind.h"

namespace vantor {
namespace {

AssetMaker DecodeWavFile(AssetFile file) {
    auto samples = AudioClip::DecodeWav(file.bytes);
    return [samples = std::move(samples)](const std::shared_ptr<AssetSource>&) mutable {
        return LoadedAsset{Make<AudioClip>(std::move(samples)), {}};
    };
}

const AssetKind kWav({".wav"}, &DecodeWavFile);

/// The file with no chunk longer than the bytes that follow it. SDL sizes its buffers by the lengths
/// that a file states, so a few bytes could otherwise ask for gigabytes; a chunk that was cut short
/// reads as before, since SDL reads no further than the file goes.
Bytes WithChunksWithin(ByteView file) {
    constexpr size_t kRiffHeader = 12, kChunkHeader = 8;
    Bytes bounded(file.begin(), file.end());
    if (bounded.size() < kRiffHeader) return bounded;
    for (size_t at = kRiffHeader; bounded.size() - at >= kChunkHeader;) {
        std::uint8_t* const length = bounded.data() + at + 4;
        const size_t left = bounded.size() - at - kChunkHeader;
        std::uint32_t stated = 0;
        std::memcpy(&stated, length, sizeof stated);
        stated = SDL_SwapLE32(stated);
        const auto size = static_cast<std::uint32_t>(std::min<size_t>(stated, left));
        if (size != stated) {
            const std::uint32_t little = SDL_SwapLE32(size);
            std::memcpy(length, &little, sizeof little);
        }
        at += kChunkHeader + std::min<size_t>(left, size + (size & 1));  // Odd chunks are padded.
    }
    return bounded;
}

}  // namespace

std::vector<float> AudioClip::DecodeWav(ByteView original) {
    const Bytes file = WithChunksWithin(original);
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_AudioSpec recorded;  // How the file holds its samples.
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &recorded, &data, &size))
        throw FormatError("the sound is damaged: {}", SDL_GetError());
    const ScopeExit freeing([&] { SDL_FreeWAV(data); });

    // A whole conversion at once keeps every frame; SDL's streams hold some back at the end.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, recorded.format, recorded.channels, recorded.freq, AUDIO_F32SYS, 2,
                          Audio::kRate) < 0)
        throw FormatError("the sound cannot be converted: {}", SDL_GetError());
    std::vector<std::uint8_t> buffer(static_cast<size_t>(size) * std::max(conversion.len_mult, 1));
    std::copy_n(data, size, buffer.data());
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(size);
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0)
        throw FormatError("the sound cannot be converted: {}", SDL_GetError());
    const size_t count =
        static_cast<size_t>(conversion.needed ? conversion.len_cvt : conversion.len) / sizeof(float);
    std::vector<float> samples(count / 2 * 2);
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}

int AudioClip::Frequency() const {
    return Audio::kRate;
}

float AudioClip::Length() const {
    return static_cast<float>(SampleCount()) / Audio::kRate;
}

void AudioClip::Describe(Type<AudioClip>& type) {
    VANTOR_GETTERS(type, SampleCount, Frequency, Channels, Length);
}

VANTOR_TYPE(AudioClip);

}  // namespace vantor
