#include "scene/objects/Ghost.h"

#include <algorithm>
#include <array>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyId.h"
#include "engine/meta/Type.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/BuiltIn.h"

using namespace vantor;

namespace {

/// "_Alpha0" to "_Alpha3" and "_Offset0" to "_Offset3": the strength and the displacement of each copy.
struct CopyProperties {
    std::array<int, Ghost::kMostSamples> alpha, offset;
};

const CopyProperties& Copies() {
    static const CopyProperties properties = [] {
        CopyProperties made;
        for (int i = 0; i < Ghost::kMostSamples; ++i) {
            made.alpha[i] = PropertyId(fmt::format("_Alpha{}", i));
            made.offset[i] = PropertyId(fmt::format("_Offset{}", i));
        }
        return made;
    }();
    return properties;
}

bool DrawsAGhost(const Ref<Material>& material) {
    return material && material->GetShader() &&
           material->GetShader()->Name().find("Ghost") != std::string::npos;
}

/// The renderer's trail material, given to it last when it has none. The renderer's materials become
/// its own copies first, which end with it, so that the trail's values touch no other figure.
Ref<Material> TrailMaterialOf(Renderer& renderer) {
    const std::vector<Ref<Material>>& own = renderer.OwnMaterials();
    if (const auto found = std::ranges::find_if(own, DrawsAGhost); found != own.end()) return *found;

    const Ref<Material> trail = BuiltIn::Load<Material>("Materials/Ghost");
    if (!trail) throw Error("there is no trail material \"Materials/Ghost\"");
    // Without a first material there is no texture to copy: the copies then show the trail's colour.
    const Ref<Material> first = own.empty() ? nullptr : own.front();
    const Ref<Texture> texture = first ? first->MainTexture() : nullptr;
    std::vector<Ref<Material>> materials = own;
    materials.push_back(trail);
    renderer.SetSharedMaterials(std::move(materials));
    const Ref<Material> copy = renderer.OwnMaterials().back();
    copy->SetMainTexture(texture);
    return copy;
}

}  // namespace

void Ghost::OnFirstFrame() {
    // From the origin, a figure standing anywhere else would leave a copy over itself at once.
    if (lastPos == Vector3::Zero) lastPos = GetTransform()->Position();
    for (const Ref<Renderer>& renderer : Owner()->GetAllInChildren<Renderer>()) {
        if (!renderer.As<MeshRenderer>() && !renderer.As<SkinnedMeshRenderer>()) break;
        mats.push_back(TrailMaterialOf(*renderer));
    }
}

void Ghost::OnFrame() {
    const Vector3 position = GetTransform()->Position();
    ClearAlphas();
    for (const Ref<Material>& material : mats) {
        if (!material) continue;
        const size_t shown = std::min<size_t>(offsets.size(), kMostSamples);
        for (size_t i = 0; i < shown; ++i) {
            material->SetVector(Copies().offset[i], WithW(offsets[i].pos - position));
            material->SetFloat(Copies().alpha[i], offsets[i].delay * 0.5f);
        }
    }

    if (Distance(position, lastPos) > 0.5f) {
        offsets.push_back({position, 1});
        lastPos = position;
        if (offsets.size() > kMostSamples) offsets.erase(offsets.begin());
    }

    const float loss = Clock::Delta() * delaySpeed;
    for (OffSet& sample : offsets) {
        if (sample.delay >= 0) sample.delay -= loss;
    }
    std::erase_if(offsets, [](const OffSet& sample) { return sample.delay <= 0; });
}

void Ghost::OnDestroy() {
    // The materials stay on the renderers, where the next trail finds them.
    ClearAlphas();
}

void Ghost::ClearAlphas() {
    for (const Ref<Material>& material : mats) {
        if (!material) continue;
        for (const int alpha : Copies().alpha) material->SetFloat(alpha, 0);
    }
}

void Ghost::OffSet::Describe(Type<OffSet>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, pos, delay);
}

void Ghost::Describe(Type<Ghost>& type) {
    VANTOR_MEMBERS(type, offsets, mats, lastPos, delaySpeed);
}

VANTOR_TYPE(Ghost::OffSet, &Ghost::OffSet::Describe, "Ghost.OffSet");
VANTOR_TYPE(Ghost);
