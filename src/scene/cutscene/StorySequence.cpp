/*
 * Plays a cut scene by game time. Every frame OnFrame hands the clock's delta to UpdateSequencer,
 * which moves the running time, lets the timelines process their events, and then carries out a
 * pending skip or else checks for the end. A timeline picks the handler to call from an event's
 * fire time, duration and two flags, fired and finished, and updates those flags before the call.
 * Handlers may call back into the sequence, so the kept lists are walked through StoryWalk, which
 * allows steps inside steps.
 */
#include "scene/cutscene/StorySequence.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/scene/Transform.h"

using namespace vantor;

namespace {

/// One event's step failing ends neither its timeline nor the others: bad sequence data is logged.
template <class Step>
void Guarded(StoryEvent& event, const char* step, Step&& body) {
    // Only exceptions derived from std::exception are held here. A failed fire or end is not tried
    // again, as the callers set the flags first, while a failing process step is called and logged
    // again on the next frame.
    try {
        body();
    } catch (const std::exception& error) {
        Log::Error("the story event \"{}\" at {} s failed to {}: {}", event.Name(), event.FireTime, step,
                   error.what());
    }
}

}  // namespace

/// The items of a kept list for one step. The outermost step finds them again when they may have
/// changed and walks the kept list itself; a step inside another (a handler of an event may stop or
/// skip the story) walks a copy, so that the outer step's list stays whole.
template <class T>
class StoryWalk {
public:
    template <class Find>
    StoryWalk(StoryFound<T>& found, const Transform& root, Find find) : m_found(found) {
        if (found.walks > 0) {
            // Refilling `items` here would invalidate the span that the outer loop is running
            // over.
            m_copy = find();
            m_items = m_copy;
        } else {
            if (!found.isFound || found.version != root.HierarchyVersion() || !HaveSameTimes()) {
                // Cleared first, so that a search that throws leaves the list marked as not found
                // and the next walk searches again.
                found.isFound = false;
                found.items = find();
                found.version = root.HierarchyVersion();
                NoteTimes();
                found.isFound = true;
            }
            m_items = found.items;
        }
        // Counted last, because a constructor that throws gets no destructor call: the count would
        // stay up and later walks would all take the copy.
        ++found.walks;
    }
    StoryWalk(const StoryWalk&) = delete;
    StoryWalk& operator=(const StoryWalk&) = delete;
    ~StoryWalk() { --m_found.walks; }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    auto rbegin() const { return m_items.rbegin(); }
    auto rend() const { return m_items.rend(); }

private:
    // The script may move an event in time, which the hierarchy version does not tell.
    static constexpr bool kHasTimes = std::same_as<T, StoryEvent>;

    bool HaveSameTimes() const {
        // StoryTimeline has no FireTime, so for timelines the loop must be dropped at compile
        // time.
        if constexpr (kHasTimes) {
            for (size_t i = 0; i < m_found.items.size(); ++i) {
                if (m_found.items[i]->FireTime != m_found.fireTimes[i]) return false;
            }
        }
        return true;
    }
    void NoteTimes() {
        m_found.fireTimes.clear();
        if constexpr (kHasTimes) {
            for (const Ref<T>& event : m_found.items) m_found.fireTimes.push_back(event->FireTime);
        }
    }

    StoryFound<T>& m_found;
    std::vector<Ref<T>> m_copy;
    // Views either the kept list or `m_copy`, so the StoryFound must outlive the walk.
    std::span<const Ref<T>> m_items;
};

// StoryEvent

Ref<StoryTimeline> StoryEvent::Timeline() const {
    return Owner()->GetInParents<StoryTimeline>();
}

Ref<SceneObject> StoryEvent::AffectedObject() const {
    const Ref<StoryTimeline> timeline = Timeline();
    return timeline ? timeline->affectedObject : nullptr;
}

Ref<StorySequence> StoryEvent::Sequence() const {
    return Owner()->GetInParents<StorySequence>();
}

void StoryEvent::Describe(Type<StoryEvent>& type) {
    VANTOR_MEMBERS(type, FireTime, Duration, FireEvent, ProcessEvent, PauseEvent, ResumeEvent, StopEvent,
                   EndEvent, UndoEvent, ManuallySetTime, GetAdditionalObjects, SetAdditionalObjects,
                   HasValidAdditionalObjects, MakeUnique);
    VANTOR_GETTERS(type, AffectedObject, Timeline, Sequence, IsFired, IsFinished);
}

