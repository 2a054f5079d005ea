#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

namespace vantor {

class Object;

/// The untyped part of a Ref: a slot of the object table, and the generation of the object meant.
class Handle {
public:
    Handle() = default;

    static Handle FromId(std::uint64_t id) {
        return Handle(static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id >> 32));
    }
    /// Unique among all objects that the process ever makes; 0 for a handle that never had one.
    std::uint64_t Id() const { return std::uint64_t{m_generation} << 32 | m_index; }

    /// Null once the object is destroyed.
    Object* GetObject() const {
        const Slot& slot = s_slots[m_index];
        return slot.generation == m_generation ? slot.object : nullptr;
    }
    explicit operator bool() const { return GetObject() != nullptr; }

    /// Handles compare by identity, which outlasts the object, so that they can be keys.
    friend bool operator==(const Handle&, const Handle&) = default;
    friend auto operator<=>(const Handle&, const Handle&) = default;
    bool operator==(std::nullptr_t) const { return !GetObject(); }

protected:
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    friend class ObjectTable;

    struct Slot {
        Object* object;
        std::uint32_t generation;
    };

    Handle(std::uint32_t index, std::uint32_t generation) : m_index(index), m_generation(generation) {}

    static Slot* s_slots;

    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

/// How an engine object is held. It owns nothing, reads as empty once the object is destroyed, and
/// throws MissingObjectError when used empty. `T` may be only declared. Main thread only.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, const T*> Ref(U* object) : Handle(object ? object->Self() : Handle()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other) : Handle(other) {}

    /// For a handle that is known to mean a `T`.
    static Ref Unchecked(Handle handle) {
        Ref ref;
        static_cast<Handle&>(ref) = handle;
        return ref;
    }

    /// Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowMissing(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace vantor

template <class T>
struct std::hash<vantor::Ref<T>> {
    size_t operator()(vantor::Handle handle) const { return handle.Id(); }
};
