#pragma once

#include <array>

#include "engine/render/GpuObject.h"
#include "engine/render/PropertyBlock.h"

namespace vantor {

struct ShaderSource;

/// Where a mesh's lists reach a program.
enum VertexSlot : unsigned { kPositionSlot, kNormalSlot, kUvSlot, kSecondUvSlot, kColorSlot };

/// One compiled variant of a shader's pass. For the renderer's own use.
class ShaderProgram {
public:
    /// Where uniforms get their values: from the first block that has the property. Some may be null.
    using Blocks = std::array<const PropertyBlock*, 4>;

    /// Bit n of `keywordMask` defines the shader's keyword n. Code that does not compile is an Error.
    ShaderProgram(const ShaderSource& source, int pass, std::uint32_t keywordMask);

    /// Makes it the program in use. A texture that is missing, or is the `target`, reads as its
    /// namesake among `defaults`, or else as white.
    void Use(const Blocks& blocks, const PropertyBlock& defaults, const Texture* target);

private:
    struct Uniform {
        int id;
        int location;
        unsigned type;
        bool isTexelSize = false;  ///< Of the texture `id`.
        Matrix4 sent{{}, {}, {}, {}};  ///< What the program holds; a vector is the first column.
    };

    void FindUniforms();
    static void Send(Uniform& uniform, Vector4 value);

    GpuObject m_program{GpuObject::Kind::Program};
    std::vector<Uniform> m_uniforms;
};

}  // namespace vantor
