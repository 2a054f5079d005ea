/*
 * Carries out the game's own events on a cut scene's timeline. FireEvent starts an effect on the
 * affected object, and the undoable kinds take it back in UndoEvent, which their end and stop both
 * call. Views load asynchronously: the event queues a task, and its callback decides on arrival
 * whether the view is still wanted. What the script must decide or fill in goes out over the bus,
 * often with the event itself as an argument so that the script can call back into it.
 */
#include "scene/cutscene/StoryEvents.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/tasks/InstanceLoadTasks.h"
#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "host/GfxLogicBrige.h"
#include "host/KXGameConst.h"
#include "scene/effects/CameraEffectManager.h"
#include "scene/objects/Ghost.h"

using namespace vantor;

namespace {

GfxEventManager& Bus() {
    return GfxLogicBrige::GfxEventManager();
}

Ref<Camera> CameraOf(const Ref<SceneObject>& object) {
    return object ? object->Get<Camera>() : nullptr;
}

/// Asks the bundle manager for a copy of a template; `onLoad` gets it, or the manager recycles it at
/// once when the event is gone by then.
template <class Event>
bool QueueView(Event& event, const char* path, void (Event::*onLoad)(Ref<SceneObject>, Any, Any, Any)) {
    // The result tells whether a load was queued, and callers store it in `m_isWaiting`. They
    // therefore rely on the callback running after this function has returned.
    const Ref<AssetBundleManager> manager = GfxLogicBrige::Instance().ABManager;
    if (!manager) {
        Log::Error("the story event {} cannot load \"{}\" without a bundle manager", event.Name(), path);
        return false;
    }
    // The task may outlive the event, so the callback holds this reference and tests it before
    // use.
    const Ref<Event> self(&event);
    const PrefabLoadTask::OnPrefabLoadDelegate delivered(
        [self, onLoad](Ref<SceneObject> view, Any a, Any b, Any c) {
            if (self) return ((*self).*onLoad)(view, a, b, c);
            // The manager is fetched again on delivery, as the one that queued the task may be
            // gone by then.
            if (const Ref<AssetBundleManager> owner = GfxLogicBrige::Instance().ABManager; owner && view) {
                owner->Recycle(view);
            }
        });
    manager->AddLoadTask(std::make_shared<PrefabLoadTask>(path, delivered, event.AffectedObject()));
    return true;
}

/// Releases a loaded view's bundle and destroys it.
void RecycleView(Ref<SceneObject>& view) {
    // The caller's reference is cleared at the end, so a second call for the same view does
    // nothing. Undo code can thus call this without knowing whether a view ever arrived.
    if (!view) return;
    if (const Ref<AssetBundleManager> manager = GfxLogicBrige::Instance().ABManager) {
        manager->Recycle(view);
    } else {
        DestroyNow(view);
    }
    view = nullptr;
}

/// The first of `transform` and its active descendants, depth first, named `name`.
Ref<Transform> SearchByName(const Ref<Transform>& transform, std::string_view name) {
    // The starting transform is compared without a test for being active. An inactive child is
    // skipped with its whole subtree, so a match below it is not found. `transform` must not be
    // null.
    if (transform->Owner()->Name() == name) return transform;
    for (const Ref<Transform>& child : transform->Children()) {
        if (!child->Owner()->IsActive()) continue;
        if (const Ref<Transform> found = SearchByName(child, name)) return found;
    }
    return nullptr;
}

/// Moves every child of `from` under `to`, each keeping its place in the world.
void MoveChildren(const Ref<Transform>& from, const Ref<Transform>& to) {
    while (from->ChildCount() > 0) from->Child(0)->SetParent(to, true);
}

void DestroyChildren(const Ref<Transform>& transform) {
    // Walks a copy of the list, since destroying a child changes the parent's own list.
    const std::vector<Ref<Transform>> children = transform->Children();
    for (const Ref<Transform>& child : children) DestroyNow(child->Owner());
}

/// The script may name the arguments of the animation load tasks' callback.
constexpr const char* kOnLoadAnimationParameters = "animName, curAnimClip, animId, bFirstTime, path";

/// Replaces the clip of that name, for the animation load tasks of the main-player and wing events.
void ReplaceClip(const Ref<Animation>& animation, const std::string& name, const Ref<AnimationClip>& clip) {
    // A load without a clip leaves the old clip in place. Otherwise the old one is removed before
    // the new one is added, so that the name stands for the new clip alone.
    if (!clip) return;
    if (!animation) return Log::Warning("a story animation \"{}\" has arrived for an object with none", name);
    animation->RemoveClip(name);
    animation->AddClip(clip, name);
}

}  // namespace

