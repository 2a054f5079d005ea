/*
 * Makes scene objects react to mission progress and to the main player's distance, and passes the
 * life cycle of others to the event bus. Mission state and the player are read from the
 * GfxLogicBrige singleton; changes go back as events and are not written there directly. The
 * effect and bird components poll every frame and latch isFly so that one approach triggers once.
 * The animation trigger instead waits for a bus event, and has to unregister before it goes away.
 * The pillar and mesh components hold data and announce themselves to handlers on the bus.
 */
#include "scene/objects/MissionObjects.h"

#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Waits.h"
#include "host/GfxLogicBrige.h"

using vantor::Ref;
using vantor::SceneObject;

namespace {

GfxEventManager& Bus() {
    return GfxLogicBrige::GfxEventManager();
}

/// From `object` to the main player; `absent` without one.
float DistanceToPlayer(const SceneObject& object, float absent) {
    const Ref<SceneObject> player = GfxLogicBrige::Instance().GoMainPlayer;
    if (!player) return absent;
    return vantor::Distance(object.GetTransform()->Position(), player->GetTransform()->Position());
}

Ref<SceneObject> FirstChild(const SceneObject& object) {
    const Ref<vantor::Transform> transform = object.GetTransform();
    // An object without children gives null, which Show and the users of maQueObj accept.
    return transform->ChildCount() > 0 ? transform->Child(0)->Owner() : nullptr;
}

void Show(const Ref<SceneObject>& object, bool isShown) {
    // Null is passed over, so callers can hand in unset fields, and SetActive is called only on a
    // real change.
    if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
}

}  // namespace

// SpecialEffectManager

void SpecialEffectManager::OnFirstFrame() {
    const GfxLogicBrige& state = GfxLogicBrige::Instance();
    switch (m_Type) {
        case SpecialEffectType::OnlyEffect:
            maQueObj = FirstChild(*Owner());
            // The child has to start hidden: for this type, Trigger shows it and reports the
            // mission only when it finds it inactive.
            Show(maQueObj, false);
            // Mission ids are compared as ordered numbers: a state of 12 counts missions 10 and 12
            // as done and 13 as still open.
            if (state.SceneSpecialEffectState >= m_MissionId) Owner()->SetActive(false);
            break;
        case SpecialEffectType::ModelAndEffect:
            m_ObjAnis = m_Model ? m_Model->GetAllInChildren<vantor::Animation>(true)
                                : std::vector<Ref<vantor::Animation>>{};
            for (const Ref<SceneObject>& effect : m_EffectObj) Show(effect, false);
            if (state.SceneSpecialModelAndEffectState < m_MissionId) {
                PlayAll(m_PlayAniStr1);
                m_ModelState = ModelState::Idle;
                m_TargetId = 0;
            } else {
                Owner()->SetActive(false);
                // Dead keeps Walk from moving the model, since Walk acts only on Idle and Move.
                m_ModelState = ModelState::Dead;
            }
            break;
        case SpecialEffectType::SpecialEffect:
            maQueObj = FirstChild(*Owner());
            Show(maQueObj, false);
            break;
        case SpecialEffectType::OnlyModel:
            Owner()->SetActive(state.SceneSpecialEffectState < m_MissionId);
            break;
    }
}

void SpecialEffectManager::PlayAll(const std::string& clip) const {
    for (const Ref<vantor::Animation>& animation : m_ObjAnis) {
        if (animation) animation->PlayQueued(clip, vantor::QueueMode::PlayNow);
    }
}

