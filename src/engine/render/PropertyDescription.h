/*
 * Registers a class's typed getters and setters with its Type, each name in two forms. The form by
 * id is the member itself; the form by name looks up the id with PropertyId on each call and then
 * calls the same member. The class must have all ten accessors and a Has that takes an id.
 */
#pragma once

#include "engine/meta/Type.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture.h"

// The accessors that property blocks and materials both offer the script, each by id and by name.
namespace vantor {

// The members are template arguments, so the lambdas capture nothing and the + can turn them into
// plain function pointers. `Value` types the argument of the setter by name.
template <class Value, auto kGet, auto kSet, class T>
void DescribeAccessors(Type<T>& type, const char* getter, const char* setter) {
    type.Member(getter, kGet, "id");
    type.Member(setter, kSet, "id, value");
    type.Extension(
        getter, +[](T& self, std::string_view name) { return std::invoke(kGet, self, PropertyId(name)); }, "name");
    type.Extension(
        setter, +[](T& self, std::string_view name, Value value) { std::invoke(kSet, self, PropertyId(name), value); },
        "name, value");
}

template <class T>
void DescribeProperties(Type<T>& type) {
    DescribeAccessors<float, &T::GetFloat, &T::SetFloat>(type, "GetFloat", "SetFloat");
    DescribeAccessors<Color, &T::GetColor, &T::SetColor>(type, "GetColor", "SetColor");
    DescribeAccessors<Vector4, &T::GetVector, &T::SetVector>(type, "GetVector", "SetVector");
    DescribeAccessors<Matrix4, &T::GetMatrix, &T::SetMatrix>(type, "GetMatrix", "SetMatrix");
    DescribeAccessors<Ref<Texture>, &T::GetTexture, &T::SetTexture>(type, "GetTexture", "SetTexture");
    type.Member("Has", &T::Has, "id");
    type.Extension(
        "Has", +[](T& self, std::string_view name) { return self.Has(PropertyId(name)); }, "name");
}

}  // namespace vantor
