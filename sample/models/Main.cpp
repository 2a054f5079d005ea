// Makes the sample's traveller: a skinned glTF model of seven bones, and his clips, one ".anim" file each.
//   orvalen-sample-models FOLDER
// writes FOLDER/Models/Traveller.glb, FOLDER/Animation/Traveller/Idle.anim and .../Walk.anim. The clips name
// the same bones, so that they play on any copy of the model. Every number is worked out here, so the files
// are the same on every run.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using Vector3 = std::array<float, 3>;

/// The bones, each under the one before it that it names, at its place in its parent's space (glTF's axes:
/// x to the figure's left, y up, z ahead).
struct Bone {
    const char* name;
    int parent;
    Vector3 place;
};
constexpr Bone kBones[] = {
    {"Hips", -1, {0, 0.95f, 0}},          {"Spine", 0, {0, 0.1f, 0}},
    {"Head", 1, {0, 0.55f, 0}},           {"LeftArm", 1, {0.36f, 0.45f, 0}},
    {"RightArm", 1, {-0.36f, 0.45f, 0}},  {"LeftLeg", 0, {0.15f, -0.05f, 0}},
    {"RightLeg", 0, {-0.15f, -0.05f, 0}},
};
constexpr int kBoneCount = static_cast<int>(std::size(kBones));

Vector3 BoundPlace(int bone) {
    Vector3 place{};
    for (int at = bone; at >= 0; at = kBones[at].parent) {
        for (int i = 0; i < 3; ++i) place[i] += kBones[at].place[i];
    }
    return place;
}

struct Surface {
    const char* name;
    float red, green, blue;
};
constexpr Surface kSurfaces[] = {
    {"Cloth", 0.25f, 0.37f, 0.55f},  {"Skin", 0.91f, 0.76f, 0.63f},  {"Leather", 0.42f, 0.29f, 0.2f},
    {"Trousers", 0.3f, 0.25f, 0.2f}, {"Scarf", 0.85f, 0.42f, 0.25f},
};
enum SurfaceIndex { kCloth, kSkin, kLeather, kTrousers, kScarf };

/// A box moved wholly by one bone, in the model's space as bound.
struct Block {
    int bone;
    int surface;
    Vector3 center, size;
};
constexpr Block kBlocks[] = {
    {1, kCloth, {0, 1.33f, 0}, {0.56f, 0.6f, 0.34f}},            // chest
    {0, kCloth, {0, 0.95f, 0}, {0.5f, 0.22f, 0.3f}},             // belly
    {2, kSkin, {0, 1.78f, 0.01f}, {0.34f, 0.36f, 0.34f}},        // head
    {2, kSkin, {0, 1.76f, 0.19f}, {0.07f, 0.08f, 0.06f}},        // nose, so that his front shows
    {2, kLeather, {0, 1.98f, 0}, {0.56f, 0.05f, 0.56f}},         // brim
    {2, kLeather, {0, 2.06f, 0}, {0.32f, 0.13f, 0.32f}},         // crown
    {1, kScarf, {0, 1.6f, 0.02f}, {0.4f, 0.08f, 0.38f}},         // scarf
    {1, kLeather, {0, 1.3f, -0.27f}, {0.42f, 0.48f, 0.2f}},      // pack, on his back
    {3, kCloth, {0.36f, 1.27f, 0}, {0.14f, 0.56f, 0.16f}},       // left arm
    {4, kCloth, {-0.36f, 1.27f, 0}, {0.14f, 0.56f, 0.16f}},      // right arm
    {3, kSkin, {0.36f, 0.95f, 0}, {0.12f, 0.1f, 0.12f}},         // left hand
    {4, kSkin, {-0.36f, 0.95f, 0}, {0.12f, 0.1f, 0.12f}},        // right hand
    {5, kTrousers, {0.15f, 0.46f, 0}, {0.18f, 0.88f, 0.2f}},     // left leg
    {6, kTrousers, {-0.15f, 0.46f, 0}, {0.18f, 0.88f, 0.2f}},    // right leg
    {5, kLeather, {0.15f, 0.04f, 0.05f}, {0.2f, 0.08f, 0.3f}},   // left boot
    {6, kLeather, {-0.15f, 0.04f, 0.05f}, {0.2f, 0.08f, 0.3f}},  // right boot
};