void SpecialEffectManager::OnFrame() {
    const GfxLogicBrige& state = GfxLogicBrige::Instance();
    const bool isCurrent = state.CurMainMissionId == m_MissionId;
    if (m_Type == SpecialEffectType::OnlyModel) {
        if (!isCurrent) return;
        // This type has no distance test: it reports its mission and disappears as soon as that
        // mission is the current one.
        Bus().FireEvent(GfxEventType::Gfx_SetSceneSpecialEffectState, m_MissionId);
        Owner()->SetActive(false);
        return;
    }
    // These two types act only during their own mission; SpecialEffect reacts to the player at any
    // time.
    const bool isGated =
        m_Type == SpecialEffectType::OnlyEffect || m_Type == SpecialEffectType::ModelAndEffect;
    if (!isGated || isCurrent) {
        if (m_Type == SpecialEffectType::ModelAndEffect) Walk();
        // Without a player the distance becomes one more than the limit, so the test below fails.
        // The distance is taken from this object, not from the walking m_Model.
        disWithPlayer = DistanceToPlayer(*Owner(), DisTriggerFly + 1);
        if (disWithPlayer < DisTriggerFly && !isFly) Trigger();
    }
    if (m_Type == SpecialEffectType::SpecialEffect) {
        // Trigger sets the time back to 0. With a PlayTime of 2 the effect is hidden after 2
        // seconds, and clearing isFly lets a player who is still near start it again on the next
        // frame.
        disableTime += vantor::Clock::Delta();
        if (disableTime >= PlayTime) {
            isFly = false;
            Show(maQueObj, false);
        }
    }
}

void SpecialEffectManager::Walk() {
    // The walking clip starts once, on the first frame in which the mission is current; the change
    // to Move keeps it from restarting.
    if (m_ModelState == ModelState::Idle) {
        PlayAll(m_PlayAniStr4);
        m_ModelState = ModelState::Move;
    }
    if (m_ModelState != ModelState::Move || m_PosList.empty() || !m_Model) return;
    const Ref<vantor::Transform> model = m_Model->GetTransform();
    // The index can be set from outside and the list can change length, so it is brought back into
    // range before it is used.
    if (m_TargetId < 0 || m_TargetId >= static_cast<int>(m_PosList.size())) m_TargetId = 0;
    if (vantor::Distance(model->Position(), m_PosList[m_TargetId]) < 1) {
        // The path is a loop: with three points, index 2 is followed by (2 + 1) % 3 = 0. A point
        // counts as reached within one unit.
        m_TargetId = (m_TargetId + 1) % static_cast<int>(m_PosList.size());
    }
    // The turn has to come first, because the step follows the model's new forward. A speed of 3
    // and a frame of 0.02 seconds move it 0.06 units.
    model->LookAt(m_PosList[m_TargetId]);
    model->SetPosition(model->Position() + model->Forward() * (m_Speed * vantor::Clock::Delta()));
}

void SpecialEffectManager::Trigger() {
    // Only the SpecialEffect branch of OnFrame clears this again, so the mission types trigger
    // once.
    isFly = true;
    switch (m_Type) {
        case SpecialEffectType::SpecialEffect:
            disableTime = 0;
            Show(maQueObj, true);
            break;
        case SpecialEffectType::ModelAndEffect:
            Bus().FireEvent(GfxEventType::Gfx_SetSceneSpeicalModelAndEffectState, m_MissionId);
            PlayAll(m_PlayAniStr3);
            // Die ends the walk, because Walk moves the model only in Move.
            m_ModelState = ModelState::Die;
            for (const Ref<SceneObject>& effect : m_EffectObj) Show(effect, true);
            break;
        case SpecialEffectType::OnlyEffect:
            // Without a hidden child there is nothing to show, and the mission is not reported
            // either.
            if (maQueObj && !maQueObj->IsActiveSelf()) {
                maQueObj->SetActive(true);
                Bus().FireEvent(GfxEventType::Gfx_SetSceneSpecialEffectState, m_MissionId);
            }
            break;
        case SpecialEffectType::OnlyModel: break;
    }
}

VANTOR_ENUM(SpecialEffectManager::SpecialEffectType, OnlyEffect, ModelAndEffect, SpecialEffect, OnlyModel);
VANTOR_ENUM(SpecialEffectManager::ModelState, Idle, Move, Dead, Die);

void SpecialEffectManager::Describe(vantor::Type<SpecialEffectManager>& type) {
    VANTOR_MEMBERS(type, m_Type, m_MissionId, DisTriggerFly, PlayTime, disWithPlayer, isFly, disableTime,
                   maQueObj, m_Model, m_ObjAnis, m_EffectObj, m_PosList, m_TargetId, m_Speed, m_PlayAniStr1,
                   m_PlayAniStr3, m_PlayAniStr4, m_ModelState);
}

