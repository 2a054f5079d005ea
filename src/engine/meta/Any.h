#pragma once

#include "engine/meta/TypeOf.h"

namespace vantor {

class Any;

template <>
struct detail::TypeMaker<Any> {
    static TypeInfo& Make();
};

/// A value of any type that TypeOf knows, or nothing. It is what the script sees as `object`.
/// Copies share the value.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : Any(std::string(text)) {}
    template <class T>
    requires(!std::same_as<T, Any> && (!std::is_pointer_v<T> || std::same_as<T, const TypeInfo*>))
        Any(T value)
        : m_type(&TypeOf<detail::Stored<T>>()),
          m_value(std::make_shared<detail::Stored<T>>(std::move(value))) {}

    /// A default value of `type`; an Error when it has none.
    static Any Default(const TypeInfo& type);
    static Any CopyOf(const TypeInfo& type, const void* value);
    /// Calls a function with one argument per parameter, each converted as by ConvertedTo.
    static Any Call(const Function& function, void* self, std::span<const Any> arguments = {});
    /// Reads and writes a field or a property.
    static Any Read(const Variable& variable, void* self);
    static void Write(const Variable& variable, void* self, const Any& value);

    /// False for nothing, and for an empty handle, pointer or optional text.
    explicit operator bool() const;
    const TypeInfo* Type() const { return m_type; }
    void* Address() const { return m_value.get(); }

    /// The value as a `target`: the same type, an object as another class that it has, a text as an
    /// optional one or the reverse, or nothing as an empty handle. None when it is not one.
    std::optional<Any> ConvertedTo(const TypeInfo& target) const;

    /// True when it holds something that As can give.
    template <class T>
    bool Is() const {
        return *this && ConvertedTo(TypeOf<T>());
    }
    /// An Error when ConvertedTo gives none.
    template <class T>
    T As() const {
        return *static_cast<const T*>(Demand(TypeOf<T>()).Address());
    }

private:
    Any(const TypeInfo& type, std::shared_ptr<void> value) : m_type(&type), m_value(std::move(value)) {}

    /// Takes over the value that `construct` makes in raw storage.
    static Any Constructed(const TypeInfo& type, const std::function<void(void*)>& construct);
    Any Demand(const TypeInfo& target) const;
    /// An Any that holds an Any stands for the inner one.
    Any Flattened() const;

    const TypeInfo* m_type = nullptr;
    std::shared_ptr<void> m_value;
};

}  // namespace vantor
