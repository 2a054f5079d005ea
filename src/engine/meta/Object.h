#pragma once

#include <string>

#include "engine/meta/Ref.h"

namespace vantor {

struct TypeInfo;
template <class T>
class Type;

/// What scene objects, components and assets have in common. The engine owns every object from
/// Make until it is destroyed; everyone else holds a Ref. Main thread only.
///
/// A class derived from Object must have it as its first base.
class Object {
public:
    static void Describe(Type<Object>& type);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;
    Handle Self() const { return m_self; }
    /// The description of the object's own class. A class without one counts as its kind of object.
    const TypeInfo& GetType() const;

    /// How many objects exist; for leak checks.
    static size_t LiveCount();

protected:
    Object();
    virtual ~Object();

    /// The object's last act, while handles to it still work. Its memory stays until the frame ends,
    /// so a destructor should free only what nobody can observe.
    virtual void Dispose() {}
    bool IsBeingDestroyed() const { return m_isBeingDestroyed; }

private:
    friend class ObjectTable;

    virtual const TypeInfo& KindOfObject() const;

    Handle m_self;
    mutable const TypeInfo* m_type = nullptr;
    bool m_isBeingDestroyed = false;
};

/// Makes an asset or another object that stands outside scenes. It lives until it is destroyed.
template <std::derived_from<Object> T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

// Destroying an empty handle does nothing.

/// Destroys an object at the end of the frame, or of the frame `delay` seconds of game time from now.
void Destroy(Handle object, float delay = 0);
void DestroyNow(Handle object);

}  // namespace vantor
