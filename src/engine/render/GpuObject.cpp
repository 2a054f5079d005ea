/*
 * Makes and deletes OpenGL objects on demand and keeps count of those alive. Name() creates
 * through a table indexed by the object's kind, Release() deletes through the same table, and both
 * adjust the shared DrawStatistics, whose accessor and restart are defined here too.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/base/Error.h"
#include "engine/device/Window.h"
#include "engine/render/DrawStatistics.h"

namespace vantor {
namespace {

struct Operations {
    void (*create)(GLsizei count, GLuint* names);
    void (*destroy)(GLsizei count, const GLuint* names);
};

/// In the order of GpuObject::Kind.
const Operations kOperations[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

}  // namespace

// The source is left with name 0, so its destructor releases nothing and the object stays counted
// once.
GpuObject::GpuObject(GpuObject&& other) noexcept
    : m_name(std::exchange(other.m_name, 0)), m_kind(other.m_kind) {}

unsigned GpuObject::Name() {
    if (Exists()) return m_name;
    if (!Window::CanDraw()) throw Error("the app does not draw");
    kOperations[static_cast<int>(m_kind)].create(1, &m_name);
    ++DrawStatistics::Current().liveObjects;
    ++DrawStatistics::Current().createdObjects;
    return m_name;
}

void GpuObject::Release() {
    if (!Exists()) return;
    if (Window::CanDraw()) kOperations[static_cast<int>(m_kind)].destroy(1, &m_name);
    m_name = 0;
    --DrawStatistics::Current().liveObjects;
}

DrawStatistics& DrawStatistics::Current() {
    static DrawStatistics statistics;
    return statistics;
}

// The live count must carry over, since Release() subtracts objects that were made in earlier
// periods.
void DrawStatistics::Restart() {
    *this = {.period = period + 1, .liveObjects = liveObjects, .createdObjects = createdObjects};
}

}  // namespace vantor
