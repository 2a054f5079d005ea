/*
 * Builds the simple shapes in code and keeps one mesh for each. A table pairs a shape with the
 * function that builds it; the first request runs that function on a fresh Builder, and later
 * requests get the same mesh. Every shape comes down to grids of vertices that AddGrid appends.
 * Create joins the shape and the shared material in a new object named after the mesh.
 */
#include "engine/render/Primitives.h"

#include "engine/meta/Type.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

class Builder {
public:
    /// A unit square around `center`, as seen with `right` to the right and `up` upwards.
    void AddSquare(Vector3 center, Vector3 right, Vector3 up) {
        // Column and row are 0 or 1 here, so subtracting 0.5 gives the four corners. Cross(up,
        // right), in this order, points at the viewer: for Right and Up it is -z.
        AddGrid(1, 1, [&](int column, int row) {
            return std::pair(center + right * (column - 0.5f) + up * (row - 0.5f), Cross(up, right));
        });
    }

    // Each face gets four vertices of its own, 24 in all, since a corner needs a different normal
    // on each of the three faces that meet there.
    void AddCube() {
        for (const Vector3 side : {Vector3::Back, Vector3::Forward, Vector3::Left, Vector3::Right})
            AddSquare(side / 2, Cross(side, Vector3::Up), Vector3::Up);
        for (const Vector3 side : {Vector3::Up, Vector3::Down})
            AddSquare(side / 2, Vector3::Right, Cross(Vector3::Right, side));
    }

    /// Two half spheres that are `gap` apart. The equator is a row of each.
    void AddRound(float gap) {
        constexpr int kColumns = 24, kRowsPerHalf = 8;
        // The extra row of squares joins the two equators: row 8 is latitude 0 of the lower half,
        // and row 9 is latitude 0 again, of the upper. A gap of 1 puts them at y -0.5 and 0.5 and
        // the poles at -1 and 1; with a gap of 0 the joining row has no height.
        AddGrid(kColumns, 2 * kRowsPerHalf + 1, [&](int column, int row) {
            const bool isUpper = row > kRowsPerHalf;
            const float latitude = (row - kRowsPerHalf - isUpper) * kPi / 2 / kRowsPerHalf;
            // Column 24 lies where column 0 does but has a u of 1 instead of 0, so the texture
            // closes without running backwards.
            const float longitude = column * 2 * kPi / kColumns;
            const Vector3 normal{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                 std::cos(latitude) * std::sin(longitude)};
            return std::pair((normal + Vector3::Up * (isUpper ? gap : -gap)) / 2, normal);
        });
    }

    Ref<Mesh> Finish() const {
        const auto mesh = Make<Mesh>();
        mesh->SetPositions(m_positions);
        mesh->SetNormals(m_normals);
        mesh->SetUvs(m_uvs);
        mesh->SetIndices(m_indices);
        return mesh;
    }

private:
    /// `vertexAt` gives a position and a normal. Seen from the front, columns run right and rows up.
    template <class VertexAt>
    void AddGrid(int columns, int rows, VertexAt vertexAt) {
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                // Counting on from the vertices already there lets several grids share one mesh.
                // The row `above` is named before it is added. A lone square gives 0, 2, 3 and 0,
                // 3, 1, clockwise from the front.
                const std::uint32_t here = m_positions.size(), above = here + columns + 1;
                const auto [position, normal] = vertexAt(column, row);
                m_positions.push_back(position);
                m_normals.push_back(normal);
                m_uvs.push_back({static_cast<float>(column) / columns, static_cast<float>(row) / rows});
                if (row < rows && column < columns)
                    m_indices.insert(m_indices.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }

    std::vector<Vector3> m_positions, m_normals;
    std::vector<Vector2> m_uvs;
    std::vector<std::uint32_t> m_indices;
};

const struct {
    Primitive shape;
    const char* name;
    void (*build)(Builder&);
} kShapes[] = {
    {Primitive::Quad, "Quad", [](Builder& mesh) { mesh.AddSquare({}, Vector3::Right, Vector3::Up); }},
    {Primitive::Plane, "Plane", [](Builder& mesh) { mesh.AddSquare({}, Vector3::Right, Vector3::Forward); }},
    {Primitive::Cube, "Cube", [](Builder& mesh) { mesh.AddCube(); }},
    {Primitive::Sphere, "Sphere", [](Builder& mesh) { mesh.AddRound(0); }},
    {Primitive::Capsule, "Capsule", [](Builder& mesh) { mesh.AddRound(1); }},
};

}  // namespace

Ref<Mesh> Primitives::MeshOf(Primitive shape) {
    // Runs parallel to kShapes: a mesh has the index of its table entry and stays empty until it
    // is first asked for.
    static Ref<Mesh> meshes[std::size(kShapes)];
    for (size_t i = 0; i < std::size(kShapes); ++i) {
        if (kShapes[i].shape != shape) continue;
        if (!meshes[i]) {
            Builder builder;
            kShapes[i].build(builder);
            meshes[i] = builder.Finish();
            meshes[i]->SetName(kShapes[i].name);
        }
        return meshes[i];
    }
    return nullptr;
}

Ref<Material> Primitives::PlainMaterial() {
    static Ref<Material> material;
    if (!material) material = Make<Material>(Shader::Find("Lit/Diffuse"));
    return material;
}

Ref<SceneObject> Primitives::Create(Primitive shape) {
    const auto object = SceneObject::Create(MeshOf(shape)->Name());
    const auto renderer = object->Add<MeshRenderer>();
    renderer->shape = shape;
    renderer->SetSharedMaterial(PlainMaterial());
    return object;
}

VANTOR_ENUM(Primitive, None, Quad, Plane, Cube, Sphere, Capsule);
VANTOR_TYPE(Primitives, [](Type<Primitives>& type) { VANTOR_MEMBERS(type, MeshOf, Create); });

}  // namespace vantor
