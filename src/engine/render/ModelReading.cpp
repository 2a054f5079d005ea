// glTF is right-handed, has counter-clockwise fronts and counts texture rows from the top. Mirroring x,
// reversing each triangle and flipping v make it ours.

#include <tiny_gltf.h>

#include <algorithm>
#include <optional>

#include "engine/base/Text.h"
#include "engine/math/Matrix4.h"
#include "engine/render/Model.h"

namespace vantor {
namespace {

// An index from the file is held against its list here, so a damaged file ends in a FormatError,
// not in a read outside the list. The result refers into the list and lives no longer than it
// does.
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list)) throw FormatError("there is no {} {}", what, index);
    return list[index];
}

/// An index that may be -1.
template <class T>
int Checked(const std::vector<T>& list, int index, std::string_view what) {
    // Only -1 stands for none; -2, or an index past the end, still throws.
    if (index != -1) At(list, index, what);
    return index;
}

// Numbers past the end of the list read as 0, so an absent translation, which is an empty list,
// becomes the origin. With `first` at 8 it takes numbers 8 to 11, the third column of a matrix.
Vector4 ToVector(const std::vector<double>& numbers, size_t first = 0) {
    const auto at = [&](size_t i) {
        return first + i < numbers.size() ? static_cast<float>(numbers[first + i]) : 0;
    };
    return {at(0), at(1), at(2), at(3)};
}

// Serves positions, normals and the axes of a matrix alike, and drops w: (2, 3, 4, 1) becomes (-2,
// 3, 4).
Vector3 Mirrored(Vector4 v) {
    return {-v.x, v.y, v.z};
}

// A v of 0.25 from the top becomes 0.75 from the bottom.
Vector2 FlippedUv(Vector4 v) {
    return {v.x, 1 - v.y};
}

Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

/// The elements that an accessor names, which are known to lie inside their buffer.
class Elements {
public:
    // All bounds are checked once here, so that Number can read without checks. The file must
    // outlive this object, which keeps a reference to the accessor and a pointer into the buffer.
    Elements(const tinygltf::Model& file, int index) : m_accessor(At(file.accessors, index, "accessor")) {
        if (m_accessor.sparse.isSparse)
            throw FormatError("accessor {} is sparse, which is not supported", index);
        const auto& view = At(file.bufferViews, m_accessor.bufferView, "buffer view");
        const auto& bytes = At(file.buffers, view.buffer, "buffer").data;
        // The library answers -1 for a type or stride that it cannot make out, which the test for
        // less than 1 below turns into an error.
        m_numberSize = tinygltf::GetComponentSizeInBytes(m_accessor.componentType);
        m_width = tinygltf::GetNumComponentsInType(m_accessor.type);
        m_stride = m_accessor.ByteStride(view);

        // Each number is first held against the buffer's size, so that the sums cannot overflow.
        const size_t start = view.byteOffset + m_accessor.byteOffset;
        // The last element needs only its own width, not a whole stride. Three elements of three
        // floats at stride 12 from byte 100 end at 100 + 2 * 12 + 12 = 136, which may equal the
        // buffer's size but not pass it. An empty accessor is refused first, as Count() - 1 would
        // wrap round.
        if (std::min({m_numberSize, m_width, m_stride}) < 1 || Count() == 0 ||
            std::max({view.byteOffset, m_accessor.byteOffset, Count()}) > bytes.size() ||
            start + (Count() - 1) * m_stride + m_width * m_numberSize > bytes.size()) {
            throw FormatError("accessor {} does not lie in its buffer", index);
        }
        m_start = bytes.data() + start;
    }

    size_t Count() const { return m_accessor.count; }
    /// Numbers in each element.
    int Width() const { return m_width; }

    // The caller keeps `element` below Count() and `component` below Width(). Signed integers and
    // doubles end in the default case and throw.
    double Number(size_t element, int component = 0) const {
        const std::uint8_t* place = m_start + element * m_stride + component * m_numberSize;
        switch (m_accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(place);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(place);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(place);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(place);
            default: throw FormatError("numbers of type {} are not supported", m_accessor.componentType);
        }
    }