// MaQueManager

void MaQueManager::OnFirstFrame() {
    maQueAnim = Owner()->GetInChildren<vantor::Animation>(true);
    maQueObj = FirstChild(*Owner());
}

void MaQueManager::OnFrame() {
    // This stands in for the distance when there is no player, so it counts as out of range only
    // for a DisTriggerFly of 9 or less.
    constexpr float kNoPlayer = 9;
    disWithPlayer = DistanceToPlayer(*Owner(), kNoPlayer);
    // Once begun, the flight goes on even if the player leaves, because isFly keeps this branch
    // open. The timer is reset only on the first frame of a flight.
    if (disWithPlayer < DisTriggerFly || isFly) {
        if (!isFly) {
            disableTime = 0;
            isFly = true;
        }
        if (maQueObj && maQueObj->IsActiveSelf()) {
            disableTime += vantor::Clock::Delta();
            if (maQueAnim) maQueAnim->Play(flyaway);
            if (disableTime > FlyingTime) maQueObj->SetActive(false);
        }
    }
    // The bird comes back only after it has been hidden and the player is beyond the trigger
    // distance. With isVisable set it stays away.
    if (!isVisable && maQueObj && !maQueObj->IsActiveSelf() && disWithPlayer > DisTriggerFly) {
        maQueObj->SetActive(true);
        if (maQueAnim) maQueAnim->Play(chujidaiji);
        isFly = false;
    }
}

void MaQueManager::Describe(vantor::Type<MaQueManager>& type) {
    VANTOR_MEMBERS(type, DisTriggerFly, FlyingTime, disWithPlayer, isFly, disableTime, isVisable, maQueAnim,
                   maQueObj);
    type.Constant("chujidaiji", std::string(chujidaiji));
    type.Constant("flyaway", std::string(flyaway));
}

// SceneObjAnimationTrigger

void SceneObjAnimationTrigger::OnWake() {
    const GfxLogicBrige& state = GfxLogicBrige::Instance();
    // GetIsMissionHaveDone is a callable that may be unset; without it there is no clip to choose
    // and no event to wait for.
    if (!state.GetIsMissionHaveDone) return;
    const Ref<vantor::Animation> animation = Owner()->Get<vantor::Animation>();
    if (state.GetIsMissionHaveDone(MissionId)) {
        if (animation) animation->Play("chujidaiji");
        return;
    }
    if (animation) animation->Play("chujidaiji_01");
    // Only an unfinished mission registers. The same object and handler have to be named again in
    // OnDestroy to undo this.
    Bus().RegisterEvent(GfxEventType::Gfx_Event_SceneObjAnimationTrigger, this,
                        &SceneObjAnimationTrigger::OnMission);
    m_isListening = true;
}

void SceneObjAnimationTrigger::OnMission(int missionId) {
    if (missionId == MissionId) StartRoutine(Enter());
}

vantor::Routine SceneObjAnimationTrigger::Enter() {
    // The local pointer keeps the wait object alive while the routine is suspended on it.
    const std::shared_ptr<vantor::Seconds> wait =
        GfxLogicBrige::Instance().GetWaitForSecondsByTime(DelayTime);
    co_await *wait;
    if (const Ref<vantor::Animation> animation = Owner()->Get<vantor::Animation>())
        animation->Play("ruchang_01");
    // The entrance is played, so the handler is unregistered now instead of when the object ends.
    OnDestroy();
}

void SceneObjAnimationTrigger::OnDestroy() {
    // Both Enter and the object's end call this; the flag makes the second call do nothing, as it
    // does for a trigger that never registered.
    if (!m_isListening) return;
    m_isListening = false;
    Bus().UnRegisterEvent(GfxEventType::Gfx_Event_SceneObjAnimationTrigger, this,
                          &SceneObjAnimationTrigger::OnMission);
}

void SceneObjAnimationTrigger::Describe(vantor::Type<SceneObjAnimationTrigger>& type) {
    VANTOR_MEMBERS(type, MissionId, DelayTime);
}

