#pragma once

#include "engine/meta/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/script/Runtime.h"

// How values cross between native code and the script, by their descriptions.
namespace vantor::managed {

/// A plain value arrives boxed, and a list, map or plain class as a copy.
Instance* ToScript(const TypeInfo& type, const void* value);
/// Assigns to `value`. Null where a value is needed is an Error, but a missing byte array is an empty one.
void FromScript(const TypeInfo& type, Instance* instance, void* value);

template <class T>
Instance* ToScript(const T& value) {
    return ToScript(TypeOf<T>(), &value);
}
template <class T>
T FromScript(Instance* instance) {
    T value{};
    FromScript(TypeOf<T>(), instance, &value);
    return value;
}

/// Gives the script's list, byte array or dictionary the elements of a native one.
void Refill(Instance* target, const TypeInfo& type, const void* collection);

Instance* CallbackToScript(const TypeInfo& type, const CallbackBase& callback);
CallbackBase CallbackFromScript(const TypeInfo& type, Instance* delegate);

/// The same iterator gives the same routine for as long as that lives, so that it can be stopped by it.
Routine RoutineFromScript(Instance* iterator);
Instance* RoutineToScript(const Routine& routine);

/// Connects the host library's internal calls.
void AddInternalCalls();

}  // namespace vantor::managed