// StoryTimeline

std::vector<Ref<StoryEvent>> StoryTimeline::Events() const {
    std::vector<Ref<StoryEvent>> events = Owner()->GetAllInChildren<StoryEvent>(true);
    std::stable_sort(events.begin(), events.end(), [](const Ref<StoryEvent>& a, const Ref<StoryEvent>& b) {
        return a->FireTime < b->FireTime;
    });
    return events;
}

StoryWalk<StoryEvent> StoryTimeline::WalkEvents() {
    return {m_events, *GetTransform(), [this] { return Events(); }};
}

// An event at 2 s lasting 3 s is passed over at 1.9, fired and processed with 0.1 at 2.1, and
// ended from 5 on. A frame that leaps from 1.9 to 6 fires and ends it with no process step
// between. A zero duration ends in the step that fires it; a negative one finishes without
// EndEvent.
void StoryTimeline::Process(float runningTime) {
    for (const Ref<StoryEvent>& event : WalkEvents()) {
        // An earlier event may have destroyed a later one, or skipped the sequence.
        if (!event || event->m_isFinished) continue;
        if (!event->m_isFired) {
            if (runningTime < event->FireTime) continue;
            // Set before the handler runs, so that a stop or skip called from within it sees this
            // event as fired.
            event->m_isFired = true;
            Guarded(*event, "fire", [&] { event->FireEvent(); });
            if (!event) continue;
        }
        // Read after FireEvent, so a duration that the handler changed counts in this same step.
        const float end = event->FireTime + event->Duration;
        if (event->Duration < 0 || runningTime >= end) {
            event->m_isFinished = true;
            if (event->Duration >= 0) Guarded(*event, "end", [&] { event->EndEvent(); });
        } else {
            Guarded(*event, "process", [&] { event->ProcessEvent(runningTime - event->FireTime); });
        }
    }
}

// Going from 0 to 4 s, an event at 1 s lasting 2 s is fired and ended, one at 3 s lasting 4 s is
// fired and set to 1 s, and one at 6 s is left alone. Going back from 7 to 4 s undoes the one at 6
// s. An event exactly at `time` counts as reached.
void StoryTimeline::SkipTo(float time) {
    // Undo the latest first, so that each event finds the state it left behind.
    const StoryWalk events = WalkEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const Ref<StoryEvent>& event = *it;
        if (!event || event->FireTime <= time || !event->m_isFired) continue;
        event->m_isFired = false;
        event->m_isFinished = false;
        Guarded(*event, "undo", [&] { event->UndoEvent(); });
    }
    for (const Ref<StoryEvent>& event : events) {
        if (!event || event->FireTime > time || event->m_isFinished) continue;
        if (!event->m_isFired) {
            event->m_isFired = true;
            Guarded(*event, "fire", [&] { event->FireEvent(); });
            if (!event) continue;
        }
        if (event->Duration < 0) {
            event->m_isFinished = true;
        } else if (time >= event->FireTime + event->Duration) {
            event->m_isFinished = true;
            Guarded(*event, "end", [&] { event->EndEvent(); });
        } else {
            Guarded(*event, "set the time of", [&] { event->ManuallySetTime(time - event->FireTime); });
        }
    }
}

void StoryTimeline::Pause() {
    for (const Ref<StoryEvent>& event : WalkEvents()) {
        if (event && event->m_isFired && !event->m_isFinished)
            Guarded(*event, "pause", [&] { event->PauseEvent(); });
    }
}

void StoryTimeline::Resume() {
    for (const Ref<StoryEvent>& event : WalkEvents()) {
        if (event && event->m_isFired && !event->m_isFinished) {
            Guarded(*event, "resume", [&] { event->ResumeEvent(); });
        }
    }
}

// Goes backwards like the undo pass of SkipTo, but calls StopEvent only for events still running;
// finished ones just lose their flags.
void StoryTimeline::Stop() {
    const StoryWalk events = WalkEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const Ref<StoryEvent>& event = *it;
        if (!event || !event->m_isFired) continue;
        const bool wasRunning = !event->m_isFinished;
        event->m_isFired = false;
        event->m_isFinished = false;
        if (wasRunning) Guarded(*event, "stop", [&] { event->StopEvent(); });
    }
}