void StoryUndoableEvent::Describe(Type<StoryUndoableEvent>& type) {
    type.Base<StoryEvent>();
}

// The pause loop

void StoryPurseControl::FireEvent() {
    // Each time the timeline reaches this event it asks to go back. With the event at 12 and
    // `loopStartTime` 8, the section from 8 to 12 repeats until `continueMark` is set.
    if (continueMark || !sequencer) return;
    // Only a sequence that stands at its start and is not playing is started here; one paused
    // further on is not.
    if (sequencer->RunningTime() <= 0 && !sequencer->IsPlaying()) sequencer->Play();
    sequencer->PendingSkipTime = loopStartTime;
}

void StoryPurseControl::OnStoryContinueClick() {
    // Set before the skip, so that FireEvent no longer asks for the jump back if the timeline
    // meets this event again. Nothing in this class clears the mark.
    continueMark = true;
    if (sequencer) sequencer->SkipTimelineTo(StoryEndTime);
    Bus().FireEvent(GfxEventType::Gfx_USStoryPurseControl);
}

void StoryPurseControl::Describe(Type<StoryPurseControl>& type) {
    type.Base<StoryEvent>();
    VANTOR_MEMBERS(type, sequencer, loopStartTime, StoryEndTime, continueMark, OnStoryContinueClick);
}

// The inheritance choice

void TheInheritEvent::FireEvent() {
    // The callback is static, so one answer serves all events of this kind. Without a callback the
    // state counts as false, which shows `btn2` and `SkipBtn`.
    const bool state = GetMovState ? GetMovState() : false;
    if (btn1) btn1->SetActive(state);
    if (btn2) btn2->SetActive(!state);
    if (SkipBtn) SkipBtn->SetActive(!state);
}

void TheInheritEvent::Describe(Type<TheInheritEvent>& type) {
    type.Base<StoryEvent>();
    VANTOR_MEMBERS(type, btn1, btn2, SkipBtn, GetMovState);
}

// The blurs

void USCameraDepth::FireEvent() {
    FixupDuration();
    const Ref<SceneObject> affected = AffectedObject();
    // An affected object takes precedence over the preset camera. If it has no camera, the preset
    // is replaced by null and the event ends with the warning below.
    if (affected) cameraToAffect = CameraOf(affected);
    if (!cameraToAffect) return Log::Warning("the depth blur {} has no camera to blur", Name());
    const Ref<BoxBlur> blur = cameraToAffect->Owner()->GetOrAdd<BoxBlur>();
    if (CameraEffectManager::instance) blur->shader = CameraEffectManager::instance->GetShader("BoxBlur");
    blur->blurAmount = blurAmount;

    // Without an affected object the depth camera goes under the preset camera.
    const Ref<SceneObject> parent = affected ? affected : cameraToAffect->Owner();
    // A depth camera left from an earlier firing goes first, so that firing again does not leave
    // two.
    if (depthCamera) DestroyNow(depthCamera->Owner());
    const Ref<SceneObject> holder = SceneObject::Create("DepthCamera", parent->GetTransform());
    holder->GetTransform()->SetLocalPosition(Vector3::Zero);
    holder->GetTransform()->SetLocalRotation(Quaternion::Identity);
    depthCamera = holder->Add<Camera>();
    // Clearing only the depth keeps the colours already drawn, so the blurred picture remains
    // behind what this camera adds.
    depthCamera->clearMode = ClearMode::Depth;
    // The field of view and both planes must match the blurred camera, or the object would change
    // its size or clipping against the background.
    depthCamera->fieldOfView = cameraToAffect->fieldOfView;
    depthCamera->farPlane = cameraToAffect->farPlane;
    depthCamera->nearPlane = cameraToAffect->nearPlane;
    depthCamera->depth = -1;
    depthCamera->cullingMask = Layers::MaskOf(KXGameConst::LAY_IDX_Story2);
    if (depthGameObject) {
        // Only the root's layer is recorded, and undo applies it to the whole tree: a root from
        // layer 8 brings its descendants back on 8 as well.
        backLayer = depthGameObject->Layer();
        USGameSetMainPlayer::ChangeLayers(depthGameObject, KXGameConst::LAY_IDX_Story2);
    }
}

