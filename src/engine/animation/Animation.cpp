/*
 * Advances and poses the enabled Animation and Animator components once per frame. Each enters
 * itself in a process-wide list when enabled and leaves it when disabled; Animate, run in the
 * animation phase, calls Advance on each list in turn. Animation finds its clips by name and can
 * queue them, while Animator loops a single clip. The posing itself is done by
 * AnimationClip::SampleAt.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

// Each component's m_placeInAll is its index in its list here, which lets it leave without a
// search. Code that reorders a list must update those indices.
struct State {
    std::vector<Animation*> animations;
    std::vector<Animator*> animators;
};

void Animate() {
    const float delta = Clock::Delta();
    auto& state = Forever<State>();
    // By index, since a pose may wake or stop other components.
    for (size_t i = 0; i < state.animations.size(); ++i) state.animations[i]->Advance(delta);
    // Animators come second, so where both kinds pose the same transform, the animator's pose
    // remains.
    for (size_t i = 0; i < state.animators.size(); ++i) state.animators[i]->Advance(delta);
}

const FrameLoop::System kAnimate(Phase::Animation, "animation", &Animate);
const AssetKind kControllers({".controller"}, &DecodeDescribed<AnimationController>);

}  // namespace

void Animation::OnWake() {
    // A clip already added under this name is kept, and it is then the one that Play starts.
    if (clip && !GetClip(clip->Name())) m_clips.emplace_back(clip->Name(), clip);
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
    auto& running = Forever<State>().animations;
    m_placeInAll = running.size();
    running.push_back(this);
}

void Animation::OnDisable() {
    auto& running = Forever<State>().animations;
    // The last component takes the freed place, and its index is updated before the list shrinks.
    // With A, B, C in the list, removing A leaves C, B. When this one is itself the last, the two
    // assignments change nothing.
    running.back()->m_placeInAll = m_placeInAll;
    running[m_placeInAll] = running.back();
    running.pop_back();
}

void Animation::AddClip(Ref<AnimationClip> added, const std::string& name) {
    if (!added) throw Error("AddClip needs a clip");
    const auto known = std::ranges::find(m_clips, name, &std::pair<std::string, Ref<AnimationClip>>::first);
    if (known != m_clips.end()) {
        // Replacing in place keeps names unique and the order of ClipNames. If that name is
        // playing, the new clip goes on from the current time.
        known->second = added;
    } else {
        m_clips.emplace_back(name, added);
    }
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(m_clips, [&](const auto& entry) { return entry.first == name; });
    // Queued names must have a clip, because Advance samples the clip of the next name without
    // testing it.
    std::erase(m_queue, name);
    if (m_playing == name) m_isPlaying = false;
}

Ref<AnimationClip> Animation::GetClip(const std::string& name) const {
    const auto known = std::ranges::find(m_clips, name, &std::pair<std::string, Ref<AnimationClip>>::first);
    return known != m_clips.end() ? known->second : nullptr;
}

std::vector<std::string> Animation::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : m_clips) names.push_back(name);
    return names;
}

bool Animation::Play(const std::string& name) {
    if (!GetClip(name)) return false;
    m_queue.clear();
    // The clip that plays goes on where it is, so that asking for it every frame lets it move.
    return IsPlaying(name) || Restart(name);
}

bool Animation::Restart(const std::string& name) {
    const Ref<AnimationClip> played = GetClip(name);
    if (!played) return false;
    m_queue.clear();
    m_playing = name;
    m_time = 0;
    m_isPlaying = true;
    // Sets the first pose at once instead of waiting for the next animation phase.
    if (Owner()) played->SampleAt(*GetTransform(), 0);
    return true;
}

bool Animation::Play() {
    return clip && Play(clip->Name());
}

bool Animation::PlayQueued(const std::string& name, QueueMode mode) {
    if (!GetClip(name)) return false;
    // PlayNow starts the clip over even when it is already playing, unlike Play. With nothing
    // playing, either mode starts it at once.
    if (mode == QueueMode::PlayNow || !m_isPlaying) return Restart(name);
    m_queue.push_back(name);
    return true;
}

// The objects keep their last pose, and PlayingName keeps its name.
void Animation::Stop() {
    m_isPlaying = false;
    m_queue.clear();
    m_time = 0;
}

void Animation::Advance(float seconds) {
    if (!m_isPlaying) return;
    Ref<AnimationClip> played = GetClip(m_playing);
    if (!played) return Stop();
    m_time += seconds * speed;
    const float length = played->Length();
    if (m_time >= length) {
        // The queue is looked at before the wrap mode, so a looping clip gives way at the end of
        // its current pass.
        if (!m_queue.empty()) {
            // Copied, since erasing the entry destroys the string in the queue.
            const std::string next = m_queue.front();
            const float over = m_time - length;
            m_queue.erase(m_queue.begin());
            Restart(next);
            // The time past the end carries over: a clip of 2 seconds that reaches 2.05 starts the
            // next at 0.05.
            m_time = over;
            played = GetClip(next);
        } else if (played->wrapMode == WrapMode::Loop) {
            // At length 2, a time of 5.5 becomes 1.5. A length of zero is kept from fmod, which
            // would give NaN.
            m_time = length > 0 ? std::fmod(m_time, length) : 0;
        } else if (played->wrapMode == WrapMode::Once) {
            m_isPlaying = false;
            // The last pose is still set below; later calls return at the top.
            m_time = length;
        }
    }
    played->SampleAt(*GetTransform(), m_time);
}

void Animator::OnEnable() {
    auto& running = Forever<State>().animators;
    m_placeInAll = running.size();
    running.push_back(this);
}

void Animator::OnDisable() {
    auto& running = Forever<State>().animators;
    running.back()->m_placeInAll = m_placeInAll;
    running[m_placeInAll] = running.back();
    running.pop_back();
}

// Its own clip comes before the controller's, and the controller's speed counts only for the
// controller's clip: speeds 2 and 1.5 move 0.1 seconds on by 0.3. The clip's wrapMode is not
// consulted.
void Animator::Advance(float seconds) {
    const bool isOwn = static_cast<bool>(clip);
    const Ref<AnimationClip> played = isOwn ? clip : controller ? controller->clip : nullptr;
    if (!played) return;
    m_time += seconds * speed * (isOwn ? 1 : controller->speed);
    const float length = played->Length();
    m_time = length > 0 ? std::fmod(m_time, length) : 0;
    played->SampleAt(*GetTransform(), m_time);
}

void Animation::Describe(Type<Animation>& type) {
    VANTOR_MEMBERS(type, clip, playAutomatically, speed, AddClip, RemoveClip, GetClip, GetClipCount,
                   ClipNames, PlayQueued, Stop, IsPlaying);
    type.Member("Play", Overload<const std::string&>(&Animation::Play), "animation");
    type.Member("Play", Overload<>(&Animation::Play));
    type.Property(
        "isPlaying", +[](Animation& self) { return self.IsAnyPlaying(); });
    VANTOR_GETTERS(type, PlayingName);
    VANTOR_PROPERTIES(type, Time);
}

void AnimationController::Describe(Type<AnimationController>& type) {
    VANTOR_MEMBERS(type, clip, speed);
}

void Animator::Describe(Type<Animator>& type) {
    VANTOR_MEMBERS(type, controller, clip, speed);
    VANTOR_GETTERS(type, Time);
}

VANTOR_TYPE(Animation);
VANTOR_TYPE(Animator);
VANTOR_TYPE(AnimationController);
VANTOR_ENUM(QueueMode, CompleteOthers, PlayNow);

}  // namespace vantor
