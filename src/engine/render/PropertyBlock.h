#pragma once

#include <vector>

#include "engine/base/PropertyId.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/meta/Object.h"

namespace vantor {

class Texture;

/// Values for a shader's uniforms, by PropertyId. A draw takes each from the renderer's block, else
/// from the material, else from the global block. Setting a property again allocates nothing.
class PropertyBlock {
public:
    static void Describe(Type<PropertyBlock>& type);

    /// A float is the x of a vector, and a colour is a vector.
    struct Value {
        int id = 0;
        Vector4 vector;
        Ref<Texture> texture;
        int matrixIndex = -1;
    };

    void SetFloat(int id, float value) { SetVector(id, {value}); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(int id, Vector4 value) { Place(id).vector = value; }
    void SetTexture(int id, Ref<Texture> value) { Place(id).texture = value; }
    void SetMatrix(int id, const Matrix4& value);

    // What is not set reads as zero, an empty handle or the identity.
    float GetFloat(int id) const { return GetVector(id).x; }
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Ref<Texture> GetTexture(int id) const;
    Matrix4 GetMatrix(int id) const;

    bool Has(int id) const { return Find(id) != nullptr; }
    /// Null when it is not set. Good until the block changes.
    const Value* Find(int id) const;
    void Clear();
    /// Takes the properties of `other` that this block lacks.
    void AddMissing(const PropertyBlock& other);

private:
    Value& Place(int id);

    std::vector<Value> m_values;  ///< Sorted by id.
    std::vector<Matrix4> m_matrices;
};

/// The keywords that are switched on, which choose among a shader's variants.
class KeywordSet {
public:
    void Set(std::string_view keyword, bool isOn);
    bool Has(std::string_view keyword) const { return Has(PropertyId(keyword)); }
    bool Has(int id) const;

private:
    std::vector<int> m_ids;
};

}  // namespace vantor
