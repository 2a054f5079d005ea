/*
 * Decides from a task's type how its bundle is kept loaded, whether an owner has to be alive, and
 * how the asset path is formed. RuleOf is the one table behind these choices. BeforeExecute has to
 * come before Execute, which may read `InstGO`, and AfterExecute has to come last, as it clears
 * what Execute uses.
 */
#include "content/tasks/LoadTask.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace {

/// How a task keeps its bundle loaded.
enum class Hold { Nothing, Reference, OwnersReference, Instance, OnlyInstance };

struct Rule {
    Hold hold;
    bool needsLivingOwner;
    std::string_view pathPrefix = "Assets/BundleData/";
    std::string_view pathSuffix;
};

Rule RuleOf(const LoadTask& task) {
    using enum LoadTask::TaskType;
    switch (task.GetTaskType()) {
        case TaskType_Table:
        case TaskType_PreloadRs: return {Hold::Nothing, false};
        case TaskType_StoryAnimation: return {Hold::Instance, false};
        case TaskType_UI: return {Hold::OnlyInstance, false};
        case TaskType_Prefab:
        case TaskType_Effect:
        case TaskType_CharModle: return {Hold::Instance, true};
        case TaskType_Sound: return {Hold::Reference, false};
        case TaskType_Scene:
            // No slash ends this prefix, since a scene's path brings its own: `/Maps/A` becomes
            // `Assets/Maps/A`.
            return {.hold = Hold::Reference, .needsLivingOwner = false, .pathPrefix = "Assets"};
        case TaskType_Texture:
            return {.hold = Hold::OwnersReference, .needsLivingOwner = true, .pathSuffix = ".png"};
        case TaskType_Animation:
        case TaskType_Lightmap:
        case TaskType_Asset: return {Hold::OwnersReference, true};
        // Only NONE gets here; a new type without a case would hold nothing and need an owner.
        default: return {Hold::Nothing, true};
    }
}

}  // namespace

// Not to be applied twice: once `Path` holds the result, another call would add the prefix again.
std::string LoadTask::AssetPath() const {
    const Rule rule = RuleOf(*this);
    return fmt::format("{}{}{}", rule.pathPrefix, Path.value_or(""), rule.pathSuffix);
}

bool LoadTask::LacksOwner() const {
    // An owner that was given and then destroyed keeps its id, so only one that was never set
    // counts.
    return RuleOf(*this).hold == Hold::OwnersReference && Owner.Id() == 0;
}

void LoadTask::AddOwer(AssetBundleManager& manager) const {
    if (RuleOf(*this).hold == Hold::OwnersReference) manager.Holders().Expect(Owner, ABLoader);
}

bool LoadTask::NeedExecute() const {
    return Owner || !RuleOf(*this).needsLivingOwner;
}

void LoadTask::BeforeExecute(AssetBundleManager& manager) {
    switch (RuleOf(*this).hold) {
        case Hold::Nothing: return;
        case Hold::Reference: return ABLoader->Retain();
        case Hold::OwnersReference: return manager.Holders().Retain(Owner, ABLoader);
        case Hold::OnlyInstance:
            // With a count of 1 or more `InstGO` stays empty; at 0, or without bundle info, the
            // view is instantiated like the types below.
            if (ABLoader->bundleInfo && ABLoader->bundleInfo->refCount > 0) return;
            [[fallthrough]];
        // A copy of the pointer is passed, so `ABLoader` is still set when Execute asks for the
        // main object.
        case Hold::Instance: InstGO = manager.InstantiateAsset(SharedLoader(ABLoader));
    }
}

// A callback may keep the task, which must not keep the loader and the instance along with it.
void LoadTask::AfterExecute() {
    ABLoader = nullptr;
    InstGO = nullptr;
    Path.reset();
}

Ref<Object> LoadTask::MainObject() const {
    return ABLoader && ABLoader->bundleInfo ? ABLoader->bundleInfo->mainObject() : nullptr;
}

void LoadTask::Describe(Type<LoadTask>& type) {
    VANTOR_MEMBERS(type, ABLoader, InstGO, Prority, Path, NeedPreLoad, LifeTime, GetTaskType, Execute,
                   IsPrepared, IsFailed, NeedExecute);
}

VANTOR_TYPE(LoadTask);
VANTOR_ENUM(LoadTask::TaskType, NONE, TaskType_Table, TaskType_Animation, TaskType_StoryAnimation,
            TaskType_Prefab, TaskType_UI, TaskType_Effect, TaskType_CharModle, TaskType_Sound,
            TaskType_Texture, TaskType_PreloadRs, TaskType_Scene, TaskType_Lightmap, TaskType_Asset);
