/*
 * Finishes a texture request once its bundle is loaded. Execute finds rival requests through the
 * widget's owner, under which the bundle holders list the loaders, and the last loader listed
 * counts as the newest. Two widgets on one object therefore count as one.
 */
#include "content/interface/TexutrueLoadTask.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/meta/Type.h"
#include "engine/ui/widgets/TextureWidget.h"

using namespace vantor;

TexutrueLoadTask::TexutrueLoadTask(OptionalText path, Ref<TextureWidget> target, OnTexutrueLoad onLoad)
    : LoadTask(std::move(path), target ? target->Owner() : nullptr, true),
      OnLoadDel(onLoad),
      m_targetTex(target) {}

void TexutrueLoadTask::Execute() {
    if (!ABLoader) throw MissingObjectError("the task has no loader");
    BundleHolders& holders = ABLoader->bundleManager->Holders();
    // With no loaders under the owner, nothing is shown or released, yet OnLoadDel still runs.
    if (const auto loaders = holders.LoadersOf(Owner); !loaders.empty()) {
        // The widget may be gone while its object lives on; the older loads are given back all the same.
        if (loaders.back() == ABLoader && m_targetTex) m_targetTex->SetMainTexture(MainObjectAs<Texture>());
        holders.ReleaseOlder(Owner);
    }
    OnLoadDel();
}

VANTOR_TYPE(TexutrueLoadTask, [](Type<TexutrueLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<LoadTask::OptionalText, Ref<TextureWidget>, TexutrueLoadTask::OnTexutrueLoad>(
        "path, target, onLoad = null");
    VANTOR_MEMBERS(type, OnLoadDel, m_targetTex);
});
