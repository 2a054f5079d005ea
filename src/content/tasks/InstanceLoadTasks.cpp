/*
 * Runs the callbacks of tasks that deliver an instance, builds the effect and model tasks, and
 * registers the family for scripts. BeforeExecute has put the copy into `InstGO` before Execute is
 * called. AfterExecute empties that field again, so a receiver that needs the object later has to
 * take its own reference during the call.
 */
#include "content/tasks/InstanceLoadTasks.h"

#include "engine/meta/Type.h"

using namespace vantor;
using OptionalText = LoadTask::OptionalText;
using ObjectRef = LoadTask::ObjectRef;

void StoryAnimationLoadTask::Execute() {
    // The test is on the main object, so a bundle without one ends quietly, even when the hook is
    // unset.
    if (MainObject()) Required(_actExecute)(InstGO);
}

void PrefabLoadTask::Execute() {
    if (!MainObject()) return;
    // An unset `OnPrefabLoad` throws here, and then the second callback is not reached either.
    Required(OnPrefabLoad)(InstGO, m_Param1, m_Param2, m_Param3);
    m_delUIItemLoad(InstGO, m_Param2);
}

// `owner` and `parent` may differ: `owner` goes to the base class, where NeedExecute tests it,
// while `parent` is only carried along in `m_ParentObj`.
EffectLoadTask::EffectLoadTask(OptionalText path, ObjectRef parent, Any effectKey, PlayEffectDelegate onPlay,
                               Any data, int delayTime, int deleteTime, OnEffectLoad onLoad, ObjectRef owner,
                               Any param)
    : LoadTask(std::move(path), owner, true),
      m_delFun(onLoad),
      m_Param(param),
      m_delPlayEffect(onPlay),
      m_EffectKey(effectKey),
      m_Data_param(data),
      m_DelayTime(delayTime),
      m_DeleteTime(deleteTime),
      m_ParentObj(parent) {}

// Here `parent` is the owner as well, so NeedExecute turns false once the parent is gone.
CharModelLoadTask::CharModelLoadTask(OptionalText path, int modelType, ObjectRef parent,
                                     LoadSingleFinish onFinish, Any param1, Any param2, Any param3)
    : LoadTask(std::move(path), parent, true),
      m_eModelType(modelType),
      m_objParent(parent),
      m_Param1(param1),
      m_Param2(param2),
      m_Param3(param3),
      m_delFun(onFinish) {
    constexpr int kLongLivedModelType = 7;
    // Type 7 keeps its idle bundle for 300 seconds; another type, say 3, stays at the 5 that
    // LoadTask sets by default.
    if (modelType == kLongLivedModelType) LifeTime = 300;
}

VANTOR_TYPE(StoryAnimationLoadTask, [](Type<StoryAnimationLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText>("path");
    VANTOR_MEMBERS(type, _actExecute);
});
VANTOR_TYPE(UILoadTask, [](Type<UILoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, Any, UILoadTask::OnOpenUIDelegate, std::vector<Any>>(
        "path, pathData, onOpen, parameters");
    VANTOR_MEMBERS(type, _actExecute, m_UIPathData, m_OnOpen, m_Param);
});
VANTOR_TYPE(PrefabLoadTask, [](Type<PrefabLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, PrefabLoadTask::OnPrefabLoadDelegate, ObjectRef, Any, Any, Any>(
        "path, onLoad, owner, param1 = null, param2 = null, param3 = null");
    VANTOR_MEMBERS(type, m_delUIItemLoad, OnPrefabLoad, m_Param1, m_Param2, m_Param3);
});
VANTOR_TYPE(EffectLoadTask, [](Type<EffectLoadTask>& type) {
    type.Base<LoadTask>();
    // C++ callers have to pass `param`; its default exists only in this description.
    type.Constructor<OptionalText, ObjectRef, Any, EffectLoadTask::PlayEffectDelegate, Any, int, int,
                     EffectLoadTask::OnEffectLoad, ObjectRef, Any>(
        "path, parent, effectKey, onPlay, data, delayTime, deleteTime, onLoad, owner, param = null");
    VANTOR_MEMBERS(type, m_Param, m_delPlayEffect, m_EffectKey, m_Data_param, m_DelayTime, m_DeleteTime,
                   m_ParentObj);
});
VANTOR_TYPE(CharModelLoadTask, [](Type<CharModelLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, int, ObjectRef, CharModelLoadTask::LoadSingleFinish, Any, Any, Any>(
        "path, modelType, parent, onFinish, param1 = null, param2 = null, param3 = null");
    VANTOR_MEMBERS(type, _actExecute, m_eModelType, m_objParent, m_Param1, m_Param2, m_Param3, m_delFun);
});
