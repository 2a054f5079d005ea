#pragma once

#include <bit>

#include "engine/base/Error.h"
#include "engine/meta/Any.h"
#include "engine/meta/Callback.h"
#include "engine/meta/ForEach.h"
#include "engine/meta/Function.h"

/// How a type describes itself. The one description loads it from JSON, copies it, delivers
/// messages to it by name, and is the script's view of it. Include this in source files only.
///
///     void Drawbridge::Describe(vantor::Type<Drawbridge>& type) {
///         VANTOR_MEMBERS(type, triggerDistance, holdTime, span, Lower);
///         VANTOR_PROPERTIES(type, Angle);  // Angle() and SetAngle()
///         type.Member("Raise", &Drawbridge::Raise, "speed, silently = false");
///     }
///     VANTOR_TYPE(Drawbridge);
///
/// Members may be of any type that TypeKind lists, or a std::string_view for a text. A parameter
/// taken by non-const reference is `out` to the script, or `ref` when its name says so; a list or a
/// class is changed in place. A list or class that is a field, or is returned by non-const reference,
/// is live in the script; any other is a copy.
namespace vantor {

class Asset;
class Component;

namespace detail {

/// The part of Type<T> that does not depend on T.
class TypeBuilder {
protected:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    void AddField(const char* name, const TypeInfo& type, std::ptrdiff_t offset, bool isWritable);
    void AddStaticField(const char* name, const TypeInfo& type, const void* address, bool isWritable);
    void AddConstant(const char* name, Any value);
    void AddProperty(const char* name, const FunctionPointer& getter, const FunctionPointer& setter,
                     bool isStored);
    void AddMethod(const char* name, const FunctionPointer& function, const char* parameterNames);
    void AddConstructor(const FunctionPointer& function, const char* parameterNames);
    void SetBase(const TypeInfo& base, bool isFirstBase);

    TypeInfo& m_info;
};

}  // namespace detail

template <class T>
class Type : detail::TypeBuilder {
public:
    using Described = T;

    Type() : TypeBuilder(detail::MutableTypeOf<T>()) {}

    /// Names the base class, which must be the first. Object, Asset and Component are found unaided.
    template <class B>
    void Base() {
        constexpr std::uintptr_t kAnyAddress = 0x1000;
        const B* base = reinterpret_cast<const T*>(kAnyAddress);
        SetBase(TypeOf<B>(), reinterpret_cast<std::uintptr_t>(base) == kAnyAddress);
    }

    /// Makes it a struct to the script. Every field must be described, and be plain data or a Ref.
    void AsValue() {
        static_assert(std::is_trivially_copyable_v<T>);
        m_info.style = ClassStyle::Value;
        ForAnyThread();
    }

    /// Lets the script use it off the main thread, which is otherwise an error.
    void ForAnyThread() { m_info.isForAnyThread = true; }

    /// Lets the script make one with `new`.
    template <class... Parameters>
    void Constructor(const char* parameterNames = "") {
        if constexpr (std::derived_from<T, Object>) {
            Factory(
                +[](Parameters... arguments) { return Make<T>(std::move(arguments)...); }, parameterNames);
        } else if (m_info.style != ClassStyle::Value) {
            Factory(
                +[](Parameters... arguments) { return std::make_shared<T>(std::move(arguments)...); },
                parameterNames);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            Factory(
                +[](Parameters... arguments) { return T(std::move(arguments)...); }, parameterNames);
        }
    }
    /// The same, through a static function that returns the new object.
    template <class F>
    void Factory(F* function, const char* parameterNames = "") {
        AddConstructor(detail::PointerTo<T>(function), parameterNames);
    }

    /// A field or a method, static or not. Instance fields are stored: read from JSON, and copied.
    template <class Pointer>
    void Member(const char* name, Pointer member, const char* parameterNames = "") {
        if constexpr (std::is_member_object_pointer_v<Pointer>) {
            Field(name, member);
        } else if constexpr (std::is_member_pointer_v<Pointer> ||
                             std::is_function_v<std::remove_pointer_t<Pointer>>) {
            AddMethod(name, detail::PointerTo<T>(member), parameterNames);
        } else {
            using Value = std::remove_pointer_t<Pointer>;
            AddStaticField(name, TypeOf<Value>(), member, !std::is_const_v<Value>);
        }
    }

    /// A method that the class does not have in C++: `+[](T& self, ...) { ... }`.
    template <class F>
    void Extension(const char* name, F* function, const char* parameterNames = "") {
        AddMethod(name, detail::PointerToExtension<T>(function), parameterNames);
    }

    /// A number, bool, enumerator or text that is a constant to the script too.
    template <class Value>
    void Constant(const char* name, Value value) {
        AddConstant(name, Any(value));
    }

    /// Each accessor is a method, a static function, or a function that takes the object first.
    template <class Getter>
    void Property(const char* name, Getter getter) {
        AddProperty(name, Accessor<0>(getter), {}, false);
    }
    template <class Getter, class Setter>
    void Property(const char* name, Getter getter, Setter setter) {
        AddProperty(name, Accessor<0>(getter), Accessor<1>(setter), false);
    }
    /// A property that is stored like a field. Its setter then also runs before the object wakes, in
    /// the order of the description.
    template <class Getter, class Setter>
    void StoredProperty(const char* name, Getter getter, Setter setter) {
        AddProperty(name, Accessor<0>(getter), Accessor<1>(setter), true);
    }

private:
    template <class Value, class Owner>
    void Field(const char* name, Value Owner::*field) {
        // In the Itanium ABI a pointer to a data member is its offset.
        AddField(name, TypeOf<Value>(), std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(field)),
                 std::is_copy_assignable_v<Value>);
    }