void USCameraDepth::UndoEvent() {
    if (cameraToAffect) {
        // The blur is looked up on the camera, not remembered, so a BoxBlur that was there before
        // the event is destroyed too.
        if (const Ref<BoxBlur> blur = cameraToAffect->Owner()->Get<BoxBlur>()) DestroyNow(blur);
    }
    // The whole holder object goes, as FireEvent created it for this camera alone.
    if (depthCamera) DestroyNow(depthCamera->Owner());
    depthCamera = nullptr;
    if (depthGameObject) USGameSetMainPlayer::ChangeLayers(depthGameObject, backLayer);
}

void USCameraDepth::Describe(Type<USCameraDepth>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, blurAmount, depthGameObject, cameraToAffect, depthCamera, backLayer);
}

void USCameraMotionBlur::FireEvent() {
    FixupDuration();
    // Without an affected object the preset camera stays in use.
    if (const Ref<SceneObject> affected = AffectedObject()) cameraToAffect = CameraOf(affected);
    if (!cameraToAffect) return Log::Warning("the motion blur {} has no camera to blur", Name());
    // Kept in a member so that undo removes this very component, even if `cameraToAffect` has been
    // changed since.
    m_blur = cameraToAffect->Owner()->GetOrAdd<MotionBlur>();
    if (CameraEffectManager::instance)
        m_blur->shader = CameraEffectManager::instance->GetShader("MotionBlur");
    m_blur->blurAmount = blurAmount;
}

void USCameraMotionBlur::UndoEvent() {
    if (m_blur) DestroyNow(m_blur);
    m_blur = nullptr;
}

void USCameraMotionBlur::Describe(Type<USCameraMotionBlur>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, blurAmount, cameraToAffect);
}

// Chooses the camera and leaves the effect itself to Switch. An `enable` of false makes the event
// hide the effect when it fires.
void USCameraTimedEffect::FireEvent() {
    FixupDuration();
    const Ref<SceneObject> affected = AffectedObject();
    if (!affected) return;
    blurCamera = CameraOf(affected);
    // An empty camera would mean the main camera to the manager: the story's own is meant.
    if (!blurCamera) return Log::Warning("the story event {} has no camera for its effect", Name());
    // Switch dereferences the manager without a test of its own, so this check and the one in
    // UndoEvent must come before it.
    if (GfxLogicBrige::Instance().CameraEffectManager) Switch(enable);
}

void USCameraTimedEffect::UndoEvent() {
    // Undo hides the effect whatever `enable` says, and does nothing if no camera was found.
    if (blurCamera && GfxLogicBrige::Instance().CameraEffectManager) Switch(false);
}

void USCameraTimedEffect::Describe(Type<USCameraTimedEffect>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, blurCamera, enable);
}

