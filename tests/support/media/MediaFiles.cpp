#include "support/media/MediaFiles.h"

#include <nlohmann/json.hpp>

#include "engine/meta/Json.h"

namespace media {

std::string Wav(int rate, int channels, int frames, std::int16_t value) {
    std::string file;
    const auto put = [&](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>((number >> (8 * i)) & 0xFF);
    };
    const auto dataSize = static_cast<std::uint32_t>(frames * channels * 2);
    file += "RIFF";
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // plain samples
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    file += "data";
    put(dataSize, 4);
    for (int i = 0; i < frames * channels; ++i) put(static_cast<std::uint16_t>(value), 2);
    return file;
}

std::string Glb(const std::string& json, const std::string& buffer) {
    const auto number = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), 4);
    };
    const auto chunk = [&](std::string_view kind, std::string body) {
        body.resize((body.size() + 3) / 4 * 4, ' ');
        return number(body.size()).append(kind) + body;
    };
    const std::string chunks = chunk("JSON", json) + chunk({"BIN", 4}, buffer);
    return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
}

std::string HeroGlb() {
    const float numbers[] = {0,    1,       /* */ 0, 0, 0, 2, 0,           0, /* */ 0,
                             0.5f, /* */ 0, 0,       0, 1, 0, 0.70710678f, 0, 0.70710678f};
    const std::string data(reinterpret_cast<const char*>(numbers), sizeof numbers);
    const vantor::Json json = vantor::Json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Body", "children": [1]}, {"name": "Arm"}],
        "animations": [
            {"name": "Wave", "samplers": [{"input": 0, "output": 1}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
            {"name": "Spin", "samplers": [{"input": 2, "output": 3, "interpolation": "STEP"}], "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 32, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 40, "componentType": 5126, "count": 2, "type": "VEC4"}],
        "bufferViews": [{"buffer": 0, "byteLength": 72}], "buffers": [{"byteLength": 72}]})");
    return Glb(json.dump(), data);
}

}  // namespace media
