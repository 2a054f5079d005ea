#include "engine/meta/Any.h"

#include "engine/base/Error.h"
#include "engine/meta/Object.h"

namespace vantor {
namespace {

using OptionalText = std::optional<std::string>;

bool CanBeNothing(TypeKind kind) {
    return kind == TypeKind::Handle || kind == TypeKind::Shared || kind == TypeKind::OptionalText ||
           kind == TypeKind::Callback;
}

}  // namespace

TypeInfo& detail::TypeMaker<Any>::Make() {
    return NewValueType<Any>(TypeKind::Any, "any value");
}

Any Any::Constructed(const TypeInfo& type, const std::function<void(void*)>& construct) {
    auto storage = std::make_unique_for_overwrite<std::byte[]>(type.size);
    construct(storage.get());
    return Any(type, std::shared_ptr<void>(storage.release(), [&type](std::byte* value) {
                   type.destroy(value);
                   delete[] value;
               }));
}

Any Any::Default(const TypeInfo& type) {
    if (!type.construct) throw Error("{} has no default value", type.DisplayName());
    return Constructed(type, type.construct);
}

Any Any::CopyOf(const TypeInfo& type, const void* value) {
    if (!type.assign) throw Error("{} cannot be copied", type.DisplayName());
    Any copy = Default(type);
    type.assign(copy.Address(), value);
    return copy;
}

Any Any::Call(const Function& function, void* self, std::span<const Any> arguments) {
    if (arguments.size() != function.parameters.size()) {
        throw Error("expected {} arguments, got {}", function.parameters.size(), arguments.size());
    }
    std::vector<Any> converted;
    std::vector<void*> addresses;
    for (size_t i = 0; i < arguments.size(); ++i) {
        addresses.push_back(
            converted.emplace_back(arguments[i].Demand(*function.parameters[i].type)).Address());
    }

    const auto call = [&](void* result) { function.Call(self, addresses.data(), result); };
    const TypeInfo& resultType = *function.resultType;
    if (resultType.kind != TypeKind::Void && !function.returnsReference) return Constructed(resultType, call);
    void* reference = nullptr;
    call(&reference);
    return reference && resultType.assign ? CopyOf(resultType, reference) : Any();
}

Any Any::Read(const Variable& variable, void* self) {
    return variable.IsField() ? CopyOf(*variable.type, variable.Address(self)) : Call(variable.getter, self);
}

void Any::Write(const Variable& variable, void* self, const Any& value) {
    if (!variable.isWritable) throw Error("{} cannot be written", variable.name);
    if (variable.IsField()) {
        variable.type->assign(variable.Address(self), value.Demand(*variable.type).Address());
    } else {
        Call(variable.setter, self, {&value, 1});
    }
}

Any::operator bool() const {
    if (!m_type) return false;
    switch (m_type->kind) {
        case TypeKind::Handle: return static_cast<bool>(*static_cast<Handle*>(Address()));
        case TypeKind::Shared: return m_type->shared->get(Address()) != nullptr;
        case TypeKind::OptionalText: return static_cast<OptionalText*>(Address())->has_value();
        case TypeKind::Any: return static_cast<bool>(Flattened());
        default: return true;
    }
}

std::optional<Any> Any::ConvertedTo(const TypeInfo& target) const {
    if (m_type == &target) return *this;
    if (target.kind == TypeKind::Any) return CopyOf(target, this);
    if (!*this) return CanBeNothing(target.kind) ? std::optional(Default(target)) : std::nullopt;

    const auto isFromTo = [&](TypeKind from, TypeKind to) {
        return m_type->kind == from && target.kind == to;
    };
    if (m_type->kind == TypeKind::Any) return Flattened().ConvertedTo(target);
    if (isFromTo(TypeKind::Text, TypeKind::OptionalText)) {
        return Any(OptionalText(*static_cast<std::string*>(Address())));
    }
    if (isFromTo(TypeKind::OptionalText, TypeKind::Text)) return Any(**static_cast<OptionalText*>(Address()));
    if (isFromTo(TypeKind::Handle, TypeKind::Handle)) {
        const Object* object = static_cast<Handle*>(Address())->GetObject();
        if (object->GetType().IsA(*target.element)) return CopyOf(target, Address());
    }
    if (isFromTo(TypeKind::Shared, TypeKind::Shared)) {
        std::shared_ptr<void> pointer = m_type->shared->get(Address());
        if (!m_type->element->ClassOf(pointer.get()).IsA(*target.element)) return std::nullopt;
        Any converted = Default(target);
        target.shared->set(converted.Address(), std::move(pointer));
        return converted;
    }
    return std::nullopt;
}

Any Any::Demand(const TypeInfo& target) const {
    if (auto converted = ConvertedTo(target)) return *converted;
    throw Error("expected {}, got {}", target.DisplayName(), *this ? m_type->DisplayName() : "nothing");
}

Any Any::Flattened() const {
    return m_type && m_type->kind == TypeKind::Any ? static_cast<Any*>(Address())->Flattened() : *this;
}

}  // namespace vantor