void USCameraRadialBlur::Switch(bool show) {
    CameraEffectManager& manager = *GfxLogicBrige::Instance().CameraEffectManager;
    if (show) {
        // The effect is shown and hidden by the same type, name and camera. Change them in both
        // branches together, or undo would not address the effect that was shown.
        manager.ShowEffect<RadialBlur>("RadialBlur", blurCamera, {});
    } else {
        manager.HideEffect<RadialBlur>("RadialBlur", blurCamera);
    }
}

void USCameraRadialBlur::Describe(Type<USCameraRadialBlur>& type) {
    type.Base<USCameraTimedEffect>();
}

void USCameraRippleEffect::Switch(bool show) {
    CameraEffectManager& manager = *GfxLogicBrige::Instance().CameraEffectManager;
    if (show) {
        manager.ShowEffect<RippleEffect>("RippleEffect", blurCamera, {});
    } else {
        manager.HideEffect<RippleEffect>("RippleEffect", blurCamera);
    }
}

void USCameraRippleEffect::Describe(Type<USCameraRippleEffect>& type) {
    type.Base<USCameraTimedEffect>();
}

// The after-image

void USEffectGhost::FireEvent() {
    FixupDuration();
    if (const Ref<SceneObject> affected = AffectedObject()) ghost = affected->GetOrAdd<Ghost>();
}

void USEffectGhost::UndoEvent() {
    // An after-image that the object already had is destroyed as well, since FireEvent does not
    // note whether it found or added it.
    if (ghost) DestroyNow(ghost);
    ghost = nullptr;
}

void USEffectGhost::Describe(Type<USEffectGhost>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, ghost);
}

// The chat bubble

void USChatBubble::FireEvent() {
    if (!AffectedObject()) return;
    FixupDuration();
    // Without a bundle manager nothing is queued and the flag stays false.
    m_isWaiting = QueueView(*this, "UI/Story/ChatBubble", &USChatBubble::OnBubbleLoad);
}

void USChatBubble::OnBubbleLoad(Ref<SceneObject> bubble, Any, Any, Any) {
    const Ref<SceneObject> affected = AffectedObject();
    // A load that brought nothing leaves the bubble on show, if there is one, untouched.
    if (!bubble) return;
    if (!m_isWaiting || !affected) {
        // It arrives after the event was undone, or for an object that is gone.
        Ref<SceneObject> late = bubble;
        return RecycleView(late);
    }
    // One arrival ends the wait. If the event fired twice before anything loaded, the first bubble
    // is taken and the second is recycled as late.
    m_isWaiting = false;
    // Releases the bubble of an earlier firing before its reference is overwritten.
    RecycleView(chatBubble);
    chatBubble = bubble;
    // The bubble does not keep its place in the world; `position` then places it relative to the
    // affected object.
    chatBubble->GetTransform()->SetParent(affected->GetTransform(), false);
    chatBubble->GetTransform()->SetLocalPosition(position);
    Bus().FireEvent(GfxEventType::Gfx_USChatBubbleOnload, chatBubble, text, camera, affected, position);
    // Scripts register the shorter form, and a handler hears only its own form.
    Bus().FireEvent(GfxEventType::Gfx_USChatBubbleOnload, chatBubble, text, camera);
}

void USChatBubble::UndoEvent() {
    // Clearing the flag cancels a load still on its way: its bubble is recycled on arrival instead
    // of appearing after the undo.
    m_isWaiting = false;
    RecycleView(chatBubble);
}

void USChatBubble::Describe(Type<USChatBubble>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, text, position, camera, chatBubble, OnBubbleLoad);
}

// The main player and his wing

void USGameSetMainPlayer::ChangeLayers(Ref<SceneObject> go, int layer) {
    // The null test lets callers pass an unset object. Unlike SearchByName, the recursion does not
    // leave out inactive children.
    if (!go) return;
    go->SetLayer(layer);
    for (const Ref<Transform>& child : go->GetTransform()->Children()) ChangeLayers(child->Owner(), layer);
}

