#pragma once

#include "engine/ui/widgets/Area.h"

namespace vantor {

class DrawBatch;
class Texture;
class Widget;

/// What a panel's clip region does: nothing, cut by the opacity of a texture laid over it, cut with soft
/// edges, or only hold a scroll view's content.
enum class ClipMode { None, TextureMask, SoftClip, ConstrainOnly };

/// Draws the widgets on and below its object, down to the next panel, in as few draw calls as their
/// depths allow. Its clipping also holds for the panels below it.
///
/// A region is (centre x, centre y, width, height) in the panel's local space.
class Panel : public Area {
public:
    static void Describe(Type<Panel>& type);

    /// Called after the clip offset or the base clip region changed.
    Callback<void(Ref<Panel>), "Panel.OnClippingMoved"> onClipMove;
    Ref<Texture> clipTexture;
    /// How far in from each edge soft clipping fades.
    Vector2 clipSoftness;
    ClipMode clipping = ClipMode::None;

    /// The panel of the higher depth is drawn on top; at equal depth, the one that was enabled later.
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    /// Rises from the backmost panel to the frontmost, as of the last layout.
    int DrawOrder() const { return m_drawOrder; }

    /// Whether it cuts what it draws.
    bool HasClipping() const { return clipping == ClipMode::SoftClip || clipping == ClipMode::TextureMask; }
    /// A width or height of 0 stands for the screen's.
    Vector4 BaseClipRegion() const { return m_baseRegion; }
    void SetBaseClipRegion(Vector4 region);
    /// How far the region has been scrolled.
    Vector2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vector2 offset);
    /// The base region moved by the offset; the screen's size in ClipMode::None.
    Vector4 FinalClipRegion() const;
    float Width() const { return FinalClipRegion().z; }
    float Height() const { return FinalClipRegion().w; }
    Rect LocalRect() const override;
    /// LocalRect less the soft edges.
    Rect InnerRect() const;

    /// Moves the object and so its content, while the clip region stays where it is on the screen.
    void MoveContent(Vector3 shift);
    /// The same to a local position of the object, and the position that a shift would lead to.
    void MoveTo(Vector3 position);
    Vector3 PositionAfter(Vector3 shift) const;
    /// The least shift after which a box covers the inner rectangle or, where it is smaller, lies in it.
    Vector3 ConstrainOffset(Bounds content) const;

    Ref<Panel> ParentPanel() const;
    /// Whether a point lies inside this panel's clipping, and inside that of all above it too.
    bool Shows(Vector3 worldPoint) const;
    bool ShowsThroughParents(Vector3 worldPoint) const;

    /// Its draw calls as of the last layout, from back to front.
    std::span<const Ref<DrawBatch>> Batches() const { return {m_batches.data(), m_batchesInUse}; }
    /// Has its widgets sorted into draw calls again.
    void MarkChanged() { m_needsBatching = true; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class InterfaceLayout;
    friend class Widget;

    void Add(Widget& widget);
    void Remove(Widget& widget);
    void SortWidgets();
    void Rebatch();
    /// Readies its draw calls for this frame, and gives them the render queues from `queue` on.
    void Present(int& queue);

    Vector4 m_baseRegion{0, 0, 300, 200};
    Vector2 m_clipOffset;
    int m_depth = 0;
    int m_drawOrder = 0;

    std::vector<Widget*> m_widgets;  ///< Running ones only; each leaves as it stops.
    std::vector<Ref<DrawBatch>> m_batches;
    size_t m_batchesInUse = 0;
    bool m_needsBatching = true;
};

}  // namespace vantor
