#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/GpuObject.h"
#include "engine/scene/Asset.h"

namespace vantor {

/// Triangles, whose front is the side from which their corners run clockwise. The data stays in
/// memory, and what changed reaches the graphics device when it is next drawn. Refilling a mesh
/// allocates nothing unless it grows beyond its largest size so far.
///
/// The positions say how many vertices there are. Another list counts only while it is as long; without
/// it a shader reads white, or zero.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    int VertexCount() const { return static_cast<int>(m_positions.values.size()); }
    std::span<const Vector3> Positions() const { return m_positions.values; }
    std::span<const Vector3> Normals() const { return m_normals.values; }
    std::span<const Vector2> Uvs() const { return m_uvs.values; }
    std::span<const Vector2> SecondUvs() const { return m_secondUvs.values; }
    std::span<const Color> Colors() const { return m_colors.values; }
    std::span<const std::uint32_t> Indices() const { return m_indices.values; }

    void SetPositions(std::span<const Vector3> positions);
    void SetNormals(std::span<const Vector3> normals);
    void SetUvs(std::span<const Vector2> uvs);
    void SetSecondUvs(std::span<const Vector2> uvs);
    void SetColors(std::span<const Color> colors);
    /// Three for each triangle. `partStarts` cuts them into parts, each drawn with its own material: it
    /// gives the first index of every part but the first.
    void SetIndices(std::span<const std::uint32_t> indices, std::span<const int> partStarts = {});
    void Clear();

    // These replace the vertices from `first` on. Going beyond the list is an Error.
    void UpdatePositions(int first, std::span<const Vector3> positions);
    void UpdateUvs(int first, std::span<const Vector2> uvs);
    void UpdateColors(int first, std::span<const Color> colors);

    int PartCount() const { return static_cast<int>(m_partStarts.size()) + 1; }
    /// As SetIndices was given them.
    std::span<const int> PartStarts() const { return m_partStarts; }
    /// A box that holds every position. UpdatePositions only ever makes it larger.
    const Bounds& LocalBounds() const { return m_bounds; }
    /// Changes whenever the positions or the indices do.
    std::uint32_t ShapeVersion() const { return m_shapeVersion; }
    /// False, and logged once, while an index names a vertex that does not exist.
    bool CheckIndices();

    /// Draws a part with the program in use. For the renderer's own use.
    void Draw(int part);

private:
    /// One list, and the stretch of it that the device does not have yet.
    template <class T>
    struct Stream {
        void Assign(std::span<const T> source);
        void Update(int first, std::span<const T> source);
        void Upload(unsigned target);

        std::vector<T> values;
        size_t staleBegin = 0;
        size_t staleEnd = 0;
        GpuObject buffer{GpuObject::Kind::Buffer};
    };

    template <class T>
    Stream<T>& Changing(Stream<T>& stream) {
        m_isStale = true;
        return stream;
    }
    void NoteNewPositions(std::span<const Vector3> positions);
    void Upload();

    Stream<Vector3> m_positions;
    Stream<Vector3> m_normals;
    Stream<Vector2> m_uvs;
    Stream<Vector2> m_secondUvs;
    Stream<Color> m_colors;
    Stream<std::uint32_t> m_indices;
    std::vector<int> m_partStarts;
    GpuObject m_vertexArray{GpuObject::Kind::VertexArray};
    Bounds m_bounds;
    std::uint32_t m_highestIndex = 0;
    std::uint32_t m_shapeVersion = 0;
    bool m_isStale = true;
    bool m_hasComplained = false;
};

}  // namespace vantor
