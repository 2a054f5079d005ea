/*
 * Plays a video into a texture and its sound into an AudioSource, paced by the frame clock. Play
 * opens a Decoder, which shows the first picture; from then on OnFrame adds the frame's time to
 * m_time and has AdvanceTo decode up to it. Pictures pull the packets from the file, and the sound
 * is streamed as it is met between them. DrawOnFarPlane draws the latest picture for one camera.
 * An exception while opening or decoding ends in Fail, which drops the decoder, and the decoder's
 * presence is what tells whether a file is open.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/video/MemoryInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/Codecs.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/File.h"
#include "engine/io/Location.h"
#include "engine/meta/Type.h"
#include "engine/render/FullScreen.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

const int kCrop = PropertyId("_Crop");

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    codecs::Get().av_strerror(code, text, sizeof text);
    return text;
}

// Only negative codes are errors. The text is made by Describe after the test, so a call that
// succeeds pays nothing for it.
void Check(int code, std::string_view what) {
    if (code < 0) throw FormatError("{}: {}", what, Describe(code));
}

/// Frees through one of the decoders' functions, which takes the address of the pointer.
template <class T, auto kFree>
struct Freeing {
    // kFree points to a member of Functions, so the function is looked up in the opened libraries
    // when an object is freed. The call nulls only the local copy of the pointer.
    void operator()(T* object) const { (codecs::Get().*kFree)(&object); }
};
using CodecContext =
    std::unique_ptr<AVCodecContext, Freeing<AVCodecContext, &codecs::Functions::avcodec_free_context>>;
using FramePointer = std::unique_ptr<AVFrame, Freeing<AVFrame, &codecs::Functions::av_frame_free>>;
using PacketPointer = std::unique_ptr<AVPacket, Freeing<AVPacket, &codecs::Functions::av_packet_free>>;
using Resampler = std::unique_ptr<SwrContext, Freeing<SwrContext, &codecs::Functions::swr_free>>;

struct FormatFree {
    void operator()(AVFormatContext* context) const { codecs::Get().avformat_close_input(&context); }
};
// The buffer is freed through the context, as FFmpeg may have put another in place of the one it
// was given, and before the context, which does not free it.
struct InputFree {
    void operator()(AVIOContext* context) const {
        codecs::Get().av_freep(&context->buffer);
        codecs::Get().avio_context_free(&context);
    }
};

// Apart from Freeing, because sws_freeContext takes the pointer itself and not its address.
struct ScalerFree {
    void operator()(SwsContext* context) const { codecs::Get().sws_freeContext(context); }
};

// Makes a decoder set up from the stream's own parameters. These have to be copied before
// avcodec_open2, which reads them; the context is owned from the start, so a failed Check frees
// it.
CodecContext OpenCodec(AVStream& stream) {
    const AVCodec* codec = codecs::Get().avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) throw FormatError("no decoder for stream {}", stream.index);
    CodecContext context(codecs::Get().avcodec_alloc_context3(codec));
    Check(codecs::Get().avcodec_parameters_to_context(context.get(), stream.codecpar), "reading the stream");
    Check(codecs::Get().avcodec_open2(context.get(), codec, nullptr), "opening the decoder");
    return context;
}

}  // namespace

/// One open file: pictures in order of time, and the sound beside them.
class VideoPlayer::Decoder {
public:
    explicit Decoder(const std::string& path) {
        AVFormatContext* format = codecs::Get().avformat_alloc_context();
        if (!format) throw Error("out of memory");
        const Location place = Location::Parse(path);
        // With `pb` set, FFmpeg reads through it and does not open the path, which then merely
        // helps to guess the format.
        if (!place.entry.empty()) format->pb = ReadWhole(path);
        // On failure it frees the context.
        Check(codecs::Get().avformat_open_input(&format, place.path.c_str(), nullptr, nullptr),
              "opening " + path);
        // Owned only from here on, since a failed avformat_open_input has already freed it and a
        // second owner would free it again.
        m_format.reset(format);
        Check(codecs::Get().avformat_find_stream_info(format, nullptr), "reading " + path);
        m_video = codecs::Get().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        Check(m_video, "finding a picture in " + path);
        m_videoCodec = OpenCodec(*format->streams[m_video]);
        // Naming the picture's stream makes FFmpeg prefer sound that belongs to it. Without sound
        // m_audio stays negative, which matches no packet's stream, so DecodeSound is not reached
        // with its codec missing.
        m_audio = codecs::Get().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, m_video, nullptr, 0);
        if (m_audio >= 0) OpenSound();
        if (m_videoCodec->width <= 0 || m_videoCodec->height <= 0)
            throw FormatError("the picture has no size");
        // Four bytes a pixel, as Scaler converts to RGBA: 1920 by 1080 takes 8,294,400 bytes.
        m_pixels.resize(static_cast<size_t>(Width()) * Height() * 4);
        // FFmpeg counts a duration in microseconds, so 2,500,000 gives 2.5 seconds. An unknown one
        // is negative and leaves the length at 0.
        if (format->duration > 0) m_length = static_cast<double>(format->duration) / AV_TIME_BASE;
    }

    int Width() const { return m_videoCodec->width; }
    int Height() const { return m_videoCodec->height; }
    double Length() const { return m_length; }

    /// Decodes up to the picture due at `time` (seconds from the start of this pass), streaming the sound
    /// met on the way. False once the file has ended and that picture was shown.
    bool AdvanceTo(double time, Texture& picture, AudioSource* sound) {
        bool hasNewPicture = false;
        // m_hasNext is asked first, because a picture that came too early for the last call still
        // waits in m_frame, and DecodeNext would overwrite it.
        while (m_hasNext || DecodeNext(sound)) {
            // At 25 pictures a second and a time of 0.1, those due at 0, 0.04 and 0.08 are
            // converted and the one due at 0.12 waits for a later call. Until something has been
            // shown, the first picture is taken whatever its time.
            if (m_nextTime > time && m_hasShown) break;
            // Rows run from the bottom in a texture, and from the top in a decoded picture.
            std::uint8_t* rows[4] = {m_pixels.data() + static_cast<size_t>(Height() - 1) * Width() * 4};
            // For 4 by 3 pixels the first row goes to byte 32 and the stride is -16, so the three
            // rows land at 32, 16 and 0.
            int strides[4] = {-Width() * 4};
            codecs::Get().sws_scale(Scaler(), m_frame->data, m_frame->linesize, 0, Height(), rows, strides);
            m_hasNext = false;
            m_hasShown = hasNewPicture = true;
        }
        // Uploaded once, after the loop: when several pictures were due, each has overwritten
        // m_pixels and just the last reaches the texture.
        if (hasNewPicture) picture.SetRegion(0, 0, Width(), Height(), m_pixels);
        return m_hasNext || !m_hasEnded;
    }

    /// Back to the start, for another pass.
    void Rewind() {
        // Stream -1 with time 0 means the start of the file as a whole, and the flag accepts a key
        // frame at or before it.
        Check(codecs::Get().av_seek_frame(m_format.get(), -1, 0, AVSEEK_FLAG_BACKWARD),
              "going back to the start");
        // A decoder that was drained refuses packets until it is flushed, and one stopped midway
        // would mix old pictures into the new pass.
        codecs::Get().avcodec_flush_buffers(m_videoCodec.get());
        if (m_audioCodec) codecs::Get().avcodec_flush_buffers(m_audioCodec.get());
        m_hasNext = m_hasEnded = m_isDraining = false;
        // The next picture decoded sets the start anew, so the times of the new pass begin at 0
        // again.
        m_start = AV_NOPTS_VALUE;
    }

private:
    /// A file inside a ZIP, such as the app package on Android, is read whole and played from memory.
    AVIOContext* ReadWhole(const std::string& location) {
        const auto file = InputFile::Open(location);
        // The context made below keeps the address of m_memory, so a Decoder must stay where it
        // was built.
        m_memory.bytes.resize(file->Size());
        file->Read(m_memory.bytes);
        constexpr int kBufferSize = 1 << 16;
        auto* buffer = static_cast<std::uint8_t*>(codecs::Get().av_malloc(kBufferSize));
        m_input.reset(codecs::Get().avio_alloc_context(buffer, kBufferSize, 0, &m_memory, &MemoryInput::Read,
                                                       nullptr, &MemoryInput::Seek));
        if (!m_input) throw Error("out of memory");
        return m_input.get();
    }

    void OpenSound() {
        m_audioCodec = OpenCodec(*m_format->streams[m_audio]);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* resampler = nullptr;
        Check(codecs::Get().swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, Audio::kRate,
                                                &m_audioCodec->ch_layout, m_audioCodec->sample_fmt,
                                                m_audioCodec->sample_rate, 0, nullptr),
              "preparing the sound");
        // Owned before swr_init is tried, so that a failure there frees it.
        m_resampler.reset(resampler);
        Check(codecs::Get().swr_init(resampler), "preparing the sound");
    }

    SwsContext* Scaler() {
        // sws_getCachedContext returns the old scaler if it still fits, or else frees it and makes
        // another. Hence `release`: had m_scaler kept the pointer, `reset` could free it a second
        // time.
        m_scaler.reset(codecs::Get().sws_getCachedContext(
            m_scaler.release(), Width(), Height(), static_cast<AVPixelFormat>(m_frame->format), Width(),
            Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_scaler) throw FormatError("the picture's format cannot be converted");
        return m_scaler.get();
    }

    /// Reads packets until a picture comes out of the decoder.
    bool DecodeNext(AudioSource* sound) {
        while (!m_hasEnded) {
            // The decoder is asked for a picture before it is fed, as one packet may yield none or
            // several. It is fed only when it answers EAGAIN, and then it has room for a packet.
            const int received = codecs::Get().avcodec_receive_frame(m_videoCodec.get(), m_frame.get());
            if (received == 0) {
                const AVStream& stream = *m_format->streams[m_video];
                std::int64_t stamp = m_frame->best_effort_timestamp;
                if (stamp == AV_NOPTS_VALUE) stamp = 0;
                // Times count from the first picture of the pass, as many files do not begin at 0.
                // With a time base of 1/90000, a first stamp of 9000 and a next one of 12000, the
                // second picture is due at 3000/90000, about 0.033 seconds.
                if (m_start == AV_NOPTS_VALUE) m_start = stamp;
                m_nextTime = static_cast<double>(stamp - m_start) * av_q2d(stream.time_base);
                m_hasNext = true;
                return true;
            }
            if (received == AVERROR_EOF) {
                m_hasEnded = true;
                break;
            }
            if (received != AVERROR(EAGAIN)) Check(received, "decoding the picture");
            if (m_isDraining) continue;
            const int read = codecs::Get().av_read_frame(m_format.get(), m_packet.get());
            if (read == AVERROR_EOF) {
                // The empty packet asks for the pictures that the decoder still holds. It may be
                // sent once only, so the flag keeps the loop from reading and sending again until
                // AVERROR_EOF comes out.
                m_isDraining = true;
                Check(codecs::Get().avcodec_send_packet(m_videoCodec.get(), nullptr), "decoding the picture");
                continue;
            }
            Check(read, "reading the video");
            if (m_packet->stream_index == m_video) {
                const int sent = codecs::Get().avcodec_send_packet(m_videoCodec.get(), m_packet.get());
                codecs::Get().av_packet_unref(m_packet.get());
                Check(sent, "decoding the picture");
            } else {
                // Without a source to play it, sound is dropped undecoded.
                if (m_packet->stream_index == m_audio && sound) DecodeSound(*sound);
                codecs::Get().av_packet_unref(m_packet.get());
            }
        }
        return false;
    }

    // Decodes the sound in m_packet, which the caller releases, and hands it on as interleaved
    // stereo floats.
    void DecodeSound(AudioSource& sound) {
        // A damaged piece of sound is only a moment of silence.
        if (codecs::Get().avcodec_send_packet(m_audioCodec.get(), m_packet.get()) < 0) return;
        while (codecs::Get().avcodec_receive_frame(m_audioCodec.get(), m_soundFrame.get()) == 0) {
            // An upper bound that includes what the resampler kept from earlier frames. The buffer
            // is sized by it, and only the part really made is streamed: 1000 samples are 2000
            // floats.
            const int most = codecs::Get().swr_get_out_samples(m_resampler.get(), m_soundFrame->nb_samples);
            if (most <= 0) continue;
            m_samples.resize(static_cast<size_t>(most) * 2);
            auto* out = reinterpret_cast<std::uint8_t*>(m_samples.data());
            const int made = codecs::Get().swr_convert(
                m_resampler.get(), &out, most, const_cast<const std::uint8_t**>(m_soundFrame->extended_data),
                m_soundFrame->nb_samples);
            if (made > 0) sound.Stream(std::span(m_samples).first(static_cast<size_t>(made) * 2));
        }
    }

    // The order matters, as members are destroyed from the last to the first: the format is closed
    // before the input it reads through, and that before the bytes behind it.
    MemoryInput m_memory;
    std::unique_ptr<AVIOContext, InputFree> m_input;
    std::unique_ptr<AVFormatContext, FormatFree> m_format;
    CodecContext m_videoCodec, m_audioCodec;
    std::unique_ptr<SwsContext, ScalerFree> m_scaler;
    Resampler m_resampler;
    FramePointer m_frame{codecs::Get().av_frame_alloc()}, m_soundFrame{codecs::Get().av_frame_alloc()};
    PacketPointer m_packet{codecs::Get().av_packet_alloc()};
    Bytes m_pixels;
    std::vector<float> m_samples;
    int m_video = -1, m_audio = -1;
    std::int64_t m_start = AV_NOPTS_VALUE;
    double m_nextTime = 0, m_length = 0;
    // m_hasNext means that m_frame holds a picture not yet shown, due at m_nextTime. m_isDraining
    // means that the file is read to its end, and m_hasEnded that the decoder is empty as well.
    // m_hasShown outlasts Rewind.
    bool m_hasNext = false, m_hasShown = false, m_hasEnded = false, m_isDraining = false;
};

VideoPlayer::VideoPlayer() = default;
// Not in OnDestroy, which a player that never woke does not get.
VideoPlayer::~VideoPlayer() {
    if (m_picture) DestroyNow(m_picture);
    if (m_material) DestroyNow(m_material);
}

void VideoPlayer::OnWake() {
    if (playOnWake && !url.empty()) Play();
}

// Registered only while enabled; OnDisable has to undo exactly this, or the camera would go on
// calling the player.
void VideoPlayer::OnEnable() {
    Camera::AddFarPlaneDrawing(this);
}

void VideoPlayer::OnDisable() {
    Camera::RemoveFarPlaneDrawing(this);
}

// Closes the file at once; the picture and the material stay until the destructor.
void VideoPlayer::OnDestroy() {
    m_decoder.reset();
}

// Makes sure that a file is open and its first picture is in the texture. An open one is kept, so
// Play after Pause goes on where it was, and a changed url is not looked at until the decoder is
// gone.
bool VideoPlayer::Open() {
    if (m_decoder) return true;
    // An address that failed is not tried, or logged, again until url changes.
    if (url == m_failedUrl) return false;
    try {
        if (url.empty()) throw Error("it has no address");
        m_decoder = std::make_unique<Decoder>(url);
        // A texture of the right size is used again, so those who hold it keep seeing the picture.
        if (!m_picture || m_picture->Width() != m_decoder->Width() ||
            m_picture->Height() != m_decoder->Height()) {
            if (m_picture) DestroyNow(m_picture);
            m_picture = Make<Texture>(m_decoder->Width(), m_decoder->Height());
        }
        m_time = 0;
        m_decoder->AdvanceTo(0, *m_picture, nullptr);
        return true;
    } catch (const std::exception& failure) {
        Fail(failure.what());
        return false;
    }
}

// Leaves the player as if stopped, except that m_time and the audio source are not touched. Noting
// the address here is what makes Open refuse it later.
void VideoPlayer::Fail(std::string_view reason) {
    Log::Error("the video \"{}\" cannot be played: {}", url, reason);
    m_decoder.reset();
    m_isPlaying = false;
    m_failedUrl = url;
}

void VideoPlayer::Play() {
    if (Open()) m_isPlaying = true;
}

void VideoPlayer::Pause() {
    m_isPlaying = false;
}

// Closes the file, so the next Play opens it afresh from the start. Nothing is drawn meanwhile,
// whereas after Pause the last picture still shows.
void VideoPlayer::Stop() {
    m_isPlaying = false;
    m_decoder.reset();
    m_time = 0;
    if (m_audioTarget) m_audioTarget->Stop();
}

bool VideoPlayer::IsPrepared() const {
    return m_decoder != nullptr;
}

double VideoPlayer::Length() const {
    return m_decoder ? m_decoder->Length() : 0;
}

int VideoPlayer::Width() const {
    return m_decoder ? m_decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return m_decoder ? m_decoder->Height() : 0;
}

// Tracks other than 0 are ignored, as the decoder opens a single sound stream.
void VideoPlayer::SetTargetAudioSource(int track, Ref<AudioSource> source) {
    if (track == 0) m_audioTarget = source;
}

void VideoPlayer::OnFrame() {
    if (!m_isPlaying || !m_decoder) return;
    AudioSource* sound = audioOutputMode == VideoAudioOutputMode::AudioSource ? m_audioTarget.Get() : nullptr;
    // A source that has a clip of its own is not started from here.
    if (sound && !sound->IsPlaying() && !sound->clip) sound->Play();
    m_time += Clock::Delta();
    try {
        // True while pictures are still to come; what follows is the end of the file, either
        // stopping on the last picture or starting over.
        if (m_decoder->AdvanceTo(m_time, *m_picture, sound)) return;
        if (!isLooping) {
            m_isPlaying = false;
            return;
        }
        m_decoder->Rewind();
        // The time by which the end was overshot is dropped, and the first picture is shown in
        // this same frame.
        m_time = 0;
        m_decoder->AdvanceTo(0, *m_picture, sound);
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

void VideoPlayer::DrawOnFarPlane(const Camera& camera, const Ref<RenderTexture>& target) {
    if (renderMode != VideoRenderMode::CameraFarPlane || !m_picture || !m_decoder) return;
    // Without a target camera the main one counts, looked up at each draw, so a change of main
    // camera is followed.
    const Ref<Camera> wanted = targetCamera ? targetCamera : Camera::Main();
    if (wanted.Get() != &camera) return;
    if (!m_material) m_material = Make<Material>(Shader::Find("Video/FarPlane"));
    Vector2 crop{1, 1};
    if (aspectRatio == VideoAspectRatio::FitOutside) {
        // The picture grows until it covers the target; the share that shows is the smaller side's.
        const float targetAspect = static_cast<float>(target->Width()) / static_cast<float>(target->Height());
        const float pictureAspect =
            static_cast<float>(m_picture->Width()) / static_cast<float>(m_picture->Height());
        // A target of 2:1 and a picture of 16:9 give {1, 0.889}: the full width and about 89% of
        // the height. A target narrower than the picture keeps the full height instead.
        crop = targetAspect > pictureAspect ? Vector2{1, pictureAspect / targetAspect}
                                            : Vector2{targetAspect / pictureAspect, 1};
    }
    m_material->SetVector(kCrop, {crop.x, crop.y, 0, 0});
    FullScreen::Draw(m_picture, target, m_material);
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    VANTOR_MEMBERS(type, url, isLooping, playOnWake, renderMode, aspectRatio, audioOutputMode, targetCamera,
                   Play, Pause, Stop, SetTargetAudioSource, GetTargetAudioSource);
    VANTOR_GETTERS(type, IsPlaying, IsPrepared, Time, Length, Width, Height, Picture);
}

VANTOR_TYPE(VideoPlayer);
// With APIOnly, DrawOnFarPlane returns early while OnFrame goes on filling the texture.
VANTOR_ENUM(VideoRenderMode, CameraFarPlane, APIOnly);
// Stretch leaves the crop at {1, 1}, so the whole picture takes on the target's proportions.
VANTOR_ENUM(VideoAspectRatio, Stretch, FitOutside);
VANTOR_ENUM(VideoAudioOutputMode, None, AudioSource);

}  // namespace vantor
