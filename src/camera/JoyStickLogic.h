#pragma once

#include "engine/device/Input.h"
#include "engine/gestures/GestureRecognizer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

/// The on-screen movement stick. A finger that goes down on its touch area (a collider on the joystick
/// layer) brings the whole stick under it; dragging the thumb from the back then steers the main player:
/// on land towards a point ahead that the navigation mesh can reach, in the sky by a compass angle.
/// Positions of the thumb and back are interface units, screen positions pixels. It runs in the engine's
/// own steps; the script reads it, releases it and sets the three callbacks. Main thread only.
class JoyStickLogic : public vantor::Component {
public:
    enum class eMoveStyle { MS_IDLE = 0, MS_THUMB_MOVE = 1, MS_CLICK_MOVE = 2 };

    static void Describe(vantor::Type<JoyStickLogic>& type);

    static constexpr int MIN_CHANGE_MOTION_ANGLE = 2;                  ///< Degrees.
    static constexpr int EXPLORATION_DISTANCE_OF_MOVING_FORWARD = 15;  ///< World units.
    static constexpr float LAST_THUMB_DEFAULT_MOVE_ANGLE = 360;

    static inline vantor::Callback<void(float)> _DragInSky;
    static inline vantor::Callback<void(vantor::Vector3)> _DragOnLand;
    static inline vantor::Action _DragStopNextSkill;
    static inline vantor::Ref<JoyStickLogic> m_Instance;

    void InitAttr();
    void ShowBgIcon();
    void HideBgIcon();
    void setGusturePanelScreenRaycaster();
    void ResetDirPosit();
    void TestMouseDown();
    void TestMouseDrag();
    void TestMouseUp();
    void CommonMouseDown(vantor::Vector3 position);
    void CommondMouseDrag(vantor::Vector3 position);
    void CommonMouseUp();
    /// A point ahead of the player, along `direction`, that a path of at most 15 units reaches.
    bool FindForwardPosit(vantor::Vector3 playerPosition, vantor::Vector3 direction,
                          vantor::Vector3& target) const;
    /// The clockwise yaw of a vector seen from above, from 0 up to 360 degrees.
    static float GetRatoteAngle(vantor::Vector3 direction);
    static bool GetTouchByFingerId(int finger, vantor::Touch& touch);
    void ReleaseJoyStick();
    /// Steers with A, W, D and S, zooms with Z and X, and turns the field camera with Q, E, R and F.
    void ProcessKey();

    bool IsOnDragMove() const { return isOnDragMove; }
    void SetIsOnDragMove(bool value) { isOnDragMove = value; }
    eMoveStyle MoveStyle() const { return moveStyle; }
    void SetMoveStyle(eMoveStyle style) { moveStyle = style; }

    vantor::Ref<vantor::Transform> backSprite;
    vantor::Ref<vantor::Transform> centerSprite;
    vantor::Ref<vantor::SceneObject> m_Joystick;
    vantor::Ref<vantor::Transform> mArrow;
    float minRange = 10;
    float maxRange = 50;
    vantor::Vector3 currentPos;
    int fingerId = -1;
    vantor::Ref<vantor::GestureInput> m_Finger;
    bool isOnDragMove = false;
    float lastThumbMakeMotionAngle = LAST_THUMB_DEFAULT_MOVE_ANGLE;
    eMoveStyle moveStyle = eMoveStyle::MS_IDLE;
    float lastMoveDestance = 0;
    vantor::Vector3 lastMoveTarget;
    vantor::Vector3 leftPosit, rightPosit, downPosit, upPosit;
    int m_nKeyStatus = 0;
    float m_nKeyCameDisTime = 0;
    float m_nRotateCameraXSpeed = 120;
    float m_nRotateCameraYSpeed = 100;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Where the interface camera's ray through a screen point meets the plane of the stick.
    std::optional<vantor::Vector3> StickPointAt(vantor::Vector3 screenPosition) const;
    void SteerOnLand(vantor::Vector2 direction);
    /// The steering step of the direction keys; `before` holds their bits as the frame began.
    void SteerByKeys(int before);
    /// Ends a drive of the keys once none is held, on a frame that reads no key events.
    void TestKeysUp();
    void ShowOrHideBySetting();

    std::vector<vantor::RayHit> m_hits;
    bool m_hasStickHit = false;
    bool m_isDrivenByKeys = false;  ///< The drive under way began with the keys, not a finger.
    vantor::Vector3 m_stickHitPoint;
};