void USGameSetMainPlayer::FireEvent() {
    const Ref<SceneObject> affected = AffectedObject();
    const Ref<SceneObject> player = GfxLogicBrige::Instance().GoMainPlayer;
    if (!affected || !player) return;
    // A "MountPlayer" object among the player's active descendants is preferred as the place to
    // look for the model; otherwise the player's own root serves.
    const Ref<Transform> mount = SearchByName(player->GetTransform(), "MountPlayer");
    const Ref<Transform> source = mount ? mount : player->GetTransform();
    const Ref<Transform> model = source->Find("Model");
    if (!model) return Log::Warning("the main player has no \"Model\" to show in the story");

    const Ref<Transform> target = affected->GetTransform();
    // The old children go only after a model has been found, so a failed search leaves the object
    // as it was.
    DestroyChildren(target);
    const Ref<SceneObject> copy = model->Owner()->Clone();
    // The copy takes the target's local values before its children move. MoveChildren keeps their
    // places in the world, so values set afterwards would no longer reach them.
    copy->GetTransform()->SetLocalPosition(target->LocalPosition());
    copy->GetTransform()->SetLocalRotation(target->LocalRotation());
    copy->GetTransform()->SetLocalScale(target->LocalScale());
    affected->SetLayer(KXGameConst::LAY_IDX_Story1);
    MoveChildren(copy->GetTransform(), target);
    // This comes after the move, so that the new children get the layer too.
    ChangeLayers(affected, KXGameConst::LAY_IDX_Story1);
    // By now the copy is an empty shell. Destroyed any earlier, it would take the model's parts
    // with it.
    DestroyNow(copy);

    // The animation is the affected object's own, not one from the copied root. Without it the
    // script still gets the event, with an empty list of clip names.
    m_Animation = affected->Get<Animation>();
    const std::vector<std::string> clipNames =
        m_Animation ? m_Animation->ClipNames() : std::vector<std::string>{};
    Bus().FireEvent(GfxEventType::Gfx_USSetMainPlayer, affected, clipNames, Ref<USGameSetMainPlayer>(this));
}

void USGameSetMainPlayer::OnLoadAnimation(std::string animName, Ref<AnimationClip> curAnimClip, int, bool,
                                          std::string) {
    ReplaceClip(m_Animation, animName, curAnimClip);
}

void USGameSetMainPlayer::Describe(Type<USGameSetMainPlayer>& type) {
    type.Base<StoryEvent>();
    VANTOR_MEMBERS(type, m_Animation, wingObj, ShowCurEquipWing, bSetWing);
    VANTOR_GETTERS(type, IsShowCurEquipWing, IsSetWing);
    type.Member("OnLoadAnimation", &USGameSetMainPlayer::OnLoadAnimation, kOnLoadAnimationParameters);
    type.Member("ChangeLayers", &USGameSetMainPlayer::ChangeLayers, "go, layer");
}

void USGameSetWing::FireEvent() {
    // The event changes nothing itself: the script receives it and calls ChangeParent and
    // ChangeAnim as needed.
    if (AffectedObject()) Bus().FireEvent(GfxEventType::Gfx_USSetWing, Ref<USGameSetWing>(this));
}

void USGameSetWing::ChangeAnim(Ref<SceneObject> animObj, std::string animPath) {
    // Kept in a member because the clips arrive later: OnLoadAnimation puts each into whatever
    // `vAnimation` refers to at that time.
    vAnimation = animObj ? animObj->Get<Animation>() : nullptr;
    if (!vAnimation) return Log::Warning("the wing's animation object has no animation to load");
    const Ref<AssetBundleManager> manager = GfxLogicBrige::Instance().ABManager;
    if (!manager) return Log::Error("the wing's animations cannot load without a bundle manager");
    for (const std::string& name : vAnimation->ClipNames()) {
        // The path is the folder plus the clip's name: "Wing/Anim" and a clip "fly" load
        // "Wing/Anim/fly". The name also travels with the task, so that the right clip is
        // replaced.
        manager->AddLoadTask(std::make_shared<AnimationLoadTask>(
            animPath + "/" + name, AnimationLoadTask::OnAnimationLoad(this, &USGameSetWing::OnLoadAnimation),
            name, -1, Owner()));
    }
}

