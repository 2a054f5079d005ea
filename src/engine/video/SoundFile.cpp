// Compressed sounds in bundles become clips by FFmpeg's decoders, the same as a video's sound track.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/scene/AssetKind.h"
#include "engine/video/MemoryInput.h"

namespace vantor {
namespace {

void Check(int code, std::string_view what) {
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw FormatError("{}: {}", what, text);
    }
}

/// Interleaved stereo floats at the mixer's rate.
std::vector<float> DecodeCompressed(const AssetFile& file) {
    MemoryInput memory{file.bytes, 0};
    constexpr int kBufferSize = 1 << 16;
    const std::unique_ptr<AVIOContext, void (*)(AVIOContext*)> input(
        avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0, &memory,
                           &MemoryInput::Read, nullptr, &MemoryInput::Seek),
        [](AVIOContext* context) {
            av_freep(&context->buffer);
            avio_context_free(&context);
        });
    AVFormatContext* opened = avformat_alloc_context();
    if (!input || !opened) throw Error("out of memory");
    opened->pb = input.get();
    Check(avformat_open_input(&opened, nullptr, nullptr, nullptr), "the sound is damaged");
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> format(
        opened, [](AVFormatContext* context) { avformat_close_input(&context); });
    Check(avformat_find_stream_info(format.get(), nullptr), "the sound is damaged");
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    Check(stream, "the file holds no sound");

    const AVCodec* codec = avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
    if (!codec) throw FormatError("no decoder for the sound");
    const std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> decoder(
        avcodec_alloc_context3(codec), [](AVCodecContext* context) { avcodec_free_context(&context); });
    Check(avcodec_parameters_to_context(decoder.get(), format->streams[stream]->codecpar),
          "the sound is damaged");
    Check(avcodec_open2(decoder.get(), codec, nullptr), "the sound is damaged");

    SwrContext* made = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    Check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, Audio::kRate, &decoder->ch_layout,
                              decoder->sample_fmt, decoder->sample_rate, 0, nullptr),
          "the sound cannot be converted");
    const std::unique_ptr<SwrContext, void (*)(SwrContext*)> resampler(
        made, [](SwrContext* context) { swr_free(&context); });
    Check(swr_init(made), "the sound cannot be converted");

    std::vector<float> samples;
    const std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                                [](AVPacket* p) { av_packet_free(&p); });
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(),
                                                             [](AVFrame* f) { av_frame_free(&f); });
    const auto convert = [&](const AVFrame* from) {
        const int most = swr_get_out_samples(made, from ? from->nb_samples : 0);
        if (most <= 0) return;
        const size_t done = samples.size();
        samples.resize(done + static_cast<size_t>(most) * 2);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + done);
        const int converted = swr_convert(
            made, &out, most, from ? const_cast<const std::uint8_t**>(from->extended_data) : nullptr,
            from ? from->nb_samples : 0);
        samples.resize(done + static_cast<size_t>(std::max(converted, 0)) * 2);
    };
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) convert(frame.get());
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            const int sent = avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
            Check(sent, "the sound is damaged");
            receive();
        } else {
            av_packet_unref(packet.get());
        }
    }
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    convert(nullptr);  // what the resampler still holds
    return samples;
}

AssetMaker DecodeSoundFile(AssetFile file) {
    auto samples = DecodeCompressed(file);
    return [samples = std::move(samples)](const std::shared_ptr<AssetSource>&) mutable {
        return LoadedAsset{Make<AudioClip>(std::move(samples)), {}};
    };
}

const AssetKind kCompressedSound({".mp3", ".ogg"}, &DecodeSoundFile);

}  // namespace
}  // namespace vantor
