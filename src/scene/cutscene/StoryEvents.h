#pragma once

#include "content/tasks/AssetLoadTasks.h"
#include "engine/meta/Callback.h"
#include "scene/cutscene/StorySequence.h"

class BoxBlur;
class Ghost;
class MotionBlur;
namespace vantor {
class Animation;
class AnimationClip;
class Animator;
class Camera;
}  // namespace vantor

// The game's own events of a cut scene. Most hand the decision to the script through the events of
// GfxLogicBrige::GfxEventManager. Unless a kind says otherwise, its end and stop undo it. Scripts and
// stored sequences rely on the spellings of the whole family.

/// Fires a story event whose undo is what its end and stop do.
class StoryUndoableEvent : public StoryEvent {
public:
    static void Describe(vantor::Type<StoryUndoableEvent>& type);

    void StopEvent() override { UndoEvent(); }
    void EndEvent() override { UndoEvent(); }
};

/// Repeats the section from `loopStartTime` to itself until the player continues, then goes on at
/// `StoryEndTime`.
class StoryPurseControl : public StoryEvent {
public:
    static void Describe(vantor::Type<StoryPurseControl>& type);

    vantor::Ref<StorySequence> sequencer;
    float loopStartTime = 0;
    float StoryEndTime = 0;
    bool continueMark = false;

    void FireEvent() override;
    /// The handler of the story's continue control; fires Gfx_USStoryPurseControl.
    void OnStoryContinueClick();
};

/// The script's answer whether the inheritance moves on.
using TheInheritMovState = vantor::Callback<bool(), "TheInheritMovState">;

/// Shows `btn1` when the script's state is true, else `btn2` and `SkipBtn`.
class TheInheritEvent : public StoryEvent {
public:
    static void Describe(vantor::Type<TheInheritEvent>& type);

    static inline TheInheritMovState GetMovState;
    vantor::Ref<vantor::SceneObject> btn1;
    vantor::Ref<vantor::SceneObject> btn2;
    vantor::Ref<vantor::SceneObject> SkipBtn;

    void FireEvent() override;
};

/// Blurs the story camera's picture behind `depthGameObject`, which a depth camera of its own draws
/// sharp on layer 20.
class USCameraDepth : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USCameraDepth>& type);

    float blurAmount = 10;
    vantor::Ref<vantor::SceneObject> depthGameObject;
    vantor::Ref<vantor::Camera> cameraToAffect;
    vantor::Ref<vantor::Camera> depthCamera;
    int backLayer = 0;  ///< The layer of `depthGameObject` before the event.

    void FireEvent() override;
    void UndoEvent() override;
};

class USCameraMotionBlur : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USCameraMotionBlur>& type);

    float blurAmount = 0.8f;
    vantor::Ref<vantor::Camera> cameraToAffect;

    void FireEvent() override;
    void UndoEvent() override;

private:
    vantor::Ref<MotionBlur> m_blur;
};

/// Shows (or, without `enable`, hides) a timed screen effect of the manager on the affected camera.
class USCameraTimedEffect : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USCameraTimedEffect>& type);

    vantor::Ref<vantor::Camera> blurCamera;
    bool enable = true;

    void FireEvent() override;
    void UndoEvent() override;

protected:
    virtual void Switch(bool show) = 0;
};

class USCameraRadialBlur : public USCameraTimedEffect {
public:
    static void Describe(vantor::Type<USCameraRadialBlur>& type);

protected:
    void Switch(bool show) override;
};

class USCameraRippleEffect : public USCameraTimedEffect {
public:
    static void Describe(vantor::Type<USCameraRippleEffect>& type);

protected:
    void Switch(bool show) override;
};

/// An after-image trail behind the affected object while the event lasts.
class USEffectGhost : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USEffectGhost>& type);

    vantor::Ref<Ghost> ghost;  ///< The trail that it found or added.

    void FireEvent() override;
    void UndoEvent() override;
};

