#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "scene/filters/CameraFilters.h"

/// What the two showcase cameras share. Each steers a camera around a centre point in place of the field
/// camera: timed moves to a fixed viewpoint, and free orbiting by the drags and pinches that the gesture
/// router hands over, with zoom by field of view. Moves are shaped by curves of progress and last a time
/// from `durationArray`. Degrees, seconds of game time and world units. Main thread only.
class ShowcaseCamera : public vantor::Component {
public:
    static void Describe(vantor::Type<ShowcaseCamera>& type);

    /// Whether the script has put it to work; only then does input reach it.
    virtual bool Init() const = 0;
    /// Orbit input from a drag, in pixels.
    void SetInputT(vantor::Vector2 move);
    /// Zoom input from a pinch.
    void SetInputS(float value);
    /// A selected target starts the blend of the turn aside and turns the screen filter on.
    void SelectTarget(bool value);

    /// The steered camera; its own object's camera when none is given.
    vantor::Ref<vantor::Camera> GetCamera() const { return m_Camera; }
    /// The showcase steers it from now on.
    void SetCamera(vantor::Ref<vantor::Camera> camera);

    /// The screen filter on the camera's object that a selected target turns on; may be absent.
    vantor::Ref<ImageEffect_BlurAndHollow> m_ImageEffect;
    vantor::Ref<vantor::Transform> cameraT;
    float inputS = 0;
    float offsetS = 25;
    float defaultOffsetS = 25;
    float offsetSRate = 2;
    float stopSSmooth = 0.2f;
    float viewMin = 15, viewMax = 35;
    float viewOffset = -1.5f;
    float inputTX = 0, inputTY = 0;
    float offsetTX = 0, offsetTY = 0;
    float offsetTRate = 0.1f;
    float stopTSmooth = 0.2f;
    float viewYMin = 130, viewYMax = 240;
    vantor::Vector3 rotateCenter;
    float rotateDis = 0;
    vantor::Vector3 fixedPos;
    bool selectTarget = false;
    std::vector<float> durationArray;
    float duration = 1;
    float factorX = 0, factorXX = 1, factorXXX = 0;
    bool isFinish = true;
    float startDis = 0;
    vantor::Vector3 startPosition;
    vantor::Quaternion startRotation;
    vantor::Vector3 targetPos;

protected:
    struct CurveSet {
        const vantor::Curve *view, *distance, *rotation;
    };

    void OnWake() override;

    virtual bool TakesInput() const = 0;
    /// The duration of that index; an Error when there is none.
    float DurationAt(int index) const;
    /// Advances a progress by the frame over `seconds`; true when it passed its end.
    static bool Advance(float& factor, float seconds);
    void SetFilter(bool isOn) const;
    /// The next move's centre, distance, viewpoint, duration and view, with no input pending. Nothing
    /// changes when the duration index is out of range.
    void PrepareMove(vantor::Vector3 center, float distance, vantor::Vector3 viewpoint, int durationIndex,
                     float fov);
    /// Puts the camera at the viewpoint at once, with its move complete and the filter off.
    void PlaceAt(vantor::Vector3 viewpoint, vantor::Quaternion rotation);
    /// A move from where the camera is.
    void BeginMove();
    /// The zoom of a free step: pending input, or back towards the default view along the curve.
    void FreeZoom(const vantor::Curve& view);
    /// The orbit of a free step when input is pending; false when none is.
    bool FreeOrbit(const vantor::Curve& distance, vantor::Quaternion& look);
    void SetView(float fov) const;

    static vantor::Curve Ramp();

private:
    vantor::Ref<vantor::Camera> m_Camera;
};

/// The showcase camera of the destiny view: seven states, and a selected target turns the view aside so
/// that the centre moves off the middle of the screen.
class DestinyCamera : public ShowcaseCamera {
public:
    enum class CameraState {
        Default,
        Free,
        Fixed,
        FixedToFree,
        FreeSupplement,
        FixedSupplement,
        FreeExtraSupplement
    };

    static void Describe(vantor::Type<DestinyCamera>& type);
    static inline vantor::Ref<DestinyCamera> Instance;

    bool Init() const override { return state != CameraState::Default; }
    /// Places the camera at `fixedPos` at once, looking at the centre, and enters Free.
    void SetCameraPos(vantor::Vector3 center, float distance, vantor::Vector3 viewpoint, int durationIndex,
                      float fov);
    /// Prepares the next move without moving the camera.
    void ChangeTarget(vantor::Vector3 center, float distance, vantor::Vector3 viewpoint, int durationIndex,
                      float fov);
    void ChangeState(CameraState next);

    CameraState state = CameraState::Default;
    vantor::Curve animationCurve1 = Ramp(), animationCurve2 = Ramp(), animationCurve3 = Ramp(),
                  animationCurve4 = Ramp();
    vantor::Curve animationCurve10 = Ramp(), animationCurve20 = Ramp(), animationCurve30 = Ramp();
    vantor::Curve animationCurve100 = Ramp(), animationCurve200 = Ramp(), animationCurve300 = Ramp();
    vantor::Curve animationCurve1000 = Ramp(), animationCurve2000 = Ramp(), animationCurve3000 = Ramp(),
                  animationCurve4000 = Ramp();
    vantor::Curve animationCurve10000 = Ramp(), animationCurve20000 = Ramp(), animationCurve30000 = Ramp(),
                  animationCurve40000 = Ramp();
    vantor::Curve animationCurve100000 = Ramp(), animationCurve200000 = Ramp(), animationCurve300000 = Ramp(),
                  animationCurve400000 = Ramp();

private:
    void OnWake() override;
    void OnFrame() override;
    bool TakesInput() const override;

    vantor::Quaternion Turn() const;
    void FreeStep(const vantor::Curve& view, const vantor::Curve& distance, const vantor::Curve& rotation,
                  const vantor::Curve& turn);
    /// The fixed step; `turns` adds the target turn to the look.
    bool FixedStep(const vantor::Curve& view, const vantor::Curve& position, const vantor::Curve& rotation,
                   bool turns);
    void OrbitFixedStep();
};

/// The hall's showcase camera: three states, viewpoints with a rotation of their own, and the event
/// `Gfx_OnHalvrenDianCameraFinish` when a move ends.
class HalvrenDianCamera : public ShowcaseCamera {
public:
    enum class HVDCameraState { Default, Free, Fixed };

    static void Describe(vantor::Type<HalvrenDianCamera>& type);
    static inline vantor::Ref<HalvrenDianCamera> Instance;

    bool Init() const override { return state != HVDCameraState::Default; }
    /// Places the camera at once; the state stays as it is.
    void SetCameraPos(vantor::Vector3 center, vantor::Quaternion tarRrotate, vantor::Vector3 viewpoint,
                      int durationIndex, float fov);
    void ChangeTarget(vantor::Vector3 center, vantor::Quaternion tarRrotate, vantor::Vector3 viewpoint,
                      int durationIndex, float fov);
    void ChangeState(HVDCameraState next);

    HVDCameraState state = HVDCameraState::Default;
    vantor::Quaternion targetRot;
    vantor::Curve animationCurve1000 = Ramp(), animationCurve2000 = Ramp(), animationCurve3000 = Ramp();
    vantor::Curve animationCurve10 = Ramp(), animationCurve20 = Ramp(), animationCurve30 = Ramp();

private:
    void OnWake() override;
    void OnFrame() override;
    bool TakesInput() const override { return state == HVDCameraState::Free; }

    void FreeStep();
    void FixedStep();
    void Finish() const;
};
