/*
 * Keeps the list of running renderers, their material copies and cached bounds, and tells
 * components on the same object when a renderer is about to be drawn or its visibility changes.
 * During a frame NoteSeen marks what is in view; SettleVisibility then compares the marks with the
 * last result, clears them and tells the listeners, so it belongs after all of the frame's
 * drawing. A material copy belongs to the renderer that made it, and a set shared by all renderers
 * lets a clone recognise such copies.
 */
#include "engine/render/Renderer.h"

#include <unordered_set>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

struct State {
    std::vector<Renderer*> running;
    std::vector<Ref<Renderer>> changed;
    std::unordered_set<Ref<Material>> owned;  ///< By any renderer.
};

}  // namespace

std::span<Renderer* const> Renderer::All() {
    return Forever<State>().running;
}

// Not in OnDestroy, which a renderer that never woke does not get.
Renderer::~Renderer() {
    for (const Ref<Material> material : m_ownMaterials) {
        Forever<State>().owned.erase(material);
        DestroyNow(material);
    }
}

void Renderer::OnEnable() {
    auto& running = Forever<State>().running;
    m_placeInAll = running.size();
    running.push_back(this);
    m_hasMoved = true;
}

void Renderer::OnDisable() {
    auto& running = Forever<State>().running;
    // Fills the gap with the last renderer, so removal needs no search. From [A, B, C], stopping B
    // gives C place 1 and leaves [A, C]. The last one merely replaces itself.
    running.back()->m_placeInAll = m_placeInAll;
    running[m_placeInAll] = running.back();
    running.pop_back();
    m_wasSeen = false;
    if (!IsBeingDestroyed()) SetVisible(false);
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials[0] = material;
}

void Renderer::TakeMaterials(std::vector<Ref<Material>> materials) {
    SetSharedMaterials(std::move(materials));
    for (Ref<Material>& material : m_materials) {
        if (Forever<State>().owned.contains(material)) MakeOwn(material);
    }
}

void Renderer::MakeOwn(Ref<Material>& material) {
    if (!material || std::ranges::count(m_ownMaterials, material) > 0) return;
    // The slot now holds the copy, so a later call finds it in m_ownMaterials and keeps it. A
    // material shared by two slots gets a copy for each.
    material = m_ownMaterials.emplace_back(material->Copy());
    Forever<State>().owned.insert(material);
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& material : m_materials) MakeOwn(material);
    return m_materials;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!m_materials.empty()) MakeOwn(m_materials[0]);
    return SharedMaterial();
}

const Bounds& Renderer::WorldBounds() {
    const Mesh* mesh = GetMesh().Get();
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    // While stopped, the box is worked out at each call instead of relying on m_hasMoved.
    if (m_hasMoved || !IsRunning() || local != m_localBounds) {
        m_hasMoved = false;
        m_localBounds = local;
        m_worldBounds = local.MappedBy(GetTransform()->LocalToWorld());
    }
    return m_worldBounds;
}

void Renderer::SettleVisibility() {
    auto& state = Forever<State>();
    // The listeners may start and stop renderers, so they are told only after the walk.
    state.changed.clear();
    for (Renderer* renderer : state.running) {
        if (std::exchange(renderer->m_wasSeen, false) != renderer->m_isVisible)
            state.changed.push_back(renderer);
    }
    for (const Ref<Renderer> renderer : state.changed) {
        // An earlier listener may have destroyed this renderer, which makes the reference null, or
        // stopped it. A stopped one is already invisible, and IsRunning() keeps it from being
        // turned visible.
        if (renderer) renderer->SetVisible(!renderer->m_isVisible && renderer->IsRunning());
    }
}

bool Renderer::HasDrawListeners() {
    const auto& components = Owner()->Components();
    // Scans again only when the count or the last component's id differs. The list is never empty,
    // as this renderer is in it.
    const std::pair<size_t, std::uint64_t> now{components.size(), components.back().Id()};
    if (std::exchange(m_scannedComponents, now) != now) {
        m_hasDrawListeners = std::ranges::any_of(components, [](const Ref<Component>& component) {
            return dynamic_cast<DrawListener*>(component.Get());
        });
    }
    return m_hasDrawListeners;
}

void Renderer::TellDrawListeners() {
    // Looks up the owner and the size again at each step, because a listener may change the
    // components or destroy the object.
    for (size_t i = 0; Owner() && i < Owner()->Components().size(); ++i) {
        const Ref<Component> component = Owner()->Components()[i];
        auto* listener = component->IsRunning() ? dynamic_cast<DrawListener*>(component.Get()) : nullptr;
        if (listener) Guarded("OnAboutToBeDrawn", [&] { listener->OnAboutToBeDrawn(); });
    }
}

void Renderer::SetVisible(bool isVisible) {
    // The new value is stored before anyone is told, so listeners read it from IsVisible(). Unlike
    // draw listeners, stopped components are told too.
    if (std::exchange(m_isVisible, isVisible) == isVisible) return;
    for (size_t i = 0; Owner() && i < Owner()->Components().size(); ++i) {
        if (auto* listener = dynamic_cast<VisibilityListener*>(Owner()->Components()[i].Get()))
            Guarded("OnVisibilityChanged", [&] { listener->OnVisibilityChanged(isVisible); });
    }
}

void Renderer::Describe(Type<Renderer>& type) {
    type.StoredProperty("SharedMaterials", &Renderer::SharedMaterials, &Renderer::TakeMaterials);
    VANTOR_STORED_PROPERTIES(type, SortingOrder);
    VANTOR_PROPERTIES(type, SharedMaterial);
    VANTOR_GETTERS(type, OwnMaterials, OwnMaterial, Properties, WorldBounds, IsVisible);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    VANTOR_MEMBERS(type, shape);
    // Reads the field and not GetMesh(), which would store the mesh of `shape` as if it had been
    // given.
    type.StoredProperty(
        "Mesh", +[](MeshRenderer& self) { return self.m_mesh; }, &MeshRenderer::SetMesh);
}

VANTOR_TYPE(Renderer);
VANTOR_TYPE(MeshRenderer);

}  // namespace vantor
