#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace vantor {

/// How PlayQueued fits a clip in with those already playing.
enum class QueueMode {
    CompleteOthers,  ///< It starts when the others have ended.
    PlayNow,         ///< It starts at once, in place of the others.
};

/// Plays clips on its object and the descendants, each known by a name of its own. One clip plays at a
/// time, wrapping as the clip says; the poses are set after the routines of each frame, before
/// OnLateFrame, as game time passes.
class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);

    /// Plays on wake when `playAutomatically`; it is also added under its own name.
    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    float speed = 1;

    void AddClip(Ref<AnimationClip> added, const std::string& name);
    /// Also stops it when it plays.
    void RemoveClip(const std::string& name);
    Ref<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(m_clips.size()); }
    /// In the order they were added.
    std::vector<std::string> ClipNames() const;

    /// From its start, or on from where it is when it already plays; false when there is no clip of that
    /// name. Stop first to play it again from the start.
    bool Play(const std::string& name);
    /// The default clip.
    bool Play();
    bool PlayQueued(const std::string& name, QueueMode mode = QueueMode::CompleteOthers);
    void Stop();
    bool IsPlaying(const std::string& name) const { return m_isPlaying && m_playing == name; }
    bool IsAnyPlaying() const { return m_isPlaying; }
    /// The clip playing, or last played; empty before any.
    const std::string& PlayingName() const { return m_playing; }
    /// Seconds into it.
    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }

    /// For the animation phase: moves on by `seconds` and poses the objects.
    void Advance(float seconds);

private:
    /// From its start, in place of what plays and of the queue.
    bool Restart(const std::string& name);
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::pair<std::string, Ref<AnimationClip>>> m_clips;
    std::vector<std::string> m_queue;
    std::string m_playing;
    float m_time = 0;
    bool m_isPlaying = false;
    size_t m_placeInAll = 0;
};

/// What an animator plays, shared by the animators of many objects. A ".controller" file is one: a JSON
/// object of its fields, such as `{"clip": "@Animations/Hero#Idle"}`.
class AnimationController : public Asset {
public:
    static void Describe(Type<AnimationController>& type);

    Ref<AnimationClip> clip;
    float speed = 1;
};

/// Plays one clip over and over while it is enabled, and holds the pose where it was when disabled:
/// a state machine of a single state.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Its clip and speed count when `clip` is empty.
    Ref<AnimationController> controller;
    Ref<AnimationClip> clip;
    float speed = 1;

    float Time() const { return m_time; }
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_time = 0;
    size_t m_placeInAll = 0;
};

}  // namespace vantor