void USGameSetWing::OnLoadAnimation(std::string animName, Ref<AnimationClip> curAnimClip, int, bool,
                                    std::string) {
    ReplaceClip(vAnimation, animName, curAnimClip);
}

void USGameSetWing::ChangeParent(Ref<SceneObject> newParent, Ref<SceneObject> oldParent) {
    if (!newParent || !oldParent) return Log::Warning("the wing has no object to move from or to");
    const Ref<Transform> target = newParent->GetTransform();
    // The list is copied because detaching a child changes the original.
    const std::vector<Ref<Transform>> children = target->Children();
    for (const Ref<Transform>& child : children) {
        child->SetParent(nullptr, true);
        DestroyNow(child->Owner());
    }
    // `oldParent` keeps its own children; only those of the temporary copy move to the target.
    const Ref<SceneObject> copy = oldParent->Clone();
    MoveChildren(copy->GetTransform(), target);
    DestroyNow(copy);
    const Ref<Transform> source = oldParent->GetTransform();
    // The target moves only after it has its new children, so they travel with it. It ends as a
    // sibling of `oldParent` with the same local position, rotation and scale.
    target->SetParent(source->Parent(), true);
    target->SetLocalPosition(source->LocalPosition());
    target->SetLocalRotation(source->LocalRotation());
    target->SetLocalScale(source->LocalScale());
}

void USGameSetWing::Describe(Type<USGameSetWing>& type) {
    type.Base<StoryEvent>();
    VANTOR_MEMBERS(type, enable, parentObj, dummyObj, vAnimation, IsEnable, GetParentObj, GetDummyObj);
    type.Member("ChangeParent", &USGameSetWing::ChangeParent, "newParent, oldParent");
    type.Member("ChangeAnim", &USGameSetWing::ChangeAnim, "animObj, animPath");
    type.Member("OnLoadAnimation", &USGameSetWing::OnLoadAnimation, kOnLoadAnimationParameters);
}

// The end, the transmit and the animator

void USGameStoryEnd::FireEvent() {
    // Without an affected object the script hears nothing of the end.
    if (AffectedObject()) Bus().FireEvent(GfxEventType::Gfx_USStoryEnd);
}

void USGameStoryEnd::Describe(Type<USGameStoryEnd>& type) {
    type.Base<StoryEvent>();
}

void USGameTransmit::FireEvent() {
    if (AffectedObject()) Bus().FireEvent(GfxEventType::Gfx_USTransmit, transmitId);
}

void USGameTransmit::Describe(Type<USGameTransmit>& type) {
    type.Base<StoryEvent>();
    VANTOR_MEMBERS(type, transmitId);
}

void USPlayStrelvo::FireEvent() {
    const Ref<SceneObject> affected = AffectedObject();
    if (!affected) return;
    FixupDuration();
    // Remembered for undo, which switches this animator off even if it was running before the
    // event.
    animator = affected->Get<Animator>();
    if (animator) animator->SetEnabled(true);
}

void USPlayStrelvo::UndoEvent() {
    if (animator) animator->SetEnabled(false);
}

void USPlayStrelvo::Describe(Type<USPlayStrelvo>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, animator);
}

// The dialogue view

void USUIShowDialog::FireEvent() {
    if (!AffectedObject()) return;
    FixupDuration();
    // The same waiting scheme as in USChatBubble: undo clears the flag, and a view that arrives
    // afterwards is recycled.
    m_isWaiting = QueueView(*this, "UI/NpcDialogUI", &USUIShowDialog::OnDialogLoad);
}

