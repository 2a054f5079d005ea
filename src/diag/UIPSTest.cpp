/*
 * Polls a set of switches once a frame to log or change draw orders, and writes a star map's
 * children to the log as text. UIPSTest looks up its panel, widget and renderer anew each frame,
 * so they may be added or removed while it runs.
 */
#include "diag/UIPSTest.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/panels/DrawBatch.h"
#include "engine/ui/panels/Panel.h"

using namespace vantor;

void UIPSTest::OnFrame() {
    const auto panel = Owner()->Get<Panel>();
    const auto widget = Owner()->Get<Widget>();
    const auto batch = widget ? widget->Batch() : nullptr;
    // Our particles are drawn by the object's renderer.
    const auto renderer = Owner()->Get<Renderer>();
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;

    // In these tests the exchange stands left of the &&, so a switch is cleared even when its
    // target is missing. The other way round it would stay set and act later, once the target
    // appeared.
    if (std::exchange(UIPanel_sortingOrder, false) && panel) {
        for (const Ref<DrawBatch>& each : panel->Batches()) Log::Info(std::to_string(each->SortingOrder()));
    }
    if (std::exchange(UIWidget_sortingOrder, false) && batch)
        Log::Info(std::to_string(batch->SortingOrder()));
    if (std::exchange(UIWidget_renderQueue, false) && batch) Log::Info(std::to_string(batch->RenderQueue()));
    if (std::exchange(ParticleSystem_sortingOrder, false) && renderer)
        Log::Info(std::to_string(renderer->SortingOrder()));
    if (std::exchange(ParticleSystem_renderQueue, false) && material)
        Log::Info(std::to_string(material->RenderQueue()));
    // This runs after the logging above, so with both switches set the log shows the queue before
    // the change. Add_1 and Reduce_1 set together cancel out: 3000 becomes 3001, then 3000 again.
    if (std::exchange(Add_1, false) && material) material->SetRenderQueue(material->RenderQueue() + 1);
    if (std::exchange(Reduce_1, false) && material) material->SetRenderQueue(material->RenderQueue() - 1);
}

void UIPSTest::Describe(Type<UIPSTest>& type) {
    VANTOR_MEMBERS(type, UIPanel_sortingOrder, UIWidget_sortingOrder, UIWidget_renderQueue,
                   ParticleSystem_sortingOrder, ParticleSystem_renderQueue, Add_1, Reduce_1);
}

// The z coordinate is left out. Without children the message is empty.
void ZiziZiDeDebugTool::DebugChildPos() const {
    std::string lines;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Vector3 position = child->LocalPosition();
        lines += text::ToText(position.x) + "," + text::ToText(position.y) + "\n";
    }
    Log::Info(lines);
}

void ZiziZiDeDebugTool::DebugChildName() const {
    std::string lines;
    for (const Ref<Transform>& child : GetTransform()->Children()) lines += child->Owner()->Name() + "\n";
    Log::Info(lines);
}

void ZiziZiDeDebugTool::Describe(Type<ZiziZiDeDebugTool>& type) {
    VANTOR_MEMBERS(type, note, starId, DebugChildPos, DebugChildName, OccupyStar);
}

VANTOR_TYPE(UIPSTest);
VANTOR_TYPE(ZiziZiDeDebugTool);
