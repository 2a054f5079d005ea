/*
 * Runs queued view changes through two coroutines. DoUpdate takes the next record when the view
 * lies within 0.1 of the present target, waits out the delay and hands over to EaseToTarget, which
 * moves the view frame by frame. Play starts DoUpdate when isPlaying is unset; otherwise the new
 * record just joins the queue.
 */
#include "camera/FieldOfViewAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/scene/Waits.h"

void FieldOfViewAnim::OnWake() {
    cam = Owner()->Get<vantor::Camera>();
    if (cam) initFov = cam->fieldOfView;
}

void FieldOfViewAnim::Play(float delayBefore, float seconds, float fov) {
    paramQueue.push_back({delayBefore, seconds, fov});
    if (isPlaying) return;
    SetEnabled(true);
    StartRoutine(DoUpdate());
}

void FieldOfViewAnim::Stop() {
    if (cam) cam->fieldOfView = initFov;
    paramQueue.clear();
    SetEnabled(false);
}

vantor::Routine FieldOfViewAnim::EaseToTarget() {
    float elapsed = 0;
    while (cam && std::abs(cam->fieldOfView - targetFov) > 0.1f) {
        elapsed += vantor::Clock::Delta();
        // The blend starts from the current view, not from where the ease began, so the steps
        // compound: with a duration of 1 and frames of 0.1 s, a gap of 10 shrinks to 9 and then to
        // 7.2.
        cam->fieldOfView = vantor::Lerp(cam->fieldOfView, targetFov, elapsed / duration);
        const vantor::EndOfFrame frameEnd;
        co_await frameEnd;
    }
}

vantor::Routine FieldOfViewAnim::DoUpdate() {
    isPlaying = true;
    while (!paramQueue.empty() && cam) {
        if (std::abs(cam->fieldOfView - targetFov) <= 0.1f) {
            const Record next = paramQueue.front();
            paramQueue.pop_front();
            dealy = next.dealy;
            // The floor keeps the division in EaseToTarget finite for a record of zero duration.
            duration = std::max(0.0001f, next.duration);
            targetFov = next.fov;
        }
        if (dealy > 0) {
            const vantor::Seconds wait(dealy);
            co_await wait;
        }
        const vantor::Routine ease = EaseToTarget();
        co_await ease;
    }
    isPlaying = false;
    targetFov = initFov;
    const vantor::Routine easeBack = EaseToTarget();
    co_await easeBack;
    Stop();
}

void FieldOfViewAnim::Describe(vantor::Type<FieldOfViewAnim>& type) {
    VANTOR_MEMBERS(type, cam, initFov, isPlaying, dealy, targetFov, duration, Stop);
    type.Member("Play", &FieldOfViewAnim::Play, "dealy, duration, fov");
}

VANTOR_TYPE(FieldOfViewAnim);
