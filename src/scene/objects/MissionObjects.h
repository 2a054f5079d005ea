#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// A scene model or effect gated by the mission progress that the script keeps in GfxLogicBrige: shown,
/// hidden, animated and walked by mission, and triggered when the main player comes within
/// `DisTriggerFly` world units. Seconds of game time. Main thread.
class SpecialEffectManager : public vantor::Component {
public:
    enum class SpecialEffectType { OnlyEffect, ModelAndEffect, SpecialEffect, OnlyModel };
    enum class ModelState { Idle, Move, Dead, Die };

    static void Describe(vantor::Type<SpecialEffectManager>& type);

    SpecialEffectType m_Type = SpecialEffectType::OnlyEffect;
    int m_MissionId = -1;
    float DisTriggerFly = 8;
    float PlayTime = 10;  ///< A `SpecialEffect` stays shown so long after it triggered.
    float disWithPlayer = 0;
    bool isFly = false;  ///< Triggered and not yet reset.
    float disableTime = 0;
    vantor::Ref<vantor::SceneObject> maQueObj;  ///< The first child: the effect.

    // ModelAndEffect only.
    vantor::Ref<vantor::SceneObject> m_Model;
    std::vector<vantor::Ref<vantor::Animation>> m_ObjAnis;
    std::vector<vantor::Ref<vantor::SceneObject>> m_EffectObj;
    std::vector<vantor::Vector3> m_PosList;  ///< The model's waypoints, world positions.
    int m_TargetId = 0;
    float m_Speed = 2;  ///< World units per second.
    std::string m_PlayAniStr1 = "chujidaiji";
    std::string m_PlayAniStr3 = "die";
    std::string m_PlayAniStr4 = "zhandoubenpao";
    ModelState m_ModelState = ModelState::Idle;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlayAll(const std::string& clip) const;
    void Walk();
    void Trigger();
};

/// Ambient birds that fly away when the main player comes near, and come back while no camera sees
/// their object. World units and seconds of game time. Main thread.
class MaQueManager : public vantor::Component, public vantor::VisibilityListener {
public:
    static void Describe(vantor::Type<MaQueManager>& type);

    static constexpr const char* chujidaiji = "chujidaiji";
    static constexpr const char* flyaway = "flyaway";

    float DisTriggerFly = 8;
    float FlyingTime = 3;
    float disWithPlayer = 0;
    bool isFly = false;
    float disableTime = 0;
    bool isVisable = false;  ///< Some camera sees the object's renderer.
    vantor::Ref<vantor::Animation> maQueAnim;
    vantor::Ref<vantor::SceneObject> maQueObj;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnVisibilityChanged(bool isVisible) override { isVisable = isVisible; }
};

/// Plays a scene object's entrance once its mission is reached, on the script's event 17.
class SceneObjAnimationTrigger : public vantor::Component {
public:
    static void Describe(vantor::Type<SceneObjAnimationTrigger>& type);

    int MissionId = 0;
    float DelayTime = 0;  ///< Seconds between the event and the entrance.

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnMission(int missionId);
    vantor::Routine Enter();

    bool m_isListening = false;
};

/// Hands a pillar and its effects to the script, and tells it of the pillar's life (events 29 to 33).
class PillarLogic : public vantor::Component {
public:
    static void Describe(vantor::Type<PillarLogic>& type);

    vantor::Ref<vantor::SceneObject> m_TargetObj, m_Effect01, m_Effect02, m_Effect03, m_EffectAni;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

enum class ModifyType { ScaleX, ScaleY, ScaleZ, X, Y, Z };

/// One change that a mesh-modification group makes; the script applies it.
struct ModifyData {
    static void Describe(vantor::Type<ModifyData>& type);

    std::string name;  ///< Of the scene object to modify.
    ModifyType type = ModifyType::ScaleX;
    float initialPos = 0, upRange = 0, downRange = 0;
    vantor::Curve curve;
};

struct ModifyDataGroup {
    static void Describe(vantor::Type<ModifyDataGroup>& type);

    std::string name;
    float value = 0.5f;
    std::vector<ModifyData> modifys;
};

/// Hands its mesh-modification groups to the script (events 42 and 43).
class MeshControl : public vantor::Component {
public:
    static void Describe(vantor::Type<MeshControl>& type);

    std::vector<ModifyDataGroup> modifyDataGroup;
    vantor::Ref<vantor::SceneObject> SkinMeshTarget;

private:
    void OnWake() override;
    void OnDestroy() override;
};

enum class PlayerSkinType { SkinType_Face, SkinType_Hair, SkinType_Body };

/// Tells the script which skin part the renderer on its object shows.
class SetSkinRenderType : public vantor::Component {
public:
    static void Describe(vantor::Type<SetSkinRenderType>& type);

    PlayerSkinType SkinType = PlayerSkinType::SkinType_Face;
};

/// Names its object "Settings" when it first runs.
class SceneSettings : public vantor::Component {
public:
    static void Describe(vantor::Type<SceneSettings>& type);

private:
    void OnFirstFrame() override;
};

/// Combines its object's children for static batching when it wakes.
class Batching : public vantor::Component {
public:
    static void Describe(vantor::Type<Batching>& type);

private:
    void OnWake() override;
};

/// A marker that the scene data carries.
class MeshTreeBuild : public vantor::Component {
public:
    static void Describe(vantor::Type<MeshTreeBuild>& type);
};