    /// Components that it lacks are 1.
    Vector4 Vector(size_t element) const {
        // So a colour of three components gets an alpha of 1.
        const auto at = [&](int i) { return i < m_width ? static_cast<float>(Number(element, i)) : 1; };
        return {at(0), at(1), at(2), at(3)};
    }

private:
    template <class T>
    double Load(const std::uint8_t* place) const {
        // The bytes are copied out because a place in the buffer need not be aligned for T.
        T number;
        std::memcpy(&number, place, sizeof number);
        if (!std::isfinite(number)) throw FormatError("a number is not finite");
        // A normalized byte of 51 becomes 51 / 255 = 0.2; one that is not normalized, such as a
        // joint's index, stays 51.
        return m_accessor.normalized ? number / static_cast<double>(std::numeric_limits<T>::max()) : number;
    }

    const tinygltf::Accessor& m_accessor;
    const std::uint8_t* m_start;
    int m_numberSize, m_width, m_stride;
};

/// For a part that has none: each vertex faces as the triangles around it do.
void AddNormals(Model::Shape& shape, size_t firstVertex, size_t firstIndex) {
    // The normals of earlier parts stay as they are. The sums below count on a new Vector3 being
    // zero.
    shape.normals.resize(shape.positions.size());
    for (size_t i = firstIndex; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.positions[shape.indices[i + n]]; };
        // Both sides are made unit length first, so a triangle weighs by the sine of its angle at
        // corner 0 and not by its area. Mirroring x turns the cross product round and the reversed
        // corners turn it back, so it points out of the front.
        const Vector3 facing =
            Cross((corner(1) - corner(0)).Normalized(), (corner(2) - corner(0)).Normalized());
        for (int n = 0; n < 3; ++n) shape.normals[shape.indices[i + n]] += facing;
    }
    // Only this part's normals are sums; those before `firstVertex` were finished with their own
    // parts.
    for (Vector3& normal : std::span(shape.normals).subspan(firstVertex)) normal = normal.Normalized();
}

// Needs the part's positions in the shape already, since their number is the limit for its
// indices. Without an accessor the vertices are taken in order, three to a triangle.
void AddTriangles(const tinygltf::Model& file, int accessor, size_t firstVertex, Model::Shape& shape) {
    const size_t vertexCount = shape.positions.size() - firstVertex;
    const auto indices = accessor >= 0 ? std::optional(Elements(file, accessor)) : std::nullopt;
    const size_t count = indices ? indices->Count() : vertexCount;
    if (count % 3 != 0) throw FormatError("the mesh \"{}\" has a broken triangle", shape.name);
    for (size_t i = 0; i < count; ++i) {
        // Swaps the first and last corner of each triangle: 0, 1, 2 are read as 2, 1, 0, and 3, 4,
        // 5 as 5, 4, 3.
        const size_t reversed = i - i % 3 + (2 - i % 3);
        const double vertex = indices ? indices->Number(reversed) : reversed;
        // The file counts vertices from the start of the part, the shape from the start of the
        // mesh. In a part of 4 vertices after 10 others, 3 becomes 13, while 4 throws instead of
        // reaching into another part.
        if (vertex < 0 || vertex >= vertexCount)
            throw FormatError("the mesh \"{}\" lacks vertex {}", shape.name, vertex);
        shape.indices.push_back(firstVertex + static_cast<size_t>(vertex));
    }
}

