#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

/// A corner, the middle of a side, or the centre of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 PlaceOf(Pivot pivot);
Pivot NearestPivot(Vector2 place);

/// What widgets and panels have in common: a rectangle in their object's xy plane, in interface units,
/// and an opacity that also holds for all the areas below them.
class Area : public Component {
public:
    static void Describe(Type<Area>& type);

    virtual Rect LocalRect() const = 0;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    /// Its own, times that of the panel on its object and of every area on its ancestors.
    float FinalAlpha() const;

private:
    float m_alpha = 1;
};

/// The box around the running widgets on and below `content`, in the local space of `space`. A clipping
/// panel below it counts with its own rectangle. None when there is nothing.
std::optional<Bounds> BoundsOfWidgets(const Transform& content, const Transform& space);

}  // namespace vantor
