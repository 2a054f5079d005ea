#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// The soul-point stage: floors of points on rings under a stage camera. The script commands camera
/// heights, floor turns, point states, effects and the selection highlight; the moves step themselves
/// every frame. Heights are local units, yaws degrees, speeds per second of game time. Main thread.
///
/// Points 0 to 4 of floor f are `m_Renders`[f × 5 + point], points 5 and up `m_Renders`[point + f × 2 + 20].
/// Floors outside `m_HunHuans` and points outside `m_Renders`, negative ones included, are ignored.
class SoulPowerMoveControl : public vantor::Component {
public:
    using SoulPowerDelegate = vantor::Callback<void(), "SoulPowerMoveControl.SoulPowerDelegate">;

    static void Describe(vantor::Type<SoulPowerMoveControl>& type);

    vantor::Ref<vantor::Camera> m_Camera;
    std::vector<vantor::Ref<vantor::Renderer>> m_Renders;
    std::vector<vantor::Ref<vantor::SceneObject>> m_HunHuans;

    bool m_IsCameraMoving = false;
    float m_MoveSpeed = 10;
    int m_MoveDir = 1;
    float m_MoveTargetY = 10;
    float m_SpeedRate = 0.03f;  ///< Of a drag.
    float m_MaxY = 43;
    float m_MinY = 9;

    int m_CurFloor = 0;
    bool m_IsFloorRotating = false;
    float m_RotateSpeed = 50;
    float m_RotateTargetY = 0;
    int m_RotateDir = 1;
    float m_SpeedRate2 = 0.1f;  ///< Of a drag.

    bool IsStart = false;  ///< A move sequence is under way.
    SoulPowerDelegate OnDelMoveStart;
    SoulPowerDelegate OnDelMoveEnd;

    /// The selected point, and its own values to give back when another is selected.
    vantor::Ref<vantor::Renderer> m_Select;
    float m_FresnelSize = 10;
    float m_FresnelPower = 0;
    vantor::Color m_FresnelColor{0, 0, 0, 1};

    // The game script's entries.

    void SetDelegate(SoulPowerDelegate start, SoulPowerDelegate end);
    /// Places a floor and the camera at once, without callbacks.
    void SetStartPosition(int nCurFloor, float x, float y);
    void CameraMoveTo() {}
    void CameraMoveTo(float y);
    /// A drag of `y` pixels moves the camera within its limits.
    void SetCameraPosY(float y);
    void FloorRotateTo(int nCurFloor, float y);
    /// A drag of `x` pixels turns the floor.
    void SetFloorRotateY(int nCurFloor, float x);
    /// States 0 to 3 light the point and show as many rank children as `nJie` earns; 4 and 5 grey it.
    void SetSoulPointState(int nFloor, int nPoint, int nState, int nJie);
    void SetSoulPointState(int nFloor, int nPoint, int nState);
    /// Replays the activation (0), level-up (1) or rank-up (2) effect.
    void ShowEffect(int nFloor, int nPoint, int nState);
    void SetSelectEffect(int nFloor, int nPoint);

private:
    void OnFrame() override;

    vantor::Ref<vantor::Renderer> Point(int nFloor, int nPoint) const;
    vantor::Ref<vantor::SceneObject> Floor(int nFloor) const;
    void BeginMove();
    void EndMove();
    void StepCamera();
    void StepFloor();
    void SetPointState(int nFloor, int nPoint, int nState, const int* nJie);
};
