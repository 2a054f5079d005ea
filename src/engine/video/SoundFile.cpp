// Compressed sounds in bundles become clips by FFmpeg's decoders, the same as a video's sound track.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/Codecs.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/scene/AssetKind.h"
#include "engine/video/MemoryInput.h"

namespace vantor {
namespace {

// Zero and above pass, because some of the functions checked return a useful number there, such as
// the index of a stream.
void Check(int code, std::string_view what) {
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        codecs::Get().av_strerror(code, text, sizeof text);
        throw FormatError("{}: {}", what, text);
    }
}

/// Interleaved stereo floats at the mixer's rate.
std::vector<float> DecodeCompressed(const AssetFile& file) {
    // The reading context keeps the address of this object, so it is declared before everything
    // that reads through it and is destroyed after them.
    MemoryInput memory{file.bytes, 0};
    constexpr int kBufferSize = 1 << 16;
    const std::unique_ptr<AVIOContext, void (*)(AVIOContext*)> input(
        codecs::Get().avio_alloc_context(static_cast<std::uint8_t*>(codecs::Get().av_malloc(kBufferSize)),
                                         kBufferSize, 0, &memory, &MemoryInput::Read, nullptr,
                                         &MemoryInput::Seek),
        [](AVIOContext* context) {
            // Freeing the context leaves its buffer alone, so that goes first. It is taken from
            // the context rather than remembered, because FFmpeg may have replaced the one given
            // at the start.
            codecs::Get().av_freep(&context->buffer);
            codecs::Get().avio_context_free(&context);
        });
    AVFormatContext* opened = codecs::Get().avformat_alloc_context();
    if (!input || !opened) throw Error("out of memory");
    opened->pb = input.get();
    // On failure this frees the context itself, which is why `opened` gets its owner only
    // afterwards. The input is not freed with it, as a `pb` set by the caller stays the caller's.
    Check(codecs::Get().avformat_open_input(&opened, nullptr, nullptr, nullptr), "the sound is damaged");
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> format(
        opened, [](AVFormatContext* context) { codecs::Get().avformat_close_input(&context); });
    Check(codecs::Get().avformat_find_stream_info(format.get(), nullptr), "the sound is damaged");
    const int stream =
        codecs::Get().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    Check(stream, "the file holds no sound");

    const AVCodec* codec = codecs::Get().avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
    if (!codec) throw FormatError("no decoder for the sound");
    const std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> decoder(
        codecs::Get().avcodec_alloc_context3(codec),
        [](AVCodecContext* context) { codecs::Get().avcodec_free_context(&context); });
    Check(codecs::Get().avcodec_parameters_to_context(decoder.get(), format->streams[stream]->codecpar),
          "the sound is damaged");
    Check(codecs::Get().avcodec_open2(decoder.get(), codec, nullptr), "the sound is damaged");

    // Must be null, so that swr_alloc_set_opts2 makes a new converter instead of changing an
    // existing one.
    SwrContext* made = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    Check(codecs::Get().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, Audio::kRate,
                                            &decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate, 0,
                                            nullptr),
          "the sound cannot be converted");
    const std::unique_ptr<SwrContext, void (*)(SwrContext*)> resampler(
        made, [](SwrContext* context) { codecs::Get().swr_free(&context); });
    Check(codecs::Get().swr_init(made), "the sound cannot be converted");

    std::vector<float> samples;
    const std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(
        codecs::Get().av_packet_alloc(), [](AVPacket* p) { codecs::Get().av_packet_free(&p); });
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(
        codecs::Get().av_frame_alloc(), [](AVFrame* f) { codecs::Get().av_frame_free(&f); });
    // Appends one decoded frame to `samples` in the mixer's form. Null stands for the end of the
    // sound and draws out what the resampler has kept back.
    const auto convert = [&](const AVFrame* from) {
        const int most = codecs::Get().swr_get_out_samples(made, from ? from->nb_samples : 0);
        if (most <= 0) return;
        const size_t done = samples.size();
        // Makes room for the upper bound, two floats for each stereo sample, and trims it after
        // the conversion. With 2000 floats done and a bound of 1100 the vector grows to 4200; if
        // 1088 samples come out it ends at 4176.
        samples.resize(done + static_cast<size_t>(most) * 2);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + done);
        const int converted = codecs::Get().swr_convert(
            made, &out, most, from ? const_cast<const std::uint8_t**>(from->extended_data) : nullptr,
            from ? from->nb_samples : 0);
        samples.resize(done + static_cast<size_t>(std::max(converted, 0)) * 2);
    };
    // Takes frames until the decoder wants more input or has ended. Emptying it after each packet
    // is what lets it accept the next one.
    const auto receive = [&] {
        while (codecs::Get().avcodec_receive_frame(decoder.get(), frame.get()) == 0) convert(frame.get());
    };
    // Any negative code ends the loop, the end of the file among them, and what was decoded until
    // then is kept.
    while (codecs::Get().av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            const int sent = codecs::Get().avcodec_send_packet(decoder.get(), packet.get());
            codecs::Get().av_packet_unref(packet.get());
            Check(sent, "the sound is damaged");
            receive();
        } else {
            codecs::Get().av_packet_unref(packet.get());
        }
    }
    // An empty packet tells the decoder that no more will come, so that it gives up the frames it
    // has held back. The resampler can be emptied only after that, as those frames still pass
    // through it.
    codecs::Get().avcodec_send_packet(decoder.get(), nullptr);
    receive();
    convert(nullptr);  // what the resampler still holds
    return samples;
}

// Does the decoding at once and leaves only the making of the clip to the returned function. That
// function moves the samples into the clip, hence `mutable`, and so it is good for one call.
AssetMaker DecodeSoundFile(AssetFile file) {
    auto samples = DecodeCompressed(file);
    return [samples = std::move(samples)](const std::shared_ptr<AssetSource>&) mutable {
        return LoadedAsset{Make<AudioClip>(std::move(samples)), {}};
    };
}

// Nothing refers to this object by name; its construction at start-up is its whole effect. Without
// it nothing would lead from these file endings to DecodeSoundFile.
const AssetKind kCompressedSound({".mp3", ".ogg"}, &DecodeSoundFile);

}  // namespace
}  // namespace vantor
