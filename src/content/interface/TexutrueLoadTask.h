#pragma once

#include "content/tasks/LoadTask.h"

namespace vantor {
class TextureWidget;
}

/// Gives a widget a PNG texture, by its path without the extension. Of several requests for one widget
/// only the newest is shown, and the older ones give their bundles back. Scripts rely on the spelling.
class TexutrueLoadTask : public LoadTask {
public:
    using OnTexutrueLoad = vantor::Callback<void(), "TexutrueLoadTask.OnTexutrueLoad">;

    TexutrueLoadTask(OptionalText path, vantor::Ref<vantor::TextureWidget> target,
                     OnTexutrueLoad onLoad = {});

    OnTexutrueLoad OnLoadDel;  ///< Called also for a request that is no longer the newest.
    vantor::Ref<vantor::TextureWidget> m_targetTex;

    TaskType GetTaskType() const override { return TaskType::TaskType_Texture; }
    void Execute() override;
};
