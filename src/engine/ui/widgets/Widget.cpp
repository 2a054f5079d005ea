/*
 * Keeps each widget's quads, pose, opacity and panel up to date. Changes only set bits in m_stale
 * and queue the widget once; Refresh later redoes the parts that those bits name. It then has the
 * panel batch anew, or rewrites the widget in its present batch when quad count and look are
 * unchanged. Enabling marks everything stale, and disabling leaves the panel.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/panels/DrawBatch.h"
#include "engine/ui/panels/InterfaceLayout.h"
#include "engine/ui/panels/Panel.h"

namespace vantor {
namespace {

constexpr float kLeastVisibleAlpha = 0.001f;

}  // namespace

Matrix4 PoseWithin(const Transform& node, const Transform& space) {
    Matrix4 pose;
    for (const Transform* step = &node; step != &space; step = step->Parent().Get()) {
        // The climb passed the root, so `space` is no ancestor and the pose now leads to the
        // world; it is brought into `space` from there.
        if (!step) return space.WorldToLocal() * pose;
        pose = Matrix4::FromPose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * pose;
    }
    return pose;
}

void Widget::SetPlaceholder(bool isPlaceholder) {
    if (Change(m_isPlaceholder, isPlaceholder) && m_panel) m_panel->MarkChanged();
}

void Widget::SetSize(int width, int height) {
    // Both sides are stored before onResized is called, so listeners see the final size and hear
    // of it once.
    const bool isWidthNew = Change(m_width, std::max(width, 0));
    if (Change(m_height, std::max(height, 0)) || isWidthNew) onResized();
}

void Widget::MakePixelPerfect() {
    const Ref<Transform> transform = GetTransform();
    const Vector3 position = transform->LocalPosition();
    const Vector3 scale = transform->LocalScale();
    transform->SetLocalPosition({std::round(position.x), std::round(position.y), std::round(position.z)});
    // Keeps mirroring: a scale of -0.7 becomes -1.
    transform->SetLocalScale({std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y), 1});
    if (const auto size = NaturalSize()) SetSize(std::lround(size->x), std::lround(size->y));
}

Rect Widget::LocalRect() const {
    const Vector2 size{static_cast<float>(m_width), static_cast<float>(m_height)};
    // The pivot lies at the object's origin: 100 x 40 around its centre starts at (-50, -20).
    const Vector2 corner = -Scaled(PlaceOf(m_pivot), size);
    return {corner.x, corner.y, size.x, size.y};
}

void Widget::SetPivot(Pivot pivot) {
    Change(m_pivot, pivot);
}

void Widget::SetPivotInPlace(Pivot pivot) {
    const Vector2 before = LocalRect().Min();
    SetPivot(pivot);
    const Ref<Transform> transform = GetTransform();
    // From TopLeft to Center at 100 x 40, the lower corner goes from (0, -40) to (-50, -20), so
    // the object moves by (50, -20), scaled and turned into its parent's space.
    const Vector3 shift = Scaled(WithZ(before - LocalRect().Min()), transform->LocalScale());
    transform->SetLocalPosition(transform->LocalPosition() + transform->LocalRotation() * shift);
}

void Widget::SetDepth(int depth) {
    if (std::exchange(m_depth, depth) != depth && m_panel) m_panel->MarkChanged();
}

void Widget::SetColor(Color color) {
    // Opacity is kept by Area alone; the stored colour stays opaque.
    Change(m_color, color.WithAlpha(1));
    SetAlpha(color.a);
}

bool Widget::IsVisible() const {
    return IsRunning() && FinalAlpha() > kLeastVisibleAlpha;
}

Ref<Panel> Widget::GetPanel() const {
    return Owner()->GetInParents<Panel>();
}

void Widget::OnEnable() {
    Note(kPanel | kPose | kAlpha | kPicture);
}

void Widget::OnDisable() {
    MoveToPanel(nullptr);
}

void Widget::NoteBelow(const Transform& node, unsigned stale) {
    // Inactive branches can be skipped, as their widgets mark everything stale when they are
    // enabled.
    if (!node.Owner()->IsActive()) return;
    for (const Ref<Component> component : node.Owner()->Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.Get())) widget->Note(stale);
    }
    for (const Ref<Transform> child : node.Children()) NoteBelow(*child, stale);
}

void Widget::Note(unsigned stale) {
    // Only the first bit queues the widget; later ones join it until Refresh clears them.
    if (IsRunning() && std::exchange(m_stale, m_stale | stale) == 0) InterfaceLayout::Enqueue(this);
}

void Widget::Refresh() {
    // Cleared before the work, so that a change noted meanwhile queues the widget again, and
    // cleared even when it no longer runs.
    unsigned stale = std::exchange(m_stale, 0);
    if (!IsRunning()) return;
    // Reading the pose is what has the transform report its next move.
    GetTransform()->LocalToWorld();

    const int quadsBefore = ShownQuadCount();
    const WidgetLook lookBefore = m_look;
    // The panel comes first, because the pose below is relative to it.
    if (stale & kPanel) MoveToPanel(GetPanel());
    if (stale & kPicture) RemakePicture();
    if (stale & (kAlpha | kPanel)) m_finalAlpha = FinalAlpha();
    if (!m_panel) return;
    if (stale & (kPose | kPanel)) {
        // When a whole panel scrolls, its widgets stay where they are in it.
        const Matrix4 toPanel = PoseWithin(*GetTransform(), *m_panel->GetTransform());
        // If the pose was the only stale part and proves equal, nothing is left to rewrite.
        if (std::exchange(m_toPanel, toPanel) == toPanel) stale &= ~kPose;
    }

    if (ShownQuadCount() != quadsBefore || m_look != lookBefore) {
        m_panel->MarkChanged();
    } else if (stale && m_batch && !m_panel->m_needsBatching) {
        m_batch->Rewrite(*this);
    }
}

void Widget::MoveToPanel(Ref<Panel> panel) {
    if (panel == m_panel) return;
    if (m_panel) m_panel->Remove(*this);
    // The batch belonged to the old panel and must not be written to from the new one.
    m_batch = nullptr;
    m_panel = panel;
    if (m_panel) m_panel->Add(*this);
}

void Widget::RemakePicture() {
    m_quads.clear();
    Fill(m_quads);
    m_look = {GetMaterial(), MainTexture(), m_shader};
    ++InterfaceLayout::statistics.picturesMade;

    if (const auto box = m_fitsCollider ? Owner()->Get<BoxCollider>() : nullptr) {
        const Rect rect = LocalRect();
        box->SetCenter(WithZ((rect.Min() + rect.Max()) / 2));
        box->SetSize({rect.width, rect.height, 0});
    }
}

int Widget::ShownQuadCount() const {
    // Fading across the threshold changes this count, which is how Refresh notices that a widget
    // with quads appears or vanishes.
    return m_finalAlpha > kLeastVisibleAlpha ? static_cast<int>(m_quads.size()) : 0;
}

void Widget::Describe(Type<Widget>& type) {
    type.Base<Area>();
    VANTOR_STORED_PROPERTIES(type, Width, Height, Depth, DrawRegion, FitsCollider);
    type.StoredProperty("Pivot", &Widget::GetPivot, &Widget::SetPivot);
    type.StoredProperty("Color", &Widget::GetColor, &Widget::SetColor);
    type.StoredProperty(
        "Material", +[](const Widget& widget) { return widget.m_material; }, &Widget::SetMaterial);
    type.StoredProperty("Shader", &Widget::GetShader, &Widget::SetShader);
    type.StoredProperty("mPlaceholder", &Widget::IsPlaceholder, &Widget::SetPlaceholder);
    type.Property("Panel", &Widget::GetPanel);
    VANTOR_GETTERS(type, IsVisible, Batch);
    VANTOR_MEMBERS(type, onResized, MakePixelPerfect, SetPivotInPlace, MarkChanged);
    type.Member("SetSize", &Widget::SetSize, "width, height");
}

VANTOR_TYPE(Widget);

}  // namespace vantor
