#pragma once

#include "content/tasks/LoadTask.h"

namespace vantor {
class AudioClip;
}

/// A sound as the script describes it. Native code only carries it.
struct SoundClip {
    vantor::Ref<vantor::AudioClip> Audioclip;
    std::int16_t m_priority = 128;
    std::string m_name;
    std::string m_path;
    float m_minDistance = 10;
    float m_volume = 1;
    float m_delay = 0;
    float m_panLevel = 0;
    float m_spread = 0;
    bool m_isLoop = false;
    int m_curMaxPlayingCount = 1;
    int m_uID = -1;
    bool m_IsSceneBGM = false;
    float m_LastActiveTime = 0;
};

/// How the script means to play one.
struct SoundClipParam {
    explicit SoundClipParam(float volumeFactor) : m_volumeFactor(volumeFactor) {}
    SoundClipParam(int clipId, float fadeOutTime, float fadeInTime)
        : m_fadeOutTime(fadeOutTime), m_fadeInTime(fadeInTime), m_clipID(clipId) {}

    float m_volumeFactor = 1;
    float m_fadeOutTime = 0;
    float m_fadeInTime = 0;
    int m_clipID = 0;
};

/// Hands itself to the hook, which finds the clip as its bundle's main object and is to release the
/// loader when done with it.
class SoundLoadtask : public LoadTask {
public:
    using GetSoundClipDelegate =
        vantor::Callback<void(std::shared_ptr<SoundClip>, std::shared_ptr<SoundClipParam>),
                         "SoundLoadtask.GetSoundClipDelegate">;

    static inline vantor::Callback<void(std::shared_ptr<SoundLoadtask>)> _actExecute;

    explicit SoundLoadtask(OptionalText path) : LoadTask(std::move(path), nullptr, true) {}

    vantor::Any TabInfo;
    GetSoundClipDelegate DelFun;
    vantor::Any ClipParam;

    TaskType GetTaskType() const override { return TaskType::TaskType_Sound; }
    void Execute() override;
};
