#pragma once

#include "engine/math/Color.h"
#include "engine/ui/widgets/Area.h"

namespace vantor {

class DrawBatch;
class Material;
class Panel;
class Shader;
class Texture;

/// A rectangle of a widget's picture, in the widget's local space.
struct Quad {
    Rect place;
    Rect uv;
    Color color;  ///< Its opacity is yet to be multiplied by the widget's final alpha.
};

/// What a widget is drawn with. Neighbours in depth that have the same look share a draw call.
struct WidgetLook {
    Ref<Material> material;
    Ref<Texture> texture;
    Ref<Shader> shader;

    auto operator<=>(const WidgetLook&) const = default;
};

/// The local space of `node` in that of `space`. Exact for an ancestor, however that moves.
Matrix4 PoseWithin(const Transform& node, const Transform& space);

/// A rectangle of the interface, drawn by the nearest panel on or above its object. This class draws
/// nothing itself, and serves as a container or a touch area. Changes show in the frame's layout phase.
class Widget : public Area {
public:
    static void Describe(Type<Widget>& type);

    /// It always begins a new draw call, so that other things can be drawn between widgets.
    bool IsPlaceholder() const { return m_isPlaceholder; }
    void SetPlaceholder(bool isPlaceholder);
    /// Whether the box collider on its object follows its rectangle.
    bool FitsCollider() const { return m_fitsCollider; }
    void SetFitsCollider(bool fitsCollider) { Change(m_fitsCollider, fitsCollider); }
    /// Called after the width or the height changed.
    Callback<void(), "Widget.OnDimensionsChanged"> onResized;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int width) { SetSize(width, m_height); }
    void SetHeight(int height) { SetSize(m_width, height); }
    virtual void SetSize(int width, int height);
    /// Takes the size of its picture, and a whole position at scale 1.
    void MakePixelPerfect();
    Rect LocalRect() const override;

    /// The point of the rectangle that lies at its object's position. SetPivot so moves the rectangle;
    /// SetPivotInPlace moves the object instead.
    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot);
    void SetPivotInPlace(Pivot pivot);

    /// Within a panel the higher is drawn on top, and at equal depth text over pictures.
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    Color GetColor() const { return m_color.WithAlpha(Alpha()); }
    void SetColor(Color color);

    /// The part of its rectangle that the picture is fitted into, in fractions; bars use it.
    Rect DrawRegion() const { return m_drawRegion; }
    void SetDrawRegion(Rect region) { Change(m_drawRegion, region); }

    /// Both may be empty; the shader is then "Unlit/Transparent Colored". A material whose render queue is
    /// not its shader's is drawn in that queue.
    virtual Ref<Material> GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material) { Change(m_material, material); }
    Ref<Shader> GetShader() const { return m_shader; }
    void SetShader(Ref<Shader> shader) { Change(m_shader, shader); }
    virtual Ref<Texture> MainTexture() const { return nullptr; }

    /// Running and not wholly transparent.
    bool IsVisible() const;
    Ref<Panel> GetPanel() const;
    /// The draw call that it was last put in; empty while it draws nothing.
    Ref<DrawBatch> Batch() const { return m_batch; }
    /// Its picture as of the last layout.
    const std::vector<Quad>& Quads() const { return m_quads; }
    /// Has its picture made again.
    void MarkChanged() { Note(kPicture); }

protected:
    /// Appends its picture.
    virtual void Fill(std::vector<Quad>& /*quads*/) {}
    /// The size at which its picture is drawn pixel for pixel, if it has one.
    virtual std::optional<Vector2> NaturalSize() const { return std::nullopt; }
    virtual bool IsText() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Note(kPose); }
    void OnParentChanged() override { Note(kPanel | kPose | kAlpha | kPicture); }

    template <class T>
    bool Change(T& member, std::type_identity_t<T> value) {
        if (member == value) return false;
        member = std::move(value);
        MarkChanged();
        return true;
    }

private:
    friend class Area;
    friend class DrawBatch;
    friend class InterfaceLayout;
    friend class Panel;

    enum Stale : unsigned { kPanel = 1, kPose = 2, kAlpha = 4, kPicture = 8 };

    static void NoteBelow(const Transform& node, unsigned stale);
    void Note(unsigned stale);
    /// Brings what is stale up to date, in its draw call too.
    void Refresh();
    void MoveToPanel(Ref<Panel> panel);
    void RemakePicture();
    int ShownQuadCount() const;

    static inline std::uint64_t s_made = 0;

    int m_width = 100;
    int m_height = 100;
    int m_depth = 0;
    Pivot m_pivot = Pivot::Center;
    Color m_color;
    Rect m_drawRegion{0, 0, 1, 1};
    Ref<Material> m_material;
    Ref<Shader> m_shader;
    bool m_isPlaceholder = false;
    bool m_fitsCollider = false;

    // As of the last layout.
    unsigned m_stale = 0;
    std::vector<Quad> m_quads;
    WidgetLook m_look;
    Matrix4 m_toPanel;
    float m_finalAlpha = 1;
    Ref<Panel> m_panel;
    Ref<DrawBatch> m_batch;
    int m_firstQuadInBatch = 0;
    size_t m_placeInPanel = 0;
    std::uint64_t m_age = ++s_made;  ///< Orders widgets that nothing else does.
};

}  // namespace vantor
