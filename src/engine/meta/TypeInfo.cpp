/*
 * Keeps the run-time descriptions of types and answers questions about them. The
 * detail::NewTypeInfo function creates every description made through TypeOf.h and leaves it in
 * one registry that owns it; Types::Register then enters a description under its name and its
 * std::type_info, which is what both forms of Types::Find search. The TypeInfo methods work on a
 * single description and follow its `base`, `element` and `key` pointers to others. Registration
 * has to be finished before lookups begin on other threads, because the two lookup maps are used
 * without a lock.
 */
#include "engine/meta/TypeInfo.h"

#include <cxxabi.h>

#include <bit>
#include <cstring>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/meta/TypeOf.h"

namespace vantor {
namespace {

struct Registry {
    // The transparent std::less<> lets a std::string_view be looked up without first building a
    // std::string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    // Held through unique_ptr so that a TypeInfo keeps its address when the vector grows; the maps
    // and other descriptions point to it.
    std::vector<std::unique_ptr<TypeInfo>> owned;
    // Guards `owned` alone, not the two maps.
    std::mutex ownedMutex;
};

template <class T>
std::int64_t Load(const void* value) {
    T number;
    // Copying the bytes avoids any demand on the alignment of `value`. The cast then widens by the
    // sign of T: the byte 0xFF gives -1 as std::int8_t and 255 as std::uint8_t.
    std::memcpy(&number, value, sizeof number);
    return static_cast<std::int64_t>(number);
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        // Compares addresses, not names, which relies on there being one TypeInfo for each type.
        if (type == &other) return true;
    }
    return false;
}

std::string TypeInfo::DisplayName() const {
    switch (kind) {
        case TypeKind::Handle:
        // Handles and shared pointers are left out of the text, so a Ref reads the same as the
        // class it refers to.
        case TypeKind::Shared: return element->DisplayName();
        case TypeKind::List: return (isArray ? "array of " : "list of ") + element->DisplayName();
        case TypeKind::Map: return "map from " + key->DisplayName() + " to " + element->DisplayName();
        case TypeKind::Callback: return name.empty() ? "callback" : name;
        default: return name.empty() ? "undescribed type" : name;
    }
}

const Variable* TypeInfo::FindVariable(std::string_view memberName) const {
    for (const Variable& variable : variables) {
        // The search goes from the class to its bases, so a member of the derived class hides one
        // of the same name below it.
        if (variable.name == memberName) return &variable;
    }
    return base ? base->FindVariable(memberName) : nullptr;
}

const Method* TypeInfo::FindMethod(std::string_view memberName, size_t parameterCount) const {
    for (const Method& method : methods) {
        // Overloads are told apart by the number of parameters alone; of two with the same count,
        // the one listed first is found.
        if (method.name == memberName && method.function.parameters.size() == parameterCount) return &method;
    }
    return base ? base->FindMethod(memberName, parameterCount) : nullptr;
}

void TypeInfo::ForEachStored(const std::function<void(const Variable&)>& visit) const {
    if (base) base->ForEachStored(visit);
    for (const Variable& variable : variables) {
        if (variable.isStored) visit(variable);
    }
}

const TypeInfo& TypeInfo::ClassOf(const void* instance) const {
    const TypeInfo* own = dynamicType ? Types::Find(dynamicType(instance)) : nullptr;
    // Falls back to this class when the instance's real class is not registered or does not derive
    // from this one through `base`.
    return own && own->IsA(*this) ? *own : *this;
}

std::int64_t TypeInfo::ReadInteger(const void* value) const {
    switch (kind) {
        case TypeKind::Enum: return element->ReadInteger(value);
        case TypeKind::Int8: return Load<std::int8_t>(value);
        case TypeKind::UInt8: return Load<std::uint8_t>(value);
        case TypeKind::Int16: return Load<std::int16_t>(value);
        case TypeKind::UInt16: return Load<std::uint16_t>(value);
        case TypeKind::Int32: return Load<std::int32_t>(value);
        case TypeKind::UInt32: return Load<std::uint32_t>(value);
        case TypeKind::Int64:
        // Both share one bit pattern: an unsigned value of 2^63 or more comes back negative, and
        // WriteInteger turns it into the same bytes again.
        case TypeKind::UInt64: return Load<std::int64_t>(value);
        default: throw Error("{} is not an integer", DisplayName());
    }
}

void TypeInfo::WriteInteger(void* value, std::int64_t number) const {
    // Copying the first `size` bytes keeps the low bits only in this byte order. Writing 300 to a
    // one-byte type stores 44.
    static_assert(std::endian::native == std::endian::little);
    if (kind != TypeKind::Enum && !IsInteger()) throw Error("{} is not an integer", DisplayName());
    std::memcpy(value, &number, size);
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto& byName = Forever<Registry>().byName;
    auto found = byName.find(name);
    // The exact name wins; the prefix is tried only after a miss.
    if (found == byName.end()) found = byName.find("Vantor." + std::string(name));
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) {
    const auto& byType = Forever<Registry>().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Forever<Registry>().byName) all.push_back(type);
    return all;
}

std::string Types::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // The demangled text was allocated with malloc, hence std::free. When demangling fails, the
    // raw name is used instead. A class `Foo` in an unnamed namespace inside `vantor` ends up as
    // "Vantor.Foo".
    std::string name = text::Replace(plain ? plain.get() : type.name(), "(anonymous namespace)::", "");
    if (name.starts_with("vantor::")) name[0] = 'V';
    return text::Replace(name, "::", ".");
}

void Types::Register(TypeInfo& info, const std::type_info& type) {
    auto& registry = Forever<Registry>();
    if (info.name.empty()) info.name = NameOf(type);
    // Throws before `byType` is touched, so a refused type cannot be found by its std::type_info.
    if (!registry.byName.emplace(info.name, &info).second) throw Error("two types are named {}", info.name);
    registry.byType[type] = &info;
}

TypeInfo& detail::NewTypeInfo(TypeKind kind, std::string_view name) {
    auto& registry = Forever<Registry>();
    // TypeOf makes descriptions on first use, which may happen on several threads. The lock is
    // released on return, before the caller fills in the rest.
    std::lock_guard lock(registry.ownedMutex);
    TypeInfo& info = *registry.owned.emplace_back(std::make_unique<TypeInfo>());
    info.kind = kind;
    info.name = name;
    return info;
}

}  // namespace vantor
