/*
 * Gathers widgets, sorts them into drawing order and cuts them into as few neighbouring batches as
 * their looks allow. Present() does this only when something calls for it, and otherwise just
 * passes clipping and queue on to the batches. The clip region is kept in the panel's own space,
 * so moving the panel without moving the region shifts the offset the opposite way. Widgets
 * remember their index in the list, which must be kept right whenever the list changes.
 */
#include "engine/ui/panels/Panel.h"

#include "engine/meta/Type.h"
#include "engine/render/Texture.h"
#include "engine/ui/layout/InterfaceRoot.h"
#include "engine/ui/panels/DrawBatch.h"
#include "engine/ui/panels/InterfaceLayout.h"

namespace vantor {
namespace {

/// Leaves a queue free before and behind each draw call, for models and particles among the widgets.
constexpr int kQueueStep = 2;

}  // namespace

void Panel::SetDepth(int depth) {
    if (std::exchange(m_depth, depth) != depth) InterfaceLayout::NoteDepthChanged();
}

void Panel::SetBaseClipRegion(Vector4 region) {
    if (std::exchange(m_baseRegion, region) != region) onClipMove(this);
}

void Panel::SetClipOffset(Vector2 offset) {
    if (std::exchange(m_clipOffset, offset) != offset) onClipMove(this);
}

// The region is its center in x and y and its size in z and w. A size of 0 or less means the
// screen's, side by side: a base of (0, 0, 300, 0) with offset (10, -50) on a screen of 1280 x 720
// units gives (10, -50, 300, 720).
Vector4 Panel::FinalClipRegion() const {
    Vector4 region;
    if (clipping != ClipMode::None) region = m_baseRegion + Vector4{m_clipOffset.x, m_clipOffset.y};
    if (region.z > 0 && region.w > 0) return region;
    const Vector2 screen = InterfaceRoot::ScreenSize(Owner());
    return {region.x, region.y, region.z > 0 ? region.z : screen.x, region.w > 0 ? region.w : screen.y};
}

Rect Panel::LocalRect() const {
    const Vector4 region = FinalClipRegion();
    return {region.x - region.z / 2, region.y - region.w / 2, region.z, region.w};
}

Rect Panel::InnerRect() const {
    const Rect rect = LocalRect();
    const Vector2 edge = clipping == ClipMode::SoftClip ? clipSoftness : Vector2::Zero;
    return {rect.x + edge.x, rect.y + edge.y, rect.width - 2 * edge.x, rect.height - 2 * edge.y};
}

// The shift is in the panel's own units and the result in its parent's, so it is scaled before it
// is turned. At scale 2 and without rotation, a shift of 10 moves the panel by 20.
Vector3 Panel::PositionAfter(Vector3 shift) const {
    const Ref<Transform> transform = GetTransform();
    return transform->LocalPosition() + transform->LocalRotation() * Scaled(shift, transform->LocalScale());
}

void Panel::MoveContent(Vector3 shift) {
    GetTransform()->SetLocalPosition(PositionAfter(shift));
    // The offset is in the panel's own space, so it takes the shift unscaled. The position is set
    // first, because onClipMove handlers run in here and should find both moved.
    SetClipOffset(m_clipOffset - shift.XY());
}

// The way back from PositionAfter(): the inverse of rotation and scale turns the step into the
// panel's units. The position itself is set as given, without a round trip, so that a spring lands
// exactly on its target.
void Panel::MoveTo(Vector3 position) {
    const Ref<Transform> transform = GetTransform();
    const Vector3 shift = Matrix4::FromPose({}, transform->LocalRotation(), transform->LocalScale())
                              .Inverse()
                              .MapVector(position - transform->LocalPosition());
    transform->SetLocalPosition(position);
    SetClipOffset(m_clipOffset - shift.XY());
}

Vector3 Panel::ConstrainOffset(Bounds content) const {
    const Rect view = InnerRect();
    const Vector2 toMin = view.Min() - content.min.XY();
    const Vector2 toMax = view.Max() - content.max.XY();
    // Picks the shift nearest to 0 that lies between aligning the lower and the upper edges. In a
    // view of 0 to 100, content from -50 to 120 covers it and stays; content from 20 to 220 moves
    // by -20 to close the gap; content from 80 to 130 moves by -30 to fit inside.
    const auto least = [](float a, float b) { return Clamp(0, std::min(a, b), std::max(a, b)); };
    return {least(toMin.x, toMax.x), least(toMin.y, toMax.y), 0};
}

Ref<Panel> Panel::ParentPanel() const {
    // Starts at the parent, as a search from the panel's own object could find the panel itself.
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->Owner()->GetInParents<Panel>() : nullptr;
}

bool Panel::Shows(Vector3 worldPoint) const {
    return !HasClipping() || LocalRect().Contains(GetTransform()->PointToLocal(worldPoint).XY());
}

bool Panel::ShowsThroughParents(Vector3 worldPoint) const {
    const Ref<Panel> parent = ParentPanel();
    return Shows(worldPoint) && (!parent || parent->ShowsThroughParents(worldPoint));
}

void Panel::OnWake() {
    // The new panel now stands between the widgets below it and any panel further up.
    Widget::NoteBelow(*GetTransform(), Widget::kPanel | Widget::kPicture);
}

void Panel::OnEnable() {
    InterfaceLayout::Add(this);
    // The glyphs may have moved while it was not drawn.
    for (Widget* widget : m_widgets) widget->MarkChanged();
}

void Panel::OnDisable() {
    InterfaceLayout::Remove(this);
    // The batches are not below the panel, so they would go on drawing without it. They are kept
    // for later, and DrawBatch::Present() enables them again.
    for (const Ref<DrawBatch> batch : m_batches) {
        if (batch) batch->SetEnabled(false);
    }
}

void Panel::OnDestroy() {
    for (Widget* widget : m_widgets) {
        widget->m_batch = nullptr;
        widget->Note(Widget::kPanel);
    }
    Widget::NoteBelow(*GetTransform(), Widget::kAlpha);
    for (const Ref<DrawBatch> batch : m_batches) {
        if (batch) Destroy(batch->Owner());
    }
}

void Panel::Add(Widget& widget) {
    widget.m_placeInPanel = m_widgets.size();
    m_widgets.push_back(&widget);
    MarkChanged();
}

void Panel::Remove(Widget& widget) {
    // The last widget fills the gap, which spares moving the rest but breaks the order until
    // SortWidgets() runs. Removing A from A, B, C leaves C, B. It also holds when the widget is
    // the last one itself.
    m_widgets[widget.m_placeInPanel] = m_widgets.back();
    m_widgets.back()->m_placeInPanel = widget.m_placeInPanel;
    m_widgets.pop_back();
    MarkChanged();
}

void Panel::SortWidgets() {
    const auto isBehind = [](const Widget* a, const Widget* b) {
        // Depth comes first, then text in front of other widgets. Within that, equal looks are
        // brought together to save batches: A, B, A at one depth becomes A, A, B, which is two
        // batches and not three. Age settles what is left.
        if (a->m_depth != b->m_depth) return a->m_depth < b->m_depth;
        if (a->IsText() != b->IsText()) return b->IsText();
        return std::tie(a->m_look, a->m_age) < std::tie(b->m_look, b->m_age);
    };
    if (std::ranges::is_sorted(m_widgets, isBehind)) return;
    std::ranges::sort(m_widgets, isBehind);
    for (size_t i = 0; i < m_widgets.size(); ++i) m_widgets[i]->m_placeInPanel = i;
}

void Panel::Rebatch() {
    m_needsBatching = false;
    SortWidgets();
    // Batches that were destroyed from outside leave null refs, which must go before the list is
    // reused by index.
    std::erase(m_batches, nullptr);
    m_batchesInUse = 0;

    const auto isSkipped = [](const Widget* widget) {
        return widget->ShownQuadCount() == 0 && !widget->m_isPlaceholder;
    };
    for (Widget* widget : m_widgets) widget->m_batch = nullptr;
    for (auto first = std::ranges::find_if_not(m_widgets, isSkipped); first != m_widgets.end();) {
        // A run ends before a placeholder or another look. Widgets that show nothing do not end
        // it, so A, hidden B, A, C gives two batches. As a run ends at a widget that is not
        // skipped, the next one starts with a valid look.
        const auto end = std::find_if(first + 1, m_widgets.end(), [&](const Widget* widget) {
            return !isSkipped(widget) && (widget->m_isPlaceholder || widget->m_look != (*first)->m_look);
        });
        if (m_batchesInUse == m_batches.size()) m_batches.push_back(DrawBatch::Create());
        m_batches[m_batchesInUse++]->Assemble({first, end});
        first = end;
    }
    // Spare batches stay in the list, so that a panel whose number of looks goes up and down does
    // not create objects each time.
    for (size_t spare = m_batchesInUse; spare < m_batches.size(); ++spare)
        m_batches[spare]->SetEnabled(false);
}

void Panel::Present(int& queue) {
    if (m_needsBatching || std::ranges::count(m_batches, nullptr) > 0) Rebatch();
    if (m_batchesInUse == 0) return;
    const Clipping clips = Clipping::Of(*this);
    for (const Ref<DrawBatch> batch : Batches()) {
        // A panel with three batches that is given 3000 uses 3000, 3002 and 3004 and hands 3006 to
        // the next panel.
        batch->Present(*Owner(), clips, queue);
        queue += kQueueStep;
    }
}

void Panel::Describe(Type<Panel>& type) {
    type.Base<Area>();
    VANTOR_MEMBERS(type, onClipMove, clipTexture, clipSoftness, clipping, MoveContent, ConstrainOffset, Shows,
                   MarkChanged);
    VANTOR_STORED_PROPERTIES(type, Depth, BaseClipRegion, ClipOffset);
    VANTOR_GETTERS(type, HasClipping, FinalClipRegion, Width, Height, ParentPanel);
}

VANTOR_TYPE(Panel);
VANTOR_ENUM(ClipMode, None, TextureMask, SoftClip, ConstrainOnly);

}  // namespace vantor
