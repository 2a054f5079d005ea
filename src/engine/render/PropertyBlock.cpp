/*
 * Stores shader values in a vector sorted by id, which Find and Place search by halving. Matrices
 * lie in a second vector, and a value refers to its own by index, with -1 for none, so the two
 * vectors have to be cleared together. KeywordSet keeps the ids of the switched-on keywords in an
 * unsorted list.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/render/PropertyDescription.h"

namespace vantor {

const PropertyBlock::Value* PropertyBlock::Find(int id) const {
    const auto found = std::ranges::lower_bound(m_values, id, {}, &Value::id);
    return found != m_values.end() && found->id == id ? &*found : nullptr;
}

PropertyBlock::Value& PropertyBlock::Place(int id) {
    // Inserting at the lower bound keeps the order that the search relies on. An insertion may
    // move the other values, so use the returned reference before the next one.
    const auto found = std::ranges::lower_bound(m_values, id, {}, &Value::id);
    return found != m_values.end() && found->id == id ? *found : *m_values.insert(found, {id});
}

void PropertyBlock::SetMatrix(int id, const Matrix4& value) {
    int& index = Place(id).matrixIndex;
    if (index < 0) {
        index = static_cast<int>(m_matrices.size());
        m_matrices.emplace_back();
    }
    m_matrices[index] = value;
}

Color PropertyBlock::GetColor(int id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 PropertyBlock::GetVector(int id) const {
    const Value* value = Find(id);
    return value ? value->vector : Vector4{};
}

Ref<Texture> PropertyBlock::GetTexture(int id) const {
    const Value* value = Find(id);
    return value ? value->texture : nullptr;
}

Matrix4 PropertyBlock::GetMatrix(int id) const {
    const Value* value = Find(id);
    return value && value->matrixIndex >= 0 ? m_matrices[value->matrixIndex] : Matrix4{};
}

void PropertyBlock::Clear() {
    m_values.clear();
    m_matrices.clear();
}

void PropertyBlock::AddMissing(const PropertyBlock& other) {
    for (const Value& value : other.m_values) {
        if (Has(value.id)) continue;
        // The matrix index stays at -1, since the original counts in the other block's vector;
        // SetMatrix then finds the copy a place in this one.
        Place(value.id) = {value.id, value.vector, value.texture};
        if (value.matrixIndex >= 0) SetMatrix(value.id, other.m_matrices[value.matrixIndex]);
    }
}

void KeywordSet::Set(std::string_view keyword, bool isOn) {
    const int id = PropertyId(keyword);
    // Removing the id first keeps it from being listed twice when a keyword is switched on again.
    std::erase(m_ids, id);
    if (isOn) m_ids.push_back(id);
}

bool KeywordSet::Has(int id) const {
    return std::ranges::find(m_ids, id) != m_ids.end();
}

void PropertyBlock::Describe(Type<PropertyBlock>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, Clear);
    DescribeProperties(type);
}

VANTOR_TYPE(PropertyBlock);

}  // namespace vantor