// Appends one primitive to its mesh's shape. After each call every list for vertices is either
// empty or as long as `positions`. Positions come first because the others are measured against
// them, and triangles come before normals because AddNormals walks them.
void AddPart(const tinygltf::Model& file, const tinygltf::Primitive& part, Model::Shape& shape) {
    if (part.mode != TINYGLTF_MODE_TRIANGLES)
        throw FormatError("the mesh \"{}\" is not of triangles", shape.name);
    const size_t firstVertex = shape.positions.size(), firstIndex = shape.indices.size();
    const auto append = [&](const char* attribute, auto& list, auto convert) {
        if (!part.attributes.contains(attribute)) return false;
        const Elements elements(file, part.attributes.at(attribute));
        // Fills in for earlier parts that lacked the attribute: if 10 vertices had no colours and
        // the next 4 do, the list gets 10 default entries and then the 4.
        list.resize(firstVertex);
        for (size_t i = 0; i < elements.Count(); ++i) list.push_back(convert(elements.Vector(i)));
        if (list.size() != shape.positions.size())
            throw FormatError("{} is not one for each vertex", attribute);
        return true;
    };
    if (!append("POSITION", shape.positions, Mirrored))
        throw FormatError("the mesh \"{}\" has no positions", shape.name);
    AddTriangles(file, part.indices, firstVertex, shape);
    if (!append("NORMAL", shape.normals, Mirrored)) AddNormals(shape, firstVertex, firstIndex);
    if (!append("TEXCOORD_0", shape.uvs, FlippedUv)) shape.uvs.resize(shape.positions.size());
    // An optional list stays empty until some part has the attribute; from then on, parts without
    // it are padded to keep the lists level.
    if (!append("TEXCOORD_1", shape.secondUvs, FlippedUv) && !shape.secondUvs.empty())
        shape.secondUvs.resize(shape.positions.size());
    if (!append("COLOR_0", shape.colors, ToColor) && !shape.colors.empty())
        shape.colors.resize(shape.positions.size());
    const auto asIs = [](Vector4 v) { return v; };
    if (!append("JOINTS_0", shape.joints, asIs) && !shape.joints.empty())
        shape.joints.resize(shape.positions.size());
    if (!append("WEIGHTS_0", shape.weights, asIs) && !shape.weights.empty())
        shape.weights.resize(shape.positions.size());

    // The first part gets no entry, as it starts at 0. Two parts, the first with 6 indices, give
    // `partStarts` {6} and two surfaces. This must come before the surface is added, since the
    // empty list marks the first part.
    if (!shape.surfaces.empty()) shape.partStarts.push_back(firstIndex);
    shape.surfaces.push_back(Checked(file.materials, part.material, "material"));
}

// Makes one picture for each texture, not for each image, because the sampler belongs to the
// texture. Two textures of one image decode it twice.
Model::Picture ReadPicture(const tinygltf::Model& file, const tinygltf::Texture& texture) {
    const auto& image = At(file.images, texture.source, "image");
    if (image.image.empty()) throw FormatError("image {} is not embedded", texture.source);
    Model::Picture picture{texture.name.empty() ? image.name : texture.name, Image::FromPng(image.image)};
    // Without a sampler the picture keeps its defaults, smooth and repeating.
    if (texture.sampler < 0) return picture;
    const auto& sampler = At(file.samplers, texture.sampler, "sampler");
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) picture.filter = TextureFilter::Nearest;
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) picture.wrap = TextureWrap::Clamp;
    return picture;
}

// The texture's index serves as the picture's index, because Read makes the pictures in the order
// of the file's textures. MASK counts as transparent just as BLEND does.
Model::Surface ReadSurface(const tinygltf::Model& file, const tinygltf::Material& material) {
    const auto& base = material.pbrMetallicRoughness;
    return {material.name, ToColor(ToVector(base.baseColorFactor)),
            Checked(file.textures, base.baseColorTexture.index, "texture"), material.alphaMode != "OPAQUE"};
}

// A node has either a matrix, which is taken apart here, or a separate translation, rotation and
// scale, each of which may be absent.
void ReadPose(const tinygltf::Node& from, Model::Node& node) {
    if (!from.matrix.empty()) {
        const auto column = [&](int n) { return ToVector(from.matrix, 4 * n); };
        const Matrix4 matrix{column(0), column(1), column(2), column(3)};
        node.position = Mirrored(matrix.c3);
        // Two axes are enough to fix a rotation. A matrix that mirrors cannot be a rotation alone,
        // so its flip goes into the x scale: an x column of length 2 then gives -2.
        node.rotation = Quaternion::LookAlong(Mirrored(matrix.c2), Mirrored(matrix.c1));
        node.scale = {matrix.c0.XYZ().Length() * (matrix.Mirrors() ? -1 : 1), matrix.c1.XYZ().Length(),
                      matrix.c2.XYZ().Length()};
        return;
    }
    node.position = Mirrored(ToVector(from.translation));
    // An absent rotation reads as all zeros and leaves the node's default. Mirroring x turns
    // rotations about y and z the other way and leaves those about x: (0, 0.7, 0, 0.7) becomes (0,
    // -0.7, 0, 0.7).
    if (const Vector4 turn = ToVector(from.rotation); turn != Vector4{})
        node.rotation = {turn.x, -turn.y, -turn.z, turn.w};
    // Mirroring does not change a scale. An absent one must not be read, as it would come out as
    // zero.
    if (!from.scale.empty()) node.scale = ToVector(from.scale).XYZ();
}