void USUIShowDialog::OnDialogLoad(Ref<SceneObject> view, Any, Any, Any) {
    const Ref<SceneObject> affected = AffectedObject();
    if (!view) return;
    // The view is unwanted after an undo, after another load has ended the wait, or when the
    // affected object is gone. RecycleView clears its argument, hence the separate reference.
    if (!m_isWaiting || !affected) {
        Ref<SceneObject> late = view;
        return RecycleView(late);
    }
    m_isWaiting = false;
    RecycleView(dialogGameObject);
    dialogGameObject = view;
    // This is the layer that the depth camera of USCameraDepth draws, so the dialogue stays sharp
    // in front of that blur.
    USGameSetMainPlayer::ChangeLayers(dialogGameObject, KXGameConst::LAY_IDX_Story2);
    const Ref<Transform> transform = dialogGameObject->GetTransform();
    transform->SetParent(affected->GetTransform(), false);
    // The local transform is reset, so values stored in the template do not shift, turn or scale
    // the view.
    transform->SetLocalPosition(Vector3::Zero);
    transform->SetLocalRotation(Quaternion::Identity);
    transform->SetLocalScale(Vector3::One);
    // Sent once the view is in place. The script gets this event along with it and can call
    // OnDialogStop when the dialogue closes.
    Bus().FireEvent(GfxEventType::Gfx_USShowTxtStory, dialogId, Duration, Ref<USUIShowDialog>(this));
}

void USUIShowDialog::OnDialogStop(Any) {
    if (!sequencer) return;
    // Stops a tenth short of the end, so that the timeline still passes the end itself: an event
    // at 12 lasting 5 resumes at 16.9, not 17.
    const float target = FireTime + Duration - 0.1f;
    // As in StoryPurseControl, a sequence that has not begun must be started first.
    if (sequencer->RunningTime() <= 0 && !sequencer->IsPlaying()) sequencer->Play();
    sequencer->PendingSkipTime = target;
}

void USUIShowDialog::UndoEvent() {
    m_isWaiting = false;
    RecycleView(dialogGameObject);
}

void USUIShowDialog::Describe(Type<USUIShowDialog>& type) {
    type.Base<StoryUndoableEvent>();
    VANTOR_MEMBERS(type, dialogId, sequencer, dialogGameObject, OnDialogLoad);
    type.Member("OnDialogStop", &USUIShowDialog::OnDialogStop, "obj");
}

VANTOR_TYPE(StoryUndoableEvent);
VANTOR_TYPE(StoryPurseControl);
VANTOR_TYPE(TheInheritEvent);
VANTOR_TYPE(USCameraDepth);
VANTOR_TYPE(USCameraMotionBlur);
VANTOR_TYPE(USCameraTimedEffect);
VANTOR_TYPE(USCameraRadialBlur);
VANTOR_TYPE(USCameraRippleEffect);
VANTOR_TYPE(USEffectGhost);
VANTOR_TYPE(USChatBubble);
VANTOR_TYPE(USGameSetMainPlayer);
VANTOR_TYPE(USGameSetWing);
VANTOR_TYPE(USGameStoryEnd);
VANTOR_TYPE(USGameTransmit);
VANTOR_TYPE(USPlayStrelvo);
VANTOR_TYPE(USUIShowDialog);

// The bus's handler forms that name these events.
VANTOR_EXTEND(GfxEventManager, [](auto& type) {
    // Each form repeats the argument types of a FireEvent call above, in the same order. When the
    // arguments of such a call change, its form must change with them.
    GfxEventManager::DescribeForm<Ref<USGameSetWing>>(type);
    GfxEventManager::DescribeForm<Ref<SceneObject>, std::vector<std::string>, Ref<USGameSetMainPlayer>>(type);
    GfxEventManager::DescribeForm<int, float, Ref<USUIShowDialog>>(type);
    GfxEventManager::DescribeForm<Ref<SceneObject>, std::string, Ref<Camera>, Ref<SceneObject>, Vector3>(
        type);
    // Scripts also register this shorter form of event 6; the bubble fires both.
    GfxEventManager::DescribeForm<Ref<SceneObject>, std::string, Ref<Camera>>(type);
});
