/*
 * Keeps a mesh's lists in memory and sends changes to OpenGL late. Setters and updates go through
 * Stream, which records the stretch the device lacks, and raise m_isStale; Draw binds the vertex
 * array and calls Upload first if that flag is up. New positions and indices also advance the
 * shape version. Indices are compared with the vertex count in CheckIndices rather than in the
 * setters, so the lists can be filled in any order.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/ShaderProgram.h"

namespace vantor {

template <class T>
void Mesh::Stream<T>::Assign(std::span<const T> source) {
    // The source may be this very list, or its beginning, as when a caller passes Positions()
    // back. Clearing would then destroy the data, so the list is merely cut to length below.
    if (source.data() != values.data()) {
        // Unlike assign, this grows by more than it must, so a list that creeps up seldom allocates.
        values.clear();
        // With room for 100 values, a list of 101 reserves 200.
        if (source.size() > values.capacity()) values.reserve(std::max(source.size(), values.capacity() * 2));
        values.insert(values.end(), source.begin(), source.end());
    }
    values.resize(source.size());
    staleBegin = 0;
    staleEnd = values.size();
}

template <class T>
void Mesh::Stream<T>::Update(int first, std::span<const T> source) {
    // A negative start is tested first, because the sum is unsigned.
    if (first < 0 || first + source.size() > values.size())
        throw Error("{} vertices from {} on do not lie in a list of {}", source.size(), first, values.size());
    std::ranges::copy(source, values.begin() + first);
    // One stretch covers all updates and the gaps between them: changing 10 to 20 and then 50 to
    // 60 marks 10 to 60. A staleEnd of 0 means that nothing is waiting, so the old staleBegin must
    // not count.
    staleBegin = staleEnd > 0 ? std::min<size_t>(staleBegin, first) : first;
    staleEnd = std::max(staleEnd, first + source.size());
}

template <class T>
void Mesh::Stream<T>::Upload(unsigned target) {
    // Asked before Name(), which would create the buffer and make the answer false. A new buffer
    // has no storage yet, so it takes the whole list whatever the stale stretch says.
    const bool isNew = !buffer.Exists();
    glBindBuffer(target, buffer.Name());
    const size_t count = isNew ? values.size() : staleEnd - staleBegin;
    if (count == values.size()) {
        // New storage, so that this need not wait for the draws that still read the old.
        glBufferData(target, count * sizeof(T), values.data(), isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    } else if (count > 0) {
        glBufferSubData(target, staleBegin * sizeof(T), count * sizeof(T), &values[staleBegin]);
    }
    DrawStatistics::Current().uploadedBytes += count * sizeof(T);
    staleBegin = staleEnd = 0;
}

void Mesh::SetPositions(std::span<const Vector3> positions) {
    m_positions.Assign(positions);
    // The box starts at the first position rather than at a default box, which could take in a
    // place where the mesh has no vertex.
    m_bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    NoteNewPositions(positions);
}

void Mesh::UpdatePositions(int first, std::span<const Vector3> positions) {
    m_positions.Update(first, positions);
    NoteNewPositions(positions);
}

void Mesh::NoteNewPositions(std::span<const Vector3> positions) {
    Bounds bounds = m_bounds;
    for (const Vector3 position : positions) bounds = bounds.Including(position);
    m_bounds = bounds;
    ++m_shapeVersion;
    m_isStale = true;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    Changing(m_normals).Assign(normals);
}

void Mesh::SetUvs(std::span<const Vector2> uvs) {
    Changing(m_uvs).Assign(uvs);
}

void Mesh::SetSecondUvs(std::span<const Vector2> uvs) {
    Changing(m_secondUvs).Assign(uvs);
}

void Mesh::SetColors(std::span<const Color> colors) {
    Changing(m_colors).Assign(colors);
}

void Mesh::UpdateUvs(int first, std::span<const Vector2> uvs) {
    Changing(m_uvs).Update(first, uvs);
}

void Mesh::UpdateColors(int first, std::span<const Color> colors) {
    Changing(m_colors).Update(first, colors);
}

void Mesh::SetIndices(std::span<const std::uint32_t> indices, std::span<const int> partStarts) {
    // A start equal to the number of indices is allowed and makes an empty last part. With 12
    // indices, a single start of 6 gives two parts of two triangles each.
    const auto isMisplaced = [&](int start) { return start < 0 || start % 3 != 0 || start > std::ssize(indices); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(partStarts, isMisplaced) || !std::ranges::is_sorted(partStarts))
        throw Error("the indices for \"{}\" are not parts of whole triangles", Name());
    Changing(m_indices).Assign(indices);
    m_partStarts.assign(partStarts.begin(), partStarts.end());
    // Remembered so that CheckIndices compares one number instead of scanning the list at each
    // draw.
    m_highestIndex = indices.empty() ? 0 : std::ranges::max(indices);
    ++m_shapeVersion;
}

// Empties the lists through the setters, which keep their capacity for refilling. One empty part
// remains, and Draw skips it.
void Mesh::Clear() {
    SetPositions({});
    SetNormals({});
    SetUvs({});
    SetSecondUvs({});
    SetColors({});
    SetIndices({});
}

bool Mesh::CheckIndices() {
    if (Indices().empty() || m_highestIndex < Positions().size()) return true;
    if (!std::exchange(m_hasComplained, true))
        Log::Error("the mesh \"{}\" uses vertex {} but has only {}", Name(), m_highestIndex, VertexCount());
    return false;
}

void Mesh::Upload() {
    const auto attach = [&]<class T>(Stream<T>& stream, VertexSlot slot) {
        // A list of the wrong length is switched off and not sent. Its stale stretch stays
        // recorded, so the data still goes out at a later upload once the lengths agree.
        if (stream.values.size() != Positions().size()) return glDisableVertexAttribArray(slot);
        stream.Upload(GL_ARRAY_BUFFER);
        // The pointer refers to the buffer bound at that moment, so it must follow the stream's
        // Upload, which binds even when it has nothing to send.
        glVertexAttribPointer(slot, sizeof(T) / sizeof(float), GL_FLOAT, false, 0, nullptr);
        glEnableVertexAttribArray(slot);
    };
    attach(m_positions, kPositionSlot);
    attach(m_normals, kNormalSlot);
    attach(m_uvs, kUvSlot);
    attach(m_secondUvs, kSecondUvSlot);
    attach(m_colors, kColorSlot);
    // The vertex array remembers this binding, which is why Draw binds no index buffer.
    m_indices.Upload(GL_ELEMENT_ARRAY_BUFFER);
}

void Mesh::Draw(int part) {
    // With 12 indices and one start of 6, part 0 runs from 0 to 6 and part 1 from 6 to 12.
    const size_t begin = part == 0 ? 0 : m_partStarts[part - 1];
    const size_t end = part + 1 == PartCount() ? Indices().size() : m_partStarts[part];
    if (begin == end || !CheckIndices()) return;

    glBindVertexArray(m_vertexArray.Name());
    if (std::exchange(m_isStale, false)) Upload();
    // A disabled attribute reads this constant. It belongs to the context and not to the vertex
    // array, so it is set again at each such draw.
    if (Colors().size() != Positions().size()) glVertexAttrib4f(kColorSlot, 1, 1, 1, 1);
    // With an index buffer bound, the last argument is an offset in bytes, not an address.
    glDrawElements(GL_TRIANGLES, end - begin, GL_UNSIGNED_INT, reinterpret_cast<void*>(begin * sizeof(std::uint32_t)));
    ++DrawStatistics::Current().drawCalls;
    DrawStatistics::Current().triangles += (end - begin) / 3;
}

void Mesh::Describe(Type<Mesh>& type) {
    VANTOR_GETTERS(type, VertexCount, PartCount, LocalBounds);
}

VANTOR_TYPE(Mesh);

}  // namespace vantor
