/*
 * Builds the TypeInfo of a C++ type the first time TypeOf asks for it. TypeOf strips const and
 * volatile and calls MutableTypeOf, whose static holds the single description; TypeMaker,
 * specialised for each family of types, creates it. Containers and pointers call TypeOf again for
 * their element and key types, so a nested type builds its parts first. Classes get just an empty
 * description here, to be filled in elsewhere.
 */
#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/Array.h"
#include "engine/meta/TypeInfo.h"

namespace vantor {

/// The run-time view of `T`, which is any type that TypeKind lists. A class may be only declared.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

// The registry owns the result and the caller completes it. Types::Find does not see it until it
// is passed to Types::Register.
TypeInfo& NewTypeInfo(TypeKind kind, std::string_view name = {});

/// Fills in how values of `T` are made, ended and copied.
template <class T>
TypeInfo& WithValueOperations(TypeInfo& info) {
    // Needs a complete T, which is why the fallback for classes does not come through here. An
    // operation that T does not support stays null, so callers must test the pointer first.
    info.size = sizeof(T);
    if constexpr (std::is_destructible_v<T>) info.destroy = [](void* value) { static_cast<T*>(value)->~T(); };
    // The parentheses in T() value-initialise, so a number starts at zero rather than with
    // whatever the storage held. `construct` expects raw storage, while `assign` needs a living
    // value on both sides.
    if constexpr (std::is_default_constructible_v<T>)
        info.construct = [](void* storage) { new (storage) T(); };
    if constexpr (std::is_copy_assignable_v<T>) {
        info.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return info;
}

template <class T>
TypeInfo& NewValueType(TypeKind kind, std::string_view name = {}, const TypeInfo* element = nullptr) {
    // Any `element` passed in was built before this call, so NewTypeInfo's mutex, which is not
    // recursive, is never held while a nested type is being made.
    TypeInfo& info = WithValueOperations<T>(NewTypeInfo(kind, name));
    info.element = element;
    return info;
}

/// Specialised for each family of types. What is left is a class, which its description fills in.
template <class T>
struct TypeMaker {
    // `const TypeInfo*` is the one pointer with a specialisation of its own, so it does not reach
    // this check.
    static_assert(!std::is_pointer_v<T>, "describe a Ref, a std::shared_ptr or a reference, not a pointer");
    // Asks for neither the size nor the members of T, so a class that is only declared works. It
    // also lets a class hold a list of itself: its description is made without visiting its
    // fields.
    static TypeInfo& Make() { return NewTypeInfo(TypeKind::Class); }
};

template <class T>
TypeInfo& MutableTypeOf() {
    // The language runs this initialisation once, even when threads race for it, and the others
    // wait until Make has returned. The address therefore identifies the type, as TypeInfo::IsA
    // requires.
    static TypeInfo& info = TypeMaker<T>::Make();
    return info;
}

template <>
struct TypeMaker<void> {
    static TypeInfo& Make() { return NewTypeInfo(TypeKind::Void, "void"); }
};

template <class T>
requires std::is_arithmetic_v<T>
struct TypeMaker<T> {
    static TypeInfo& Make() {
        if constexpr (std::same_as<T, bool>) return NewValueType<T>(TypeKind::Bool, "bool");
        if constexpr (std::same_as<T, float>) return NewValueType<T>(TypeKind::Float, "float");
        if constexpr (std::same_as<T, double>) return NewValueType<T>(TypeKind::Double, "double");
        constexpr const char* kNames[] = {"sbyte", "byte", "short", "ushort", "int", "uint", "long", "ulong"};
        // Gives the position both in kNames and in TypeKind counted from Int8, so the two orders
        // must match. A two-byte unsigned type gives 2 / 2 * 2 + 1 = 3, which is "ushort" and
        // UInt16. Eight bytes need their own case because 8 / 2 would give 4, not 3.
        constexpr int kRank = (sizeof(T) == 8 ? 3 : sizeof(T) / 2) * 2 + std::is_unsigned_v<T>;
        return NewValueType<T>(static_cast<TypeKind>(static_cast<int>(TypeKind::Int8) + kRank),
                               kNames[kRank]);
    }
};

template <class T>
requires std::is_enum_v<T>
struct TypeMaker<T> {
    static TypeInfo& Make() {
        // The name stays empty until the enumeration is registered. TypeInfo::ReadInteger reads
        // the value through the underlying type passed here as the element.
        return NewValueType<T>(TypeKind::Enum, {}, &TypeOf<std::underlying_type_t<T>>());
    }
};

template <>
struct TypeMaker<std::string> {
    static TypeInfo& Make() { return NewValueType<std::string>(TypeKind::Text, "text"); }
};

template <>
struct TypeMaker<std::optional<std::string>> {
    static TypeInfo& Make() {
        // Shares the name "text" with std::string, so messages do not tell them apart; code has to
        // look at the kind.
        return NewValueType<std::optional<std::string>>(TypeKind::OptionalText, "text");
    }
};

template <>
struct TypeMaker<const TypeInfo*> {
    static TypeInfo& Make() { return NewValueType<const TypeInfo*>(TypeKind::Type, "type"); }
};

template <class T>
struct TypeMaker<Ref<T>> {
    // Size and value operations are those of Handle whatever T is, so `element` is what
    // distinguishes one Ref type from another.
    static TypeInfo& Make() { return NewValueType<Handle>(TypeKind::Handle, {}, &TypeOf<T>()); }
};

template <class T>
struct TypeMaker<std::shared_ptr<T>> {
    using Pointer = std::shared_ptr<T>;

    static TypeInfo& Make() {
        // `get` returns a pointer that shares ownership with the original. `set` casts back from
        // void without a check, so the caller must pass a pointer that really leads to a T.
        static constexpr TypeInfo::SharedOperations kOperations{
            [](const void* pointer) -> std::shared_ptr<void> {
                // A std::shared_ptr to const does not convert to std::shared_ptr<void>, so the
                // const has to be cast away first.
                return std::const_pointer_cast<std::remove_const_t<T>>(*static_cast<const Pointer*>(pointer));
            },
            [](void* pointer, std::shared_ptr<void> value) {
                *static_cast<Pointer*>(pointer) = std::static_pointer_cast<T>(std::move(value));
            }};
        TypeInfo& info = NewValueType<Pointer>(TypeKind::Shared, {}, &TypeOf<T>());
        info.shared = &kOperations;
        return info;
    }
};

template <class List>
struct ListTypeMaker {
    using T = typename List::value_type;

    static TypeInfo& Make() {
        // Captureless lambdas become plain function pointers, and the table is static, so
        // `info.list` can keep its address. Elements are copied in and out instead of being
        // pointed to, which also suits std::vector<bool>, whose elements have no address of their
        // own. The element passed to `get` must already be constructed, because it is assigned to.
        static constexpr TypeInfo::ListOperations kOperations{
            [](const void* list) { return static_cast<const List*>(list)->size(); },
            [](void* list, size_t size) { static_cast<List*>(list)->resize(size); },
            [](const void* list, size_t index, void* element) {
                *static_cast<T*>(element) = static_cast<const List*>(list)->at(index);
            },
            [](void* list, size_t index, const void* element) {
                static_cast<List*>(list)->at(index) = *static_cast<const T*>(element);
            }};
        TypeInfo& info = NewValueType<List>(TypeKind::List, {}, &TypeOf<T>());
        info.list = &kOperations;
        // A std::vector and an Array of the same T are both of kind List; this flag tells them
        // apart.
        info.isArray = std::same_as<List, Array<T>>;
        return info;
    }
};

template <class T>
struct TypeMaker<std::vector<T>> : ListTypeMaker<std::vector<T>> {};
template <class T>
struct TypeMaker<Array<T>> : ListTypeMaker<Array<T>> {};

template <class Map>
struct MapTypeMaker {
    using Key = typename Map::key_type;
    using Element = typename Map::mapped_type;

    static TypeInfo& Make() {
        // Setting goes through operator[], so a new key first gets a default element and an
        // existing key has its element overwritten.
        static constexpr TypeInfo::MapOperations kOperations{
            [](void* map) { static_cast<Map*>(map)->clear(); },
            [](void* map, const void* key, const void* element) {
                (*static_cast<Map*>(map))[*static_cast<const Key*>(key)] =
                    *static_cast<const Element*>(element);
            },
            [](const void* map, const std::function<void(const void*, const void*)>& visit) {
                // Passes the addresses of the map's own entries, not copies, so the visitor must
                // not add or erase entries while the loop runs.
                for (const auto& [key, element] : *static_cast<const Map*>(map)) visit(&key, &element);
            },
            [](const void* map) { return static_cast<const Map*>(map)->size(); },
            [](const void* map, const void* key, void* element) {
                const Map& pairs = *static_cast<const Map*>(map);
                const auto found = pairs.find(*static_cast<const Key*>(key));
                // On a miss the caller's element is left as it was. On a hit it is assigned to, so
                // it must be a constructed value.
                if (found == pairs.end()) return false;
                *static_cast<Element*>(element) = found->second;
                return true;
            },
            [](void* map, const void* key) {
                // Erasing by key returns the number removed, which is 0 or 1 in these maps.
                return static_cast<Map*>(map)->erase(*static_cast<const Key*>(key)) > 0;
            }};
        TypeInfo& info = NewValueType<Map>(TypeKind::Map, {}, &TypeOf<Element>());
        info.key = &TypeOf<Key>();
        info.map = &kOperations;
        return info;
    }
};

// The pack also accepts maps with their own comparison, hash or allocator.
template <class... Ts>
struct TypeMaker<std::map<Ts...>> : MapTypeMaker<std::map<Ts...>> {};
template <class... Ts>
struct TypeMaker<std::unordered_map<Ts...>> : MapTypeMaker<std::unordered_map<Ts...>> {};

/// The type in which a value of `T` is kept: a text is always a std::string.
template <class T>
using Stored = std::conditional_t<std::same_as<std::decay_t<T>, std::string_view> ||
                                      std::same_as<std::decay_t<T>, const char*>,
                                  std::string, std::remove_cvref_t<T>>;

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // Strips only the outer const, so `const int` shares the description of `int` while `const
    // TypeInfo*` keeps its inner const.
    return detail::MutableTypeOf<std::remove_cv_t<T>>();
}

}  // namespace vantor
