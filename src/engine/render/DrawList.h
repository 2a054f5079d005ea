#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace vantor {

class Camera;
class Material;
class Mesh;
class Renderer;

/// What one camera sees, in the order to draw it. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Finds the renderers in the camera's view, and notes on each that it was seen.
    void Gather(const Camera& camera);
    /// Draws them into the current target. Nothing may be destroyed between the two.
    void Draw();

private:
    struct Item {
        /// Queue, sorting order, distance; then the renderer and its material, so that ties never flicker.
        std::tuple<int, int, float, std::uint64_t, int> order;
        Renderer* renderer;
        Mesh* mesh;
        const Material* material;  ///< Null when it is missing.
        int part;
    };

    void Add(Renderer& renderer, Mesh& mesh, float ahead);

    std::vector<Item> m_items;
};

}  // namespace vantor
