#pragma once

#include "engine/scene/Component.h"

namespace vantor {
class AudioSource;
class VideoPlayer;
}  // namespace vantor

/// Plays the intro video behind the interface, looping, with its sound. The script starts and ends it;
/// the clip is chosen by the device's memory.
class VideoPlayerControl : public vantor::Component {
public:
    static void Describe(vantor::Type<VideoPlayerControl>& type);

    /// Above this many megabytes of memory the larger clip plays.
    static constexpr int kLargeClipMemory = 4096;
    /// The clip for a device, as a name in the app package's data folder.
    static std::string_view ClipFor(int memoryMegabytes);

    vantor::Ref<vantor::VideoPlayer> videoPlayer;
    vantor::Ref<vantor::AudioSource> audioSource;

    /// Plays, and shows the object if it is hidden.
    void BeginVideoPlayer();
    /// Pauses, and hides the object.
    void PauseVideoPlayer();
    /// Destroys the object at once.
    void EndVideoPlayer();
    /// 0 to 1.
    void SetVideoPlayerSoundVolume(float value);

private:
    void OnWake() override;
};

/// Tells the script which scene is active.
class SceneHelper {
public:
    static void Describe(vantor::Type<SceneHelper>& type);

    /// What stands for a scene: its name and its number in the setting "scenes" (-1 when unlisted).
    struct SceneHandle {
        static void Describe(vantor::Type<SceneHandle>& type);

        std::string name;
        int buildIndex = -1;
    };

    static int GetCurActiveSceneIndex();
    static SceneHandle GetCurActiveScene();
};
