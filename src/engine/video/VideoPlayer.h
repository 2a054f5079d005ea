#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace vantor {

enum class VideoRenderMode {
    CameraFarPlane,  ///< Over the whole of `targetCamera`'s picture, behind all that it sees.
    APIOnly,         ///< Only into Picture().
};

/// How the picture meets a target of another shape.
enum class VideoAspectRatio {
    Stretch,     ///< Over the whole target, out of shape.
    FitOutside,  ///< Over the whole target in its own shape; what overflows is cut off.
};

enum class VideoAudioOutputMode { None, AudioSource };

/// Plays a video file (any container and codec that FFmpeg's libraries read) as game time passes. Its
/// picture is a texture; its first sound track streams into an audio source. A file that cannot be
/// read or decoded logs one error and stops the player, which tries it again only under another
/// address; the game goes on. Decoding runs on the main
/// thread, which suits the short clips of an intro.
class VideoPlayer : public Component, public FarPlaneDrawing {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// A location (see InputFile): a path, a "file://" address, or a file inside a ZIP.
    std::string url;
    bool isLooping = false;
    bool playOnWake = true;  ///< Once it has an address.
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitOutside;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    /// The main camera when empty.
    Ref<Camera> targetCamera;

    /// Opens the file if need be, and plays from where it was paused, or from the start.
    void Play();
    void Pause();
    /// Back to the start, and closes the file.
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }
    /// Whether the file is open and its first picture decoded.
    bool IsPrepared() const;
    /// Seconds into the video.
    double Time() const { return m_time; }
    /// Seconds; 0 until prepared.
    double Length() const;
    int Width() const;
    int Height() const;
    /// The latest picture; empty until prepared.
    Ref<Texture> Picture() const { return m_picture; }

    /// Where sound track `track` goes. Only the first track is played.
    void SetTargetAudioSource(int track, Ref<AudioSource> source);
    Ref<AudioSource> GetTargetAudioSource(int track) const { return track == 0 ? m_audioTarget : nullptr; }

    void DrawOnFarPlane(const Camera& camera, const Ref<RenderTexture>& target) override;

private:
    class Decoder;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool Open();
    void Fail(std::string_view reason);

    std::unique_ptr<Decoder> m_decoder;
    Ref<Texture> m_picture;
    Ref<Material> m_material;
    Ref<AudioSource> m_audioTarget;
    double m_time = 0;
    bool m_isPlaying = false;
    std::string m_failedUrl;  ///< Tried once, and not again until the address changes.
};

}  // namespace vantor
