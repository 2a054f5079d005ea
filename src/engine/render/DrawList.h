#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/meta/Ref.h"

namespace vantor {

class Camera;
class Material;
class Mesh;
class Renderer;
class Shader;

/// What one camera sees, in the order to draw it. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Finds the renderers in the camera's view, notes on each that it was seen, and then tells those
    /// that listen (DrawListener) that they are about to be drawn. With a `replacement`, each material
    /// draws with its passes as Camera::RenderWithShader says.
    void Gather(const Camera& camera, Shader* replacement = nullptr, const std::string& tag = {});
    /// Draws them into the current target, then what the projectors throw on them. Nothing may be
    /// destroyed between the two.
    void Draw();
    /// Draws every surface with one material instead, and no projectors.
    void DrawWith(const Material& material);

private:
    struct Item {
        /// Queue, sorting order, distance; then the renderer and its material, so that ties never flicker.
        std::tuple<int, int, float, std::uint64_t, int> order;
        Renderer* renderer;
        Mesh* mesh;
        const Material* material;  ///< Null when it is missing.
        int part;
        int pass;  ///< Of the replacement, or every pass.
    };

    void Add(Renderer& renderer, Mesh& mesh, float ahead);
    void DrawProjections();

    const Camera* m_camera = nullptr;
    Shader* m_replacement = nullptr;
    std::string m_tag;
    std::vector<Item> m_items;
    std::vector<Renderer*> m_seen;
    std::vector<Ref<Renderer>> m_listened;
    std::vector<const Renderer*> m_otherLevels;  ///< Of DetailLevels, those that this camera does not draw.
};

}  // namespace vantor