    template <size_t kValues, class R, class... P>
    static detail::FunctionPointer Accessor(R (*function)(P...)) {
        if constexpr (sizeof...(P) == kValues) {
            return detail::PointerTo<T>(function);
        } else {
            return detail::PointerToExtension<T>(function);
        }
    }
    template <size_t kValues, class F, class C>
    static detail::FunctionPointer Accessor(F C::*method) {
        return detail::PointerTo<T>(method);
    }
};

/// Picks one of several functions of one name: `Overload<int, bool>(&Door::Open)`.
template <class... Parameters>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(Parameters...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Parameters...)) const {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Parameters...) const) const {
        return method;
    }
};
template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload;

namespace detail {

template <class Base, class T>
concept StrictlyDerived = !std::same_as<Base, T> && std::is_convertible_v<T*, Base*>;

/// `name` replaces the C++ name, as an instance of a template needs.
template <class T>
bool RegisterClass(void (*describe)(Type<T>&) = &T::Describe, const char* name = "") {
    TypeInfo& info = MutableTypeOf<T>();
    Type<T> type;
    info.name = name;
    if constexpr (std::derived_from<T, Object>) {
        info.style = ClassStyle::Object;
        if constexpr (requires { new T(); }) info.make = []() -> Object* { return new T(); };
        if constexpr (StrictlyDerived<Component, T>) {
            type.template Base<Component>();
        } else if constexpr (StrictlyDerived<Asset, T>) {
            type.template Base<Asset>();
        } else if constexpr (StrictlyDerived<Object, T>) {
            type.template Base<Object>();
        }
    } else {
        WithValueOperations<T>(info).style = ClassStyle::Plain;
        if constexpr (std::is_default_constructible_v<T>) {
            info.makeShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }
    if constexpr (std::is_polymorphic_v<T>) {
        info.dynamicType = [](const void* self) -> const std::type_info& {
            return typeid(*static_cast<const T*>(self));
        };
    }
    Types::Register(info, typeid(T));
    describe(type);
    return true;
}

template <class T>
bool ExtendClass(void (*describe)(Type<T>&)) {
    Type<T> type;
    describe(type);
    return true;
}

template <class E>
bool RegisterEnum(std::initializer_list<TypeInfo::Enumerator> enumerators) {
    TypeInfo& info = MutableTypeOf<E>();
    info.enumerators = enumerators;
    Types::Register(info, typeid(E));
    return true;
}

}  // namespace detail
}  // namespace vantor

#define VANTOR_AT_START [[maybe_unused]] static const bool VANTOR_JOIN(kRegistered, __COUNTER__)

/// Registers a class through its static Describe, or through the function given after it:
/// `VANTOR_TYPE(Row, [](auto& type) { ... })`. A third argument names it for the script.
#define VANTOR_TYPE(Class, ...) VANTOR_AT_START = ::vantor::detail::RegisterClass<Class>(__VA_ARGS__)

/// Adds members to a class that a lower floor describes: `VANTOR_EXTEND(Class, [](auto& type) { ... })`.
#define VANTOR_EXTEND(Class, ...) VANTOR_AT_START = ::vantor::detail::ExtendClass<Class>(__VA_ARGS__)

/// Registers an enumeration with its enumerators.
#define VANTOR_ENUM(Enum, ...) \
    VANTOR_AT_START =          \
        ::vantor::detail::RegisterEnum<Enum>({VANTOR_FOR_EACH(VANTOR_ONE_ENUMERATOR, Enum, __VA_ARGS__)})

// Each of these describes several members under their C++ names.

/// Fields and methods, static or not.
#define VANTOR_MEMBERS(type, ...) VANTOR_FOR_EACH(VANTOR_ONE_MEMBER, type, __VA_ARGS__)(void) 0
#define VANTOR_CONSTANTS(type, ...) VANTOR_FOR_EACH(VANTOR_ONE_CONSTANT, type, __VA_ARGS__)(void) 0
/// Read-only properties, from `X()`.
#define VANTOR_GETTERS(type, ...) VANTOR_FOR_EACH(VANTOR_ONE_GETTER, type, __VA_ARGS__)(void) 0
/// Properties, from `X()` and `SetX()`.
#define VANTOR_PROPERTIES(type, ...) VANTOR_FOR_EACH(VANTOR_ONE_PROPERTY, type, __VA_ARGS__)(void) 0
#define VANTOR_STORED_PROPERTIES(type, ...) VANTOR_FOR_EACH(VANTOR_ONE_STORED, type, __VA_ARGS__)(void) 0

#define VANTOR_OF(type, name) std::remove_reference_t<decltype(type)>::Described::name
#define VANTOR_ONE_ENUMERATOR(Enum, name) {#name, static_cast<std::int64_t>(Enum::name)},
#define VANTOR_ONE_MEMBER(type, name) type.Member(#name, &VANTOR_OF(type, name));
#define VANTOR_ONE_CONSTANT(type, name) type.Constant(#name, VANTOR_OF(type, name));
#define VANTOR_ONE_GETTER(type, name) type.Property(#name, &VANTOR_OF(type, name));
#define VANTOR_ONE_PROPERTY(type, name) \
    type.Property(#name, &VANTOR_OF(type, name), &VANTOR_OF(type, Set##name));
#define VANTOR_ONE_STORED(type, name) \
    type.StoredProperty(#name, &VANTOR_OF(type, name), &VANTOR_OF(type, Set##name));
