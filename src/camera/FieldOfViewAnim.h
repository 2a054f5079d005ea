#pragma once

#include <deque>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

/// A queue of field-of-view animations for the camera on its object: each waits its delay and then eases
/// the view to its field of view over its duration; once the queue is empty the view eases back to the
/// field of view that the camera woke with. Degrees and seconds of game time.
class FieldOfViewAnim : public vantor::Component {
public:
    struct Record {
        float dealy = 0, duration = 0, fov = 0;
    };

    static void Describe(vantor::Type<FieldOfViewAnim>& type);

    void Play(float dealy, float duration, float fov);
    /// Back to the first field of view at once; the queue empties and the component is disabled.
    void Stop();
    vantor::Routine DoUpdate();

    vantor::Ref<vantor::Camera> cam;
    float initFov = 41;
    std::deque<Record> paramQueue;
    bool isPlaying = false;
    float dealy = 0;
    float targetFov = 41;
    float duration = 0.2f;

private:
    void OnWake() override;
    vantor::Routine EaseToTarget();
};