/// The binary chunk of a glTF file and the accessors into it.
class Buffer {
public:
    int Floats(const std::vector<float>& numbers, const char* type, int count) {
        return Add(numbers.data(), numbers.size() * 4, 5126, type, count);
    }
    int Bytes(const std::vector<std::uint8_t>& numbers, const char* type, int count) {
        return Add(numbers.data(), numbers.size(), 5121, type, count);
    }
    int Shorts(const std::vector<std::uint16_t>& numbers) {
        return Add(numbers.data(), numbers.size() * 2, 5123, "SCALAR", static_cast<int>(numbers.size()));
    }
    Json& Accessor(int index) { return m_accessors[index]; }

    void Into(Json& file) const {
        file["accessors"] = m_accessors;
        file["bufferViews"] = Json::array({{{"buffer", 0}, {"byteLength", m_data.size()}}});
        file["buffers"] = Json::array({{{"byteLength", m_data.size()}}});
    }
    const std::string& Data() const { return m_data; }

private:
    int Add(const void* numbers, size_t size, int componentType, const char* type, int count) {
        m_data.resize((m_data.size() + 3) / 4 * 4, '\0');
        m_accessors.push_back({{"bufferView", 0},
                               {"byteOffset", m_data.size()},
                               {"componentType", componentType},
                               {"count", count},
                               {"type", type}});
        m_data.append(static_cast<const char*>(numbers), size);
        return static_cast<int>(m_accessors.size()) - 1;
    }

    std::string m_data;
    Json m_accessors = Json::array();
};

std::string Glb(const Json& file, const std::string& data) {
    const auto number = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), 4);
    };
    const auto chunk = [&](std::string_view kind, std::string body, char pad) {
        body.resize((body.size() + 3) / 4 * 4, pad);
        return number(static_cast<std::uint32_t>(body.size())).append(kind) + body;
    };
    const std::string chunks = chunk("JSON", file.dump(), ' ') + chunk({"BIN", 4}, data, '\0');
    return "glTF" + number(2) + number(static_cast<std::uint32_t>(12 + chunks.size())) + chunks;
}

constexpr int kSurfaceCount = static_cast<int>(std::size(kSurfaces));

/// The bones as nodes 0 to 6, and with the body a node for each surface after them, named after it. The
/// scene's roots are the hips and the surfaces.
Json Nodes(bool withBody) {
    Json nodes = Json::array();
    for (int bone = 0; bone < kBoneCount; ++bone) {
        Json node = {{"name", kBones[bone].name}, {"translation", kBones[bone].place}};
        Json children = Json::array();
        for (int child = 0; child < kBoneCount; ++child) {
            if (kBones[child].parent == bone) children.push_back(child);
        }
        if (!children.empty()) node["children"] = children;
        nodes.push_back(node);
    }
    for (int surface = 0; withBody && surface < kSurfaceCount; ++surface)
        nodes.push_back({{"name", kSurfaces[surface].name}, {"mesh", surface}, {"skin", 0}});
    return nodes;
}

Json Start(bool withBody) {
    Json file = {{"asset", {{"version", "2.0"}, {"generator", "orvalen-sample-models"}}},
                 {"scenes", Json::array({{{"nodes", Json::array({0})}}})},
                 {"nodes", Nodes(withBody)}};
    for (int surface = 0; withBody && surface < kSurfaceCount; ++surface)
        file["scenes"][0]["nodes"].push_back(kBoneCount + surface);
    return file;
}

