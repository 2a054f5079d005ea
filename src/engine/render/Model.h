#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetKind.h"

namespace vantor {

/// What a glTF file holds, checked and turned to the engine's axes. An index of -1 is none.
struct Model {
    /// From a ".glb" file, or a ".gltf" file with its data embedded. A damaged one is an Error. Any thread.
    static Model Read(ByteView file);
    /// A template of the nodes, with the meshes, materials and textures as its parts. It uses up the
    /// pixels. Main thread only.
    LoadedAsset MakeObjects();

    struct Picture {
        std::string name;
        Image image;
        TextureFilter filter = TextureFilter::Smooth;
        TextureWrap wrap = TextureWrap::Repeat;
    };
    struct Surface {
        std::string name;
        Color color;
        int picture = -1;
        bool isTransparent = false;
    };
    struct Shape {
        std::string name;
        std::vector<Vector3> positions, normals;
        std::vector<Vector2> uvs, secondUvs;
        std::vector<Color> colors;
        /// For a skinned mesh: four joints of its skin for each vertex, and how much each moves it.
        std::vector<Vector4> joints, weights;
        std::vector<std::uint32_t> indices;
        std::vector<int> partStarts;  ///< As for Mesh::SetIndices.
        std::vector<int> surfaces;    ///< One for each part.
    };
    struct Node {
        std::string name;
        int parent = -1;  ///< It comes earlier in the list.
        int shape = -1;
        int skin = -1;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
    };

    /// The bones that move the vertices of a skinned mesh.
    struct Skin {
        std::vector<int> joints;            ///< In `nodes`.
        std::vector<Matrix4> inverseBinds;  ///< From the model's space to each joint's, as bound.
    };

    /// A glTF animation: how the poses of nodes change over time.
    struct Motion {
        enum class Channel { Position, Rotation, Scale };
        struct Track {
            int node = -1;  ///< In `nodes`.
            Channel channel = Channel::Position;
            bool isStepped = false;      ///< Else linear; a cubic spline keeps only its values.
            std::vector<float> times;    ///< Seconds, rising.
            std::vector<Vector4> poses;  ///< A position or scale, or a rotation's four components.
        };

        std::string name;
        std::vector<Track> tracks;
    };

    std::vector<Picture> pictures;
    std::vector<Surface> surfaces;
    std::vector<Shape> shapes;
    std::vector<Node> nodes;
    std::vector<Skin> skins;
    std::vector<Motion> motions;
};

}  // namespace vantor
