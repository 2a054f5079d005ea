#pragma once

#include <cstdint>

namespace vantor {

/// Owns one OpenGL object, which is made when it is first needed. For the renderer's own use.
class GpuObject {
public:
    enum class Kind : std::uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : m_kind(kind) {}
    GpuObject(GpuObject&& other) noexcept;
    ~GpuObject() { Release(); }

    bool Exists() const { return m_name != 0; }
    /// Its OpenGL name; this makes it when it does not exist.
    unsigned Name();
    void Release();

private:
    unsigned m_name = 0;
    Kind m_kind;
};

}  // namespace vantor