std::string Model() {
    Json file = Start(true);
    Buffer buffer;
    // Each surface is a mesh of its own, so that a trail, which adds its material to each renderer of the
    // figure, copies all of him; each block gives its surface six faces of four corners.
    Json meshes = Json::array();
    for (int surface = 0; surface < kSurfaceCount; ++surface) {
        std::vector<float> positions, normals, weights;
        std::vector<std::uint8_t> joints;
        std::vector<std::uint16_t> indices;
        for (const Block& block : kBlocks) {
            if (block.surface != surface) continue;
            for (int axis = 0; axis < 3; ++axis) {
                for (const float side : {-1.0f, 1.0f}) {
                    // The face's normal is `axis` times `side`; u and v run along the other two axes so that
                    // the corners go round counter-clockwise seen from outside.
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    const auto first = static_cast<std::uint16_t>(positions.size() / 3);
                    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                    for (const auto& corner : corners) {
                        Vector3 point = block.center;
                        point[axis] += side * block.size[axis] / 2;
                        point[u] += corner[0] * side * block.size[u] / 2;
                        point[v] += corner[1] * block.size[v] / 2;
                        positions.insert(positions.end(), point.begin(), point.end());
                        Vector3 normal{};
                        normal[axis] = side;
                        normals.insert(normals.end(), normal.begin(), normal.end());
                        joints.insert(joints.end(), {static_cast<std::uint8_t>(block.bone), 0, 0, 0});
                        weights.insert(weights.end(), {1, 0, 0, 0});
                    }
                    for (const int i : {0, 1, 2, 0, 2, 3})
                        indices.push_back(static_cast<std::uint16_t>(first + i));
                }
            }
        }
        const int count = static_cast<int>(positions.size() / 3);
        const int position = buffer.Floats(positions, "VEC3", count);
        // glTF asks for the corners of the positions' box.
        Vector3 least{positions[0], positions[1], positions[2]}, most = least;
        for (size_t i = 0; i < positions.size(); ++i) {
            least[i % 3] = std::min(least[i % 3], positions[i]);
            most[i % 3] = std::max(most[i % 3], positions[i]);
        }
        buffer.Accessor(position)["min"] = least;
        buffer.Accessor(position)["max"] = most;
        const Json part = {{"attributes",
                            {{"POSITION", position},
                             {"NORMAL", buffer.Floats(normals, "VEC3", count)},
                             {"JOINTS_0", buffer.Bytes(joints, "VEC4", count)},
                             {"WEIGHTS_0", buffer.Floats(weights, "VEC4", count)}}},
                           {"indices", buffer.Shorts(indices)},
                           {"material", surface}};
        meshes.push_back({{"name", kSurfaces[surface].name}, {"primitives", Json::array({part})}});
    }
    file["meshes"] = meshes;

    Json materials = Json::array();
    for (const Surface& surface : kSurfaces) {
        materials.push_back(
            {{"name", surface.name},
             {"pbrMetallicRoughness",
              {{"baseColorFactor", {surface.red, surface.green, surface.blue, 1}}, {"metallicFactor", 0}}}});
    }
    file["materials"] = materials;

    // Each bone stands unturned as bound, so its inverse bind only moves back from its place.
    std::vector<float> inverseBinds;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const Vector3 place = BoundPlace(bone);
        inverseBinds.insert(inverseBinds.end(),
                            {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -place[0], -place[1], -place[2], 1});
    }
    Json joints = Json::array();
    for (int bone = 0; bone < kBoneCount; ++bone) joints.push_back(bone);
    file["skins"] = Json::array({{{"name", "Traveller"},
                                  {"joints", joints},
                                  {"inverseBindMatrices", buffer.Floats(inverseBinds, "MAT4", kBoneCount)}}});
    buffer.Into(file);
    return Glb(file, buffer.Data());
}

/// How a clip moves the bones: for each bone and each time of the clip, a turn about glTF's x (degrees,
/// positive swinging the bone's lower end backwards) and about y, and the hips' rise.
struct Pose {
    std::array<float, kBoneCount> swing{}, turn{};
    float rise = 0;
};

