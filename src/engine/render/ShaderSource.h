#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace vantor {

/// How a pass's pixels meet the target's. The numbers are OpenGL's; no face is culled for 0.
struct PassState {
    static const PassState Default;

    unsigned sourceFactor, destinationFactor;
    unsigned culledFace;
    unsigned depthTest;
    bool writesDepth;

    bool operator==(const PassState&) const = default;
};

/// A shader file as read (docs/rendering.md). Any thread.
struct ShaderSource {
    /// A malformed text is a FormatError that names `file` and the line.
    static ShaderSource Parse(std::string_view text, std::string_view file);

    struct Property {
        std::string name;
        bool isTexture = false;
        Vector4 value;  ///< For a texture, x is 1 when it is white.
    };
    struct Pass {
        PassState state = PassState::Default;
        std::string vertex;  ///< Empty for the standard one.
        std::string fragment;
        std::map<std::string, std::string, std::less<>> tags;  ///< For replacement by tag.
    };

    std::string name;
    int queue = 2000;
    std::map<std::string, std::string, std::less<>> tags;
    std::vector<std::string> keywords;
    std::vector<Property> properties;
    std::string common;  ///< The properties' uniforms, and the common section.
    std::vector<Pass> passes;
};

}  // namespace vantor
