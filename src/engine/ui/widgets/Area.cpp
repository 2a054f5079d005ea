/*
 * Measures the rectangles that widgets and panels share and tracks how opacity runs down the
 * object tree. A pivot maps to a place from 0 to 1 and back, and the corners of a rectangle feed
 * both the world corners and the box around a subtree. SetAlpha pushes a change down to the
 * widgets below, while FinalAlpha climbs the other way and multiplies what it meets.
 */
#include "engine/ui/widgets/Area.h"

#include "engine/meta/Type.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {
namespace {

void Enclose(const Area& area, const Transform& space, std::optional<Bounds>& bounds) {
    const Matrix4 toSpace = PoseWithin(*area.GetTransform(), space);
    for (const Vector3 corner : area.LocalCorners()) {
        const Vector3 point = toSpace.MapPoint(corner);
        // The first corner starts the box, so that the origin of the space is not drawn into it.
        bounds = bounds ? bounds->Including(point) : Bounds{point, point};
    }
}

void EncloseWidgets(const Transform& node, const Transform& space, std::optional<Bounds>& bounds) {
    if (const auto widget = node.Owner()->Get<Widget>(); widget && widget->IsRunning()) {
        Enclose(*widget, space, bounds);
    }
    for (const Ref<Transform> child : node.Children()) {
        if (!child->Owner()->IsActive()) continue;
        // A clipping panel ends the descent, since its widgets cannot show outside its rectangle.
        // The node that the walk starts from is not tested for this.
        if (const auto panel = child->Owner()->Get<Panel>(); panel && panel->HasClipping()) {
            Enclose(*panel, space, bounds);
        } else {
            EncloseWidgets(*child, space, bounds);
        }
    }
}

}  // namespace

Vector2 PlaceOf(Pivot pivot) {
    const int number = static_cast<int>(pivot);
    // Pivots count by rows of three from the top: Right is 5, so x is 5 % 3 * 0.5 = 1 and y is 1 -
    // 1 * 0.5 = 0.5.
    return {number % 3 * 0.5f, 1 - number / 3 * 0.5f};
}

Pivot NearestPivot(Vector2 place) {
    return static_cast<Pivot>(std::lround(Clamp01(1 - place.y) * 2) * 3 + std::lround(Clamp01(place.x) * 2));
}

std::array<Vector3, 4> Area::LocalCorners() const {
    const Rect rect = LocalRect();
    const Vector2 max = rect.Max();
    return {{{rect.x, rect.y, 0}, {rect.x, max.y, 0}, {max.x, max.y, 0}, {max.x, rect.y, 0}}};
}

std::array<Vector3, 4> Area::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners) corner = GetTransform()->PointToWorld(corner);
    return corners;
}

void Area::SetAlpha(float alpha) {
    if (std::exchange(m_alpha, Clamp01(alpha)) == Clamp01(alpha) || !Owner()) return;
    if (auto* widget = dynamic_cast<Widget*>(this)) widget->MarkChanged();
    // The final alpha of every widget below depends on this one.
    Widget::NoteBelow(*GetTransform(), Widget::kAlpha);
}

float Area::FinalAlpha() const {
    float alpha = m_alpha;
    if (const auto panel = Owner()->Get<Panel>(); panel && panel.Get() != this) alpha *= panel->Alpha();
    for (Ref<Transform> node = GetTransform()->Parent(); node; node = node->Parent()) {
        for (const Ref<Component> component : node->Owner()->Components()) {
            if (const auto* area = dynamic_cast<const Area*>(component.Get())) alpha *= area->m_alpha;
        }
    }
    return alpha;
}

std::optional<Bounds> BoundsOfWidgets(const Transform& content, const Transform& space) {
    std::optional<Bounds> bounds;
    EncloseWidgets(content, space, bounds);
    return bounds;
}

void Area::Describe(Type<Area>& type) {
    VANTOR_STORED_PROPERTIES(type, Alpha);
    VANTOR_GETTERS(type, FinalAlpha, LocalRect);
    type.Property(
        "WorldCorners", +[](const Area& area) {
            const auto corners = area.WorldCorners();
            return std::vector(corners.begin(), corners.end());
        });
}

VANTOR_TYPE(Area);
VANTOR_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

}  // namespace vantor