std::string Clip(const char* name, float length, int keys, const std::function<Pose(float)>& poseAt) {
    Json file = Start(false);
    Buffer buffer;
    std::vector<float> times;
    for (int key = 0; key <= keys; ++key)
        times.push_back(length * static_cast<float>(key) / static_cast<float>(keys));
    const int input = buffer.Floats(times, "SCALAR", keys + 1);
    buffer.Accessor(input)["min"] = {0};
    buffer.Accessor(input)["max"] = {length};

    Json samplers = Json::array(), channels = Json::array();
    const auto add = [&](int node, const char* path, const std::vector<float>& values, const char* type) {
        samplers.push_back({{"input", input}, {"output", buffer.Floats(values, type, keys + 1)}});
        channels.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", node}, {"path", path}}}});
    };
    std::vector<float> rises;
    std::vector<std::vector<float>> turns(kBoneCount);
    for (const float time : times) {
        const Pose pose = poseAt(time / length);
        const Vector3 hips = kBones[0].place;
        rises.insert(rises.end(), {hips[0], hips[1] + pose.rise, hips[2]});
        for (int bone = 0; bone < kBoneCount; ++bone) {
            // A turn about y after a swing about x, as a quaternion (x, y, z, w).
            const float x = pose.swing[bone] * std::numbers::pi_v<float> / 360;
            const float y = pose.turn[bone] * std::numbers::pi_v<float> / 360;
            turns[bone].insert(turns[bone].end(), {std::cos(y) * std::sin(x), std::sin(y) * std::cos(x),
                                                   -std::sin(y) * std::sin(x), std::cos(y) * std::cos(x)});
        }
    }
    add(0, "translation", rises, "VEC3");
    for (int bone = 0; bone < kBoneCount; ++bone) add(bone, "rotation", turns[bone], "VEC4");
    file["animations"] = Json::array({{{"name", name}, {"samplers", samplers}, {"channels", channels}}});
    buffer.Into(file);
    return Glb(file, buffer.Data());
}

enum BoneIndex { kHips, kSpine, kHead, kLeftArm, kRightArm, kLeftLeg, kRightLeg };

/// Standing: he breathes, and looks about now and then. Two seconds.
Pose Idle(float phase) {
    const float wave = std::sin(2 * std::numbers::pi_v<float> * phase);
    Pose pose;
    pose.swing[kSpine] = 2 * wave;
    pose.swing[kLeftArm] = pose.swing[kRightArm] = -3 * wave;
    pose.turn[kHead] = 12 * std::sin(2 * std::numbers::pi_v<float> * phase + 1);
    pose.rise = 0.01f * wave;
    return pose;
}

/// A stride of each leg in a second, the arms swinging against the legs.
Pose Walk(float phase) {
    const float stride = std::sin(2 * std::numbers::pi_v<float> * phase);
    Pose pose;
    pose.swing[kLeftLeg] = -28 * stride;
    pose.swing[kRightLeg] = 28 * stride;
    pose.swing[kLeftArm] = 24 * stride;
    pose.swing[kRightArm] = -24 * stride;
    pose.swing[kSpine] = -4;
    pose.turn[kSpine] = 5 * stride;
    pose.rise = 0.04f * std::abs(std::cos(2 * std::numbers::pi_v<float> * phase)) - 0.02f;
    return pose;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argumentCount, char** arguments) {
    std::string folder;
    CLI::App line("Makes the sample's traveller model and clips");
    line.add_option("FOLDER", folder, "The content tree's BundleData folder")->required();
    try {
        line.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        return line.exit(error) == 0 ? 0 : 2;
    }
    try {
        Write(std::filesystem::path(folder) / "Models/Traveller.glb", Model());
        Write(std::filesystem::path(folder) / "Animation/Traveller/Idle.anim", Clip("Idle", 2, 24, Idle));
        Write(std::filesystem::path(folder) / "Animation/Traveller/Walk.anim", Clip("Walk", 1, 16, Walk));
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvalen-sample-models: {}\n", error.what());
        return 1;
    }
}