/// A chat bubble over the affected object, loaded from "UI/Story/ChatBubble".
class USChatBubble : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USChatBubble>& type);

    std::string text;
    vantor::Vector3 position;  ///< Local to the affected object.
    vantor::Ref<vantor::Camera> camera;
    vantor::Ref<vantor::SceneObject> chatBubble;

    void FireEvent() override;
    void UndoEvent() override;
    void OnBubbleLoad(vantor::Ref<vantor::SceneObject> bubble, vantor::Any, vantor::Any, vantor::Any);

private:
    bool m_isWaiting = false;  ///< A load was queued and the event has not been undone since.
};

/// Dresses the affected object in the main player's model, on layer 19.
class USGameSetMainPlayer : public StoryEvent {
public:
    static void Describe(vantor::Type<USGameSetMainPlayer>& type);

    vantor::Ref<vantor::Animation> m_Animation;
    vantor::Ref<vantor::SceneObject> wingObj;  ///< For the script.
    bool ShowCurEquipWing = false;
    bool bSetWing = false;

    bool IsShowCurEquipWing() const { return ShowCurEquipWing; }
    bool IsSetWing() const { return bSetWing; }

    void FireEvent() override;
    /// Replaces the clip of that name in `m_Animation`; the form of AnimationLoadTask's callback.
    void OnLoadAnimation(std::string animName, vantor::Ref<vantor::AnimationClip> curAnimClip, int animId,
                         bool bFirstTime, std::string path);
    /// Sets the layer of `go` and, depth first, of every descendant.
    static void ChangeLayers(vantor::Ref<vantor::SceneObject> go, int layer);
};

/// Lets the script dress the story's wing through the operations below.
class USGameSetWing : public StoryEvent {
public:
    static void Describe(vantor::Type<USGameSetWing>& type);

    bool enable = true;
    vantor::Ref<vantor::SceneObject> parentObj;
    vantor::Ref<vantor::SceneObject> dummyObj;
    vantor::Ref<vantor::Animation> vAnimation;

    bool IsEnable() const { return enable; }
    vantor::Ref<vantor::SceneObject> GetParentObj() const { return parentObj; }
    vantor::Ref<vantor::SceneObject> GetDummyObj() const { return dummyObj; }

    void FireEvent() override;
    /// Gives `newParent` a copy of `oldParent`'s children and takes `oldParent`'s place.
    void ChangeParent(vantor::Ref<vantor::SceneObject> newParent, vantor::Ref<vantor::SceneObject> oldParent);
    /// Loads each clip of `animObj`'s animation anew from `animPath`/name.
    void ChangeAnim(vantor::Ref<vantor::SceneObject> animObj, std::string animPath);
    void OnLoadAnimation(std::string animName, vantor::Ref<vantor::AnimationClip> curAnimClip, int animId,
                         bool bFirstTime, std::string path);
};

class USGameStoryEnd : public StoryEvent {
public:
    static void Describe(vantor::Type<USGameStoryEnd>& type);
    void FireEvent() override;
};

class USGameTransmit : public StoryEvent {
public:
    static void Describe(vantor::Type<USGameTransmit>& type);
    int transmitId = 0;
    void FireEvent() override;
};

/// Runs the affected object's animator while the event lasts.
class USPlayStrelvo : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USPlayStrelvo>& type);

    vantor::Ref<vantor::Animator> animator;

    void FireEvent() override;
    void UndoEvent() override;
};

/// The dialogue view "UI/NpcDialogUI" on the affected object, on layer 20.
class USUIShowDialog : public StoryUndoableEvent {
public:
    static void Describe(vantor::Type<USUIShowDialog>& type);

    int dialogId = 0;
    vantor::Ref<StorySequence> sequencer;
    vantor::Ref<vantor::SceneObject> dialogGameObject;

    void FireEvent() override;
    void UndoEvent() override;
    void OnDialogLoad(vantor::Ref<vantor::SceneObject> view, vantor::Any, vantor::Any, vantor::Any);
    /// Called when the view closes: the story resumes just before this event ends.
    void OnDialogStop(vantor::Any obj);

private:
    bool m_isWaiting = false;
};