/// `ours` becomes the index in the result of each node of the file, or -1.
std::vector<Model::Node> ReadNodes(const tinygltf::Model& file, std::vector<int>& ours) {
    std::vector<Model::Node> nodes;
    // Done before the early return, so that `ours` has an entry for each node even in a file
    // without scenes. ReadSkin and ReadMotion index it by the file's nodes.
    ours.assign(file.nodes.size(), -1);
    if (file.scenes.empty()) return nodes;
    std::vector<std::pair<int, int>> found;  // A node of the file, and its parent among ours.
    // The library gives -1 when the file names no default scene; the first one is taken then.
    for (const int root : At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes)
        found.emplace_back(root, -1);
    // The list grows while it is walked, level by level, so parents land before their children.
    // Each entry makes one node, so `i` is also the node's index among ours, and its children's
    // parent.
    for (size_t i = 0; i < found.size(); ++i) {
        const auto& from = At(file.nodes, found[i].first, "node");
        // Nodes in a cycle would be found again without end. A lone node that is its own child
        // makes two entries for one node and throws here.
        if (found.size() > file.nodes.size()) throw FormatError("the nodes are not a tree");
        nodes.push_back({from.name, found[i].second, Checked(file.meshes, from.mesh, "mesh")});
        ours[found[i].first] = static_cast<int>(i);
        nodes.back().skin = Checked(file.skins, from.skin, "skin");
        ReadPose(from, nodes.back());
        for (const int child : from.children) found.emplace_back(child, i);
    }
    return nodes;
}

/// A matrix of glTF's axes in ours: x is mirrored on both sides.
Matrix4 Mirrored(const Elements& matrices, size_t element) {
    const auto at = [&](int i) { return static_cast<float>(matrices.Number(element, i)); };
    Matrix4 m;
    // Only numbers with x as either their row or their column change sign, not both: number 0 is
    // mirrored twice and stays, while 12, the x of the translation, is negated. The caller makes
    // sure that there are 16 numbers.
    m.c0 = {at(0), -at(1), -at(2), -at(3)};
    m.c1 = {-at(4), at(5), at(6), at(7)};
    m.c2 = {-at(8), at(9), at(10), at(11)};
    m.c3 = {-at(12), at(13), at(14), at(15)};
    return m;
}

// Needs `ours` from ReadNodes, as joints are stored by their index in Model::nodes.
Model::Skin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& skin, const std::vector<int>& ours) {
    Model::Skin read;
    for (const int joint : skin.joints) {
        At(file.nodes, joint, "node");
        if (ours[joint] < 0) throw FormatError("a joint of skin \"{}\" is not in the scene", skin.name);
        read.joints.push_back(ours[joint]);
    }
    // A skin without an accessor for its matrices keeps the default Matrix4 for each joint.
    read.inverseBinds.resize(read.joints.size());
    if (skin.inverseBindMatrices >= 0) {
        const Elements matrices(file, skin.inverseBindMatrices);
        // Matrices beyond the number of joints are allowed and left unread.
        if (matrices.Width() != 16 || matrices.Count() < read.joints.size())
            throw FormatError("skin \"{}\" lacks bind matrices", skin.name);
        for (size_t i = 0; i < read.joints.size(); ++i) read.inverseBinds[i] = Mirrored(matrices, i);
    }
    return read;
}

