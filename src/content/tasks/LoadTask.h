#pragma once

#include "content/bundles/AssetBundleLoader.h"

/// One request for the content of a bundle, with what is to happen once it has loaded. It is handed to
/// AssetBundleManager::AddLoadTask once. Scripts rely on the spellings of the whole family.
/// Main thread only.
class LoadTask : public std::enable_shared_from_this<LoadTask> {
public:
    enum class TaskType {
        NONE,
        TaskType_Table,
        TaskType_Animation,
        TaskType_StoryAnimation,
        TaskType_Prefab,
        TaskType_UI,
        TaskType_Effect,
        TaskType_CharModle,
        TaskType_Sound,
        TaskType_Texture,
        TaskType_PreloadRs,
        TaskType_Scene,
        TaskType_Lightmap,
        TaskType_Asset,
    };
    using OptionalText = std::optional<std::string>;
    using ObjectRef = vantor::Ref<vantor::SceneObject>;

    static void Describe(vantor::Type<LoadTask>& type);

    LoadTask(OptionalText path, ObjectRef owner, bool preload, int lifeTime = 5)
        : Path(std::move(path)), NeedPreLoad(preload), Owner(owner), LifeTime(lifeTime) {}
    virtual ~LoadTask() = default;

    SharedLoader ABLoader;  ///< From when it is queued until it has been executed.
    ObjectRef InstGO;       ///< The instance made for it, while it is executed.
    int Prority = 0;
    OptionalText Path;  ///< Queueing rewrites it to the asset path; none after execution.
    bool NeedPreLoad;
    ObjectRef Owner;
    int LifeTime;  ///< Seconds that the bundle stays once idle; for ever when negative.

    virtual TaskType GetTaskType() const = 0;
    virtual void Execute() = 0;

    bool IsPrepared() const { return ABLoader && ABLoader->state == LoadState::State_Complete; }
    bool IsFailed() const { return ABLoader && ABLoader->state == LoadState::State_Error; }

    // What the manager does around Execute, by the task's type.

    std::string AssetPath() const;
    /// Whether its bundle is to be held for an owner, and it was never given one.
    bool LacksOwner() const;
    void AddOwer(AssetBundleManager& manager) const;
    /// False when it was for an owner who is gone.
    bool NeedExecute() const;
    /// Takes a reference or makes an instance.
    void BeforeExecute(AssetBundleManager& manager);
    void AfterExecute();

protected:
    vantor::Ref<vantor::Object> MainObject() const;
    /// Empty when it is not a `T`, which may be only declared.
    template <class T>
    vantor::Ref<T> MainObjectAs() const {
        const auto main = MainObject();
        return main && main->GetType().IsA(vantor::TypeOf<T>()) ? vantor::Ref<T>::Unchecked(main) : nullptr;
    }

    template <class T>
    static std::shared_ptr<T> Share(T* task) {
        return std::static_pointer_cast<T>(task->shared_from_this());
    }
    /// A callback that the task cannot do without: an unset one is an error.
    template <class C>
    static const C& Required(const C& callback) {
        if (!callback.Target()) throw vantor::MissingObjectError("its callback is not set");
        return callback;
    }
};