// PillarLogic

void PillarLogic::OnWake() {
    // The places in the list are fixed: an unset field still takes up its place, so the owner is
    // always the fifth entry.
    const std::vector<Ref<SceneObject>> objects{m_Effect01,  m_Effect02, m_Effect03,
                                                m_EffectAni, Owner(),    m_TargetObj};
    Bus().FireEvent(GfxEventType::Gfx_PillarLogicAwake, objects);
}

void PillarLogic::OnFirstFrame() {
    Bus().FireEvent(GfxEventType::Gfx_PillarLogicStart);
}

void PillarLogic::OnEnable() {
    Bus().FireEvent(GfxEventType::Gfx_PillarLogicEnable);
}

void PillarLogic::OnDisable() {
    Bus().FireEvent(GfxEventType::Gfx_PillarLogicDisable);
}

void PillarLogic::OnDestroy() {
    Bus().FireEvent(GfxEventType::Gfx_PillarLogicDestroy);
}

void PillarLogic::Describe(vantor::Type<PillarLogic>& type) {
    VANTOR_MEMBERS(type, m_TargetObj, m_Effect01, m_Effect02, m_Effect03, m_EffectAni);
}

// MeshControl

VANTOR_ENUM(ModifyType, ScaleX, ScaleY, ScaleZ, X, Y, Z);

void ModifyData::Describe(vantor::Type<ModifyData>& type) {
    VANTOR_MEMBERS(type, name, type, initialPos, upRange, downRange, curve);
}

void ModifyDataGroup::Describe(vantor::Type<ModifyDataGroup>& type) {
    VANTOR_MEMBERS(type, name, value, modifys);
}

void MeshControl::OnWake() {
    // The script's handlers take the groups as an array.
    const vantor::Array<ModifyDataGroup> groups(modifyDataGroup);
    Bus().FireEvent(GfxEventType::Gfx_OnCreateMeshControlHelper, Owner(), groups, SkinMeshTarget);
}

void MeshControl::OnDestroy() {
    // The owner is the only argument, and it is also the first one sent by OnWake, so it links the
    // two events.
    Bus().FireEvent(GfxEventType::Gfx_OnRemoveMeshControlHelper, Owner());
}

void MeshControl::Describe(vantor::Type<MeshControl>& type) {
    VANTOR_MEMBERS(type, modifyDataGroup, SkinMeshTarget);
}

// Markers

VANTOR_ENUM(PlayerSkinType, SkinType_Face, SkinType_Hair, SkinType_Body);

void SetSkinRenderType::Describe(vantor::Type<SetSkinRenderType>& type) {
    VANTOR_MEMBERS(type, SkinType);
}

void SceneSettings::OnFirstFrame() {
    Owner()->SetName("Settings");
}

void SceneSettings::Describe(vantor::Type<SceneSettings>&) {}

void Batching::OnWake() {
    // This runs once, on waking, so objects added under the owner later are not part of the call.
    vantor::StaticBatch::Combine(Owner());
}

void Batching::Describe(vantor::Type<Batching>&) {}

void MeshTreeBuild::Describe(vantor::Type<MeshTreeBuild>&) {}

VANTOR_TYPE(SpecialEffectManager);
VANTOR_TYPE(MaQueManager);
VANTOR_TYPE(SceneObjAnimationTrigger);
VANTOR_TYPE(PillarLogic);
VANTOR_TYPE(ModifyData);
VANTOR_TYPE(ModifyDataGroup);
VANTOR_TYPE(MeshControl);

// The bus's handler form of event 42.
VANTOR_EXTEND(GfxEventManager, [](auto& type) {
    // The three types follow the arguments that MeshControl::OnWake fires: owner, groups,
    // SkinMeshTarget. A change to one list has to be made in the other.
    GfxEventManager::DescribeForm<Ref<SceneObject>, vantor::Array<ModifyDataGroup>, Ref<SceneObject>>(type);
});
VANTOR_TYPE(SetSkinRenderType);
VANTOR_TYPE(SceneSettings);
VANTOR_TYPE(Batching);
VANTOR_TYPE(MeshTreeBuild);