Model::Motion ReadMotion(const tinygltf::Model& file, const tinygltf::Animation& animation,
                         const std::vector<int>& ours) {
    using Channel = Model::Motion::Channel;
    const std::pair<std::string_view, Channel> kChannels[] = {
        {"translation", Channel::Position}, {"rotation", Channel::Rotation}, {"scale", Channel::Scale}};
    Model::Motion motion{animation.name, {}};
    for (const auto& channel : animation.channels) {
        const auto known =
            std::ranges::find(kChannels, channel.target_path, &std::pair<std::string_view, Channel>::first);
        At(file.nodes, channel.target_node, "node");
        const int our = ours[channel.target_node];
        // Weights of morph targets are not played, nor nodes outside the scene.
        if (known == std::end(kChannels) || our < 0) continue;
        const auto& sampler = At(animation.samplers, channel.sampler, "sampler");
        const Elements times(file, sampler.input), values(file, sampler.output);
        const bool isCubic = sampler.interpolation == "CUBICSPLINE";
        // A cubic spline stores a tangent, the value and another tangent for each time. The pose
        // for time 2 is therefore value 2 * 3 + 1 = 7.
        const size_t stride = isCubic ? 3 : 1;
        if (values.Count() < times.Count() * stride)
            throw FormatError("animation \"{}\" lacks values", animation.name);

        Model::Motion::Track track{our, known->second, sampler.interpolation == "STEP", {}, {}};
        for (size_t i = 0; i < times.Count(); ++i) {
            const auto time = static_cast<float>(times.Number(i));
            // Equal neighbouring times are allowed; only a step back is refused.
            if (!track.times.empty() && time < track.times.back())
                throw FormatError("the times of animation \"{}\" fall", animation.name);
            Vector4 pose = values.Vector(i * stride + (isCubic ? 1 : 0));
            // Vector fills the missing fourth component with 1, which is set to 0 here. Signs
            // change just as in ReadPose, so that a track fits the resting pose; a scale needs no
            // change.
            if (track.channel == Channel::Position) pose = {-pose.x, pose.y, pose.z, 0};
            if (track.channel == Channel::Rotation) pose = {pose.x, -pose.y, -pose.z, pose.w};
            track.times.push_back(time);
            track.poses.push_back(pose);
        }
        motion.tracks.push_back(std::move(track));
    }
    return motion;
}

/// Keeps an image's file as it is, for ReadPicture.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
               int size, void* file) {
    // The library does not check that an image's view lies in its buffer.
    if (const auto& model = *static_cast<const tinygltf::Model*>(file); image->bufferView >= 0) {
        const auto& view = At(model.bufferViews, image->bufferView, "buffer view");
        const size_t room = At(model.buffers, view.buffer, "buffer").data.size();
        // The offset is tested first, so the subtraction cannot wrap. With 100 bytes of room, an
        // offset of 90 and a length of 20 fails, as 20 is more than 10. A false result makes the
        // whole parse fail.
        if (view.byteOffset > room || view.byteLength > room - view.byteOffset) return false;
    }
    image->image.assign(bytes, bytes + std::max(size, 0));
    return true;
}

// The binary form is known by its first four bytes; anything else is parsed as JSON text.
void Parse(ByteView bytes, tinygltf::Model& file) {
    tinygltf::TinyGLTF parser;
    // KeepImage gets the very model being filled, whose buffers the library reads before the
    // images.
    parser.SetImageLoader(KeepImage, &file);
    // A model may come from the network, so it is not let near the device's files.
    parser.SetFsCallbacks(
        {[](const std::string&, void*) { return false; }, [](const std::string& path, void*) { return path; },
         [](Bytes*, std::string*, const std::string&, void*) { return false; }, nullptr, nullptr});
    std::string error, warning;
    const bool isRead =
        AsText(bytes).starts_with("glTF")
            ? parser.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), bytes.size())
            : parser.LoadASCIIFromString(&file, &error, &warning, AsText(bytes).data(), bytes.size(), "");
    if (!isRead) throw FormatError("the model is damaged: {}", text::Replace(text::Trim(error), "\n", "; "));
}

}  // namespace

// Pictures, surfaces and shapes are made in the file's order, one for one, so its indices hold for
// them unchanged. Nodes are renumbered by ReadNodes, which therefore runs before skins and
// motions.
Model Model::Read(ByteView bytes) {
    tinygltf::Model file;
    Parse(bytes, file);
    Model model;
    for (const auto& texture : file.textures) model.pictures.push_back(ReadPicture(file, texture));
    for (const auto& material : file.materials) model.surfaces.push_back(ReadSurface(file, material));
    for (const auto& mesh : file.meshes) {
        // A mesh without primitives still gets a shape, or the nodes' mesh indices would be off.
        model.shapes.push_back({mesh.name});
        for (const auto& part : mesh.primitives) AddPart(file, part, model.shapes.back());
    }
    std::vector<int> ours;
    model.nodes = ReadNodes(file, ours);
    for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(file, skin, ours));
    for (const auto& animation : file.animations) model.motions.push_back(ReadMotion(file, animation, ours));
    return model;
}

}  // namespace vantor
