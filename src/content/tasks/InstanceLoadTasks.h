/*
 * Declares five kinds of task that differ in how they deliver their copy. Prefab and story
 * animation tasks pass the object itself, whereas view, effect and model tasks pass the whole
 * task, from which the receiver reads `InstGO` and the stored parameters. Story, view and model
 * tasks go through a static hook that serves the whole class and has to be set before one of them
 * is executed. Prefab and effect tasks bring their own callback.
 */
#pragma once

#include "content/tasks/LoadTask.h"

// The tasks that deliver a copy of a template. The copy holds the bundle until it is recycled through
// the bundle manager or destroyed. Parameters of any type are the script's own and pass through.

class StoryAnimationLoadTask : public LoadTask {
public:
    static inline vantor::Callback<void(ObjectRef)> _actExecute;

    // No owner is given, and RuleOf asks for none with this type.
    explicit StoryAnimationLoadTask(OptionalText path) : LoadTask(std::move(path), nullptr, true) {}

    TaskType GetTaskType() const override { return TaskType::TaskType_StoryAnimation; }
    void Execute() override;
};

/// An interface view. It gets an instance only while nothing else holds its bundle.
class UILoadTask : public LoadTask {
public:
    using OnOpenUIDelegate =
        vantor::Callback<void(bool, std::vector<vantor::Any>), "UILoadTask.OnOpenUIDelegate">;
    using OnLoadUIItemDelegate =
        vantor::Callback<void(ObjectRef, vantor::Any), "UILoadTask.OnLoadUIItemDelegate">;

    static inline vantor::Callback<void(std::shared_ptr<UILoadTask>)> _actExecute;

    UILoadTask(OptionalText path, vantor::Any pathData, OnOpenUIDelegate onOpen,
               std::vector<vantor::Any> parameters)
        : LoadTask(std::move(path), nullptr, true),
          m_UIPathData(pathData),
          m_OnOpen(onOpen),
          m_Param(std::move(parameters)) {}

    vantor::Any m_UIPathData;
    // Execute does not call it; it is there for the hook, which gets the whole task.
    OnOpenUIDelegate m_OnOpen;
    std::vector<vantor::Any> m_Param;

    TaskType GetTaskType() const override { return TaskType::TaskType_UI; }
    // Runs without a test of the main object, and `InstGO` is empty when the bundle was already
    // referenced, so the hook has to expect both. Share works only on a task that a shared pointer
    // already owns.
    void Execute() override { Required(_actExecute)(Share(this)); }
};

// Its type demands a living owner, so a prefab task that was given none, or whose owner has been
// destroyed, fails NeedExecute.
class PrefabLoadTask : public LoadTask {
public:
    using OnPrefabLoadDelegate = vantor::Callback<void(ObjectRef, vantor::Any, vantor::Any, vantor::Any),
                                                  "PrefabLoadTask.OnPrefabLoadDelegate">;

    PrefabLoadTask(OptionalText path, OnPrefabLoadDelegate onLoad, ObjectRef owner, vantor::Any param1 = {},
                   vantor::Any param2 = {}, vantor::Any param3 = {})
        : LoadTask(std::move(path), owner, true),
          OnPrefabLoad(onLoad),
          m_Param1(param1),
          m_Param2(param2),
          m_Param3(param3) {}

    UILoadTask::OnLoadUIItemDelegate m_delUIItemLoad;  ///< Called second, with `m_Param2`.
    OnPrefabLoadDelegate OnPrefabLoad;
    vantor::Any m_Param1, m_Param2, m_Param3;

    TaskType GetTaskType() const override { return TaskType::TaskType_Prefab; }
    void Execute() override;
};

// Execute calls only `m_delFun`; `m_delPlayEffect`, the key and the times travel with the task for
// that callback to use.
class EffectLoadTask : public LoadTask {
public:
    using PlayEffectDelegate =
        vantor::Callback<void(ObjectRef, vantor::Any), "EffectLoadTask.PlayEffectDelegate">;
    using OnEffectLoad =
        vantor::Callback<void(std::shared_ptr<EffectLoadTask>), "EffectLoadTask.OnEffectLoad">;

    EffectLoadTask(OptionalText path, ObjectRef parent, vantor::Any effectKey, PlayEffectDelegate onPlay,
                   vantor::Any data, int delayTime, int deleteTime, OnEffectLoad onLoad, ObjectRef owner,
                   vantor::Any param);

    OnEffectLoad m_delFun;
    vantor::Any m_Param;
    PlayEffectDelegate m_delPlayEffect;
    vantor::Any m_EffectKey;
    vantor::Any m_Data_param;
    int m_DelayTime;
    int m_DeleteTime;
    // Not the `Owner` that NeedExecute tests, so this object may be gone by the time the callback
    // runs.
    ObjectRef m_ParentObj;

    TaskType GetTaskType() const override { return TaskType::TaskType_Effect; }
    void Execute() override { Required(m_delFun)(Share(this)); }
};

/// A character's model, for as long as `parent` exists.
class CharModelLoadTask : public LoadTask {
public:
    using LoadSingleFinish =
        vantor::Callback<void(std::string, ObjectRef, vantor::Any, vantor::Any, vantor::Any),
                         "CharModelLoadTask.LoadSingleFinish">;

    static inline vantor::Callback<void(std::shared_ptr<CharModelLoadTask>)> _actExecute;

    CharModelLoadTask(OptionalText path, int modelType, ObjectRef parent, LoadSingleFinish onFinish,
                      vantor::Any param1 = {}, vantor::Any param2 = {}, vantor::Any param3 = {});

    int m_eModelType;
    // The same object as `Owner`, which is what ties the task to its life.
    ObjectRef m_objParent;
    vantor::Any m_Param1, m_Param2, m_Param3;
    // Left to the static hook, as Execute does not call it.
    LoadSingleFinish m_delFun;

    TaskType GetTaskType() const override { return TaskType::TaskType_CharModle; }
    void Execute() override { Required(_actExecute)(Share(this)); }
};