void StoryTimeline::EndAll() {
    for (const Ref<StoryEvent>& event : WalkEvents()) {
        if (!event || !event->m_isFired || event->m_isFinished) continue;
        event->m_isFinished = true;
        Guarded(*event, "end", [&] { event->EndEvent(); });
    }
}

void StoryTimeline::Describe(Type<StoryTimeline>& type) {
    VANTOR_MEMBERS(type, affectedObject, Process, SkipTo, Pause, Resume, Stop, EndAll);
    VANTOR_GETTERS(type, Events);
}

// StorySequence

std::vector<Ref<StoryTimeline>> StorySequence::Timelines() const {
    return Owner()->GetAllInChildren<StoryTimeline>(true);
}

StoryWalk<StoryTimeline> StorySequence::WalkTimelines() {
    return {m_timelines, *GetTransform(), [this] { return Timelines(); }};
}

// Starting does not rewind: the running time and the events' flags stay as they are until Stop
// clears them or a skip moves them.
void StorySequence::Play() {
    if (m_isPlaying && !m_isPaused) return;
    if (m_isPaused) {
        m_isPaused = false;
        for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->Resume();
        return;
    }
    m_isPlaying = true;
    m_hasFinished = false;
}

void StorySequence::Pause() {
    if (!m_isPlaying || m_isPaused) return;
    m_isPaused = true;
    for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->Pause();
}

void StorySequence::Stop() {
    for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->Stop();
    m_isPlaying = false;
    m_isPaused = false;
    m_runningTime = 0;
    PendingSkipTime = -1;
}

void StorySequence::SkipTimelineTo(float time) {
    // NaN has to be refused here, since std::clamp would let it through into the running time.
    if (!std::isfinite(time)) throw Error("cannot skip the sequence {} to {}", Owner()->Name(), time);
    time = std::clamp(time, 0.0f, duration);
    for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->SkipTo(time);
    // Set last, so handlers called by the skip still read the old running time.
    m_runningTime = time;
}

void StorySequence::UpdateSequencer(float deltaTime) {
    if (m_isPlaying && !m_isPaused) {
        // Held at `duration`: with a duration of 10, 9.9 s plus 0.1 s at rate 2 gives 10, not
        // 10.1.
        m_runningTime = std::min(m_runningTime + deltaTime * playbackRate, duration);
        for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->Process(m_runningTime);
    }
    // Carried out even while paused or stopped, and ahead of the end check, so an event near the
    // end can send the sequence back. Zero counts as no request.
    if (PendingSkipTime > 0) {
        const float target = PendingSkipTime;
        // Cleared before the skip, so that a request a handler makes during it is kept for the
        // next update.
        PendingSkipTime = -1;
        SkipTimelineTo(target);
    } else if (m_isPlaying && m_runningTime >= duration) {
        m_hasFinished = true;
        if (isLoopingSequence) {
            // Stop must come first, as Play returns at once while the sequence is playing. Time
            // beyond the end is not carried into the next round.
            Stop();
            Play();
        } else {
            for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->EndAll();
            m_isPlaying = false;
        }
    }
}

void StorySequence::OnFirstFrame() {
    if (playOnStart) Play();
}

void StorySequence::OnFrame() {
    UpdateSequencer(Clock::Delta());
}

void StorySequence::OnDestroy() {
    // What the events loaded or changed goes with the sequence.
    if (m_isPlaying || m_runningTime > 0) {
        // A running time above 0 also brings in a sequence that was skipped without being played,
        // whose events may still be running.
        for (const Ref<StoryTimeline>& timeline : WalkTimelines()) timeline->Stop();
    }
}

void StorySequence::Describe(Type<StorySequence>& type) {
    VANTOR_MEMBERS(type, duration, playOnStart, isLoopingSequence, playbackRate, PendingSkipTime, Play, Pause,
                   Stop, SkipTimelineTo, UpdateSequencer);
    VANTOR_GETTERS(type, RunningTime, IsPlaying, IsPaused, HasFinished, Timelines);
}

VANTOR_TYPE(StoryEvent);
VANTOR_TYPE(StoryTimeline);
VANTOR_TYPE(StorySequence);
