#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class StorySequence;
class StoryTimeline;

/// What a story object found below itself, kept until the hierarchy below it changes, so that a
/// playing frame neither searches nor allocates. For StoryTimeline and StorySequence.
template <class T>
struct StoryFound {
    std::vector<vantor::Ref<T>> items;
    std::vector<float> fireTimes;  ///< Of events, as they were when sorted.
    std::uint64_t version = 0;     ///< The hierarchy version of the finder's object then.
    bool isFound = false;
    int walks = 0;  ///< Steps under way over `items`.
};
template <class T>
class StoryWalk;

/// One event of a cut scene, a component on its timeline's object or below it. Times are seconds of
/// the sequence's running time; a negative duration means the event only fires. The sequence calls
/// the steps; the base versions of pause, resume, stop, end and undo do nothing. Main thread only.
class StoryEvent : public vantor::Component {
public:
    static void Describe(vantor::Type<StoryEvent>& type);

    float FireTime = -1;
    float Duration = -1;

    /// The object of the event's timeline; empty when the timeline names none.
    vantor::Ref<vantor::SceneObject> AffectedObject() const;
    vantor::Ref<StoryTimeline> Timeline() const;
    vantor::Ref<StorySequence> Sequence() const;

    virtual void FireEvent() {}
    virtual void ProcessEvent(float runningTime) { (void)runningTime; }
    virtual void PauseEvent() {}
    virtual void ResumeEvent() {}
    virtual void StopEvent() {}
    virtual void EndEvent() {}
    virtual void UndoEvent() {}
    virtual void ManuallySetTime(float deltaTime) { (void)deltaTime; }
    virtual std::vector<vantor::Ref<vantor::SceneObject>> GetAdditionalObjects() const { return {}; }
    virtual void SetAdditionalObjects(const std::vector<vantor::Ref<vantor::SceneObject>>& objects) {
        (void)objects;
    }
    virtual bool HasValidAdditionalObjects() const { return false; }
    virtual void MakeUnique() {}

    bool IsFired() const { return m_isFired; }
    bool IsFinished() const { return m_isFinished; }

protected:
    /// Turns a negative duration into one second, for the events that need a span.
    void FixupDuration() {
        if (Duration < 0) Duration = 1;
    }

private:
    friend class StoryTimeline;
    bool m_isFired = false;
    bool m_isFinished = false;
};

/// The events that touch one object, in the order of their fire times.
class StoryTimeline : public vantor::Component {
public:
    static void Describe(vantor::Type<StoryTimeline>& type);

    vantor::Ref<vantor::SceneObject> affectedObject;

    /// Below the timeline's object, in the order of their fire times, and in the hierarchy's among equal
    /// ones. Each step finds them again when an event has joined, left or moved, or a fire time changed.
    std::vector<vantor::Ref<StoryEvent>> Events() const;

    /// Fires what the running time has reached, processes what runs, and ends what is over.
    void Process(float runningTime);
    /// Undoes what lies after `time`, and fires and ends what lies before it.
    void SkipTo(float time);
    void Pause();
    void Resume();
    /// Stops every event that fired and makes them fire again on the next play.
    void Stop();
    /// Ends every event still running.
    void EndAll();

private:
    StoryWalk<StoryEvent> WalkEvents();

    StoryFound<StoryEvent> m_events;
};

/// A cut scene: timelines on its children, played by game time. The script and the story events set
/// `PendingSkipTime`; at the end of a frame's update a positive one moves every timeline there.
class StorySequence : public vantor::Component {
public:
    static void Describe(vantor::Type<StorySequence>& type);

    float duration = 10;  ///< Seconds; the sequence ends there.
    bool playOnStart = false;
    bool isLoopingSequence = false;
    float playbackRate = 1;
    float PendingSkipTime = -1;

    float RunningTime() const { return m_runningTime; }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsPaused() const { return m_isPaused; }
    /// Played through to its end at least once since it last started.
    bool HasFinished() const { return m_hasFinished; }

    void Play();
    void Pause();
    void Stop();
    /// Moves every timeline, and the running time, to `time` at once.
    void SkipTimelineTo(float time);
    /// Moves the sequence by `deltaTime` as a frame would.
    void UpdateSequencer(float deltaTime);

    std::vector<vantor::Ref<StoryTimeline>> Timelines() const;

private:
    StoryWalk<StoryTimeline> WalkTimelines();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    float m_runningTime = 0;
    bool m_isPlaying = false;
    bool m_isPaused = false;
    bool m_hasFinished = false;
    StoryFound<StoryTimeline> m_timelines;
};
