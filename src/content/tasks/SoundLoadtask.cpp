/*
 * Passes a loaded sound task to its callback and registers the task, the clip and the clip
 * parameters for scripts.
 */
#include "content/tasks/SoundLoadtask.h"

#include "engine/meta/Type.h"

using namespace vantor;

void SoundLoadtask::Execute() {
    // The callback gets the whole task, and is not called at all when the bundle has no main
    // object.
    if (MainObject()) Required(_actExecute)(Share(this));
}

VANTOR_TYPE(SoundLoadtask, [](Type<SoundLoadtask>& type) {
    type.Base<LoadTask>();
    type.Constructor<LoadTask::OptionalText>("path");
    VANTOR_MEMBERS(type, _actExecute, TabInfo, DelFun, ClipParam);
});
VANTOR_TYPE(SoundClip, [](Type<SoundClip>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, Audioclip, m_priority, m_path, m_minDistance, m_volume, m_delay, m_panLevel,
                   m_spread, m_isLoop, m_curMaxPlayingCount, m_uID, m_IsSceneBGM, m_LastActiveTime);
});
VANTOR_TYPE(SoundClipParam, [](Type<SoundClipParam>& type) {
    // The two constructors differ in their arguments: a volume factor alone, or a clip id with two
    // fade times.
    type.Constructor<float>("volumeFactor");
    type.Constructor<int, float, float>("clipId, fadeOutTime, fadeInTime");
    VANTOR_MEMBERS(type, m_volumeFactor, m_fadeOutTime, m_fadeInTime, m_clipID);
});
