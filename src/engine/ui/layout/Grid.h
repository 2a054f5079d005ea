#pragma once

#include "engine/ui/widgets/Area.h"

namespace vantor {

/// Lays its children out in cells, on its first frame and whenever it is asked to.
class Grid : public Component {
public:
    static void Describe(Type<Grid>& type);

    bool isVertical = false;  ///< Whether the children follow each other downwards, or to the right.
    int maxPerLine = 0;       ///< 0 is no limit.
    float cellWidth = 200;
    float cellHeight = 200;
    /// The point of the block of children's positions that lies at its own.
    Pivot pivot = Pivot::TopLeft;
    bool hideInactive = true;  ///< Inactive children take no cell.
    bool sortsByName = false;
    /// When off, laying out leaves the children where they are.
    bool IsNeedAutoResetPos = true;

    void Reposition();
    /// Repositions late in the frame, once for many changes.
    void RequestReposition() { m_isRequested = true; }

private:
    void OnFirstFrame() override { Reposition(); }
    void OnLateFrame() override;
    void PlaceChildren();

    bool m_isRequested = false;
};

}  // namespace vantor
