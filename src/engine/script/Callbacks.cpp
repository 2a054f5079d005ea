/*
 * Carries callbacks between native code and script delegates in both directions. A delegate that
 * enters native code becomes a callback target that converts the arguments, invokes the delegate
 * and converts its answer. A native callback that enters the script is copied into a record, and a
 * delegate is made over its wrapper. Both directions first look for a value that has crossed
 * before and hand back what it came from, so a round trip adds no layer.
 */
#include <mono/jit/jit.h>

#include <array>

#include "engine/script/Marshal.h"
#include "engine/script/ScriptView.h"
#include "engine/script/Wrappers.h"

namespace vantor::managed {
namespace {

// Sizes the array in Invoke, which is indexed without a check; the constructor's test keeps that
// in range.
constexpr size_t kMostParameters = 8;

/// A script function as the target of a native callback.
class ScriptFunction final : public CallbackTarget {
public:
    ScriptFunction(const TypeInfo& type, Instance* delegate)
        : type(type),
          delegate(delegate),
          m_invoke(mono_get_delegate_invoke(mono_object_get_class(delegate))) {
        if (type.parameters.size() > kMostParameters)
            throw Error("{} has too many parameters", type.DisplayName());
    }

    void Invoke(void* const* arguments, void* result) const override {
        RequireMainThread();  // The runtime does not know the engine's other threads.
        std::array<void*, kMostParameters> converted;
        for (size_t i = 0; i < type.parameters.size(); ++i) {
            const TypeInfo& parameter = *type.parameters[i];
            // The runtime takes a plain value by its address, so only the others need an object.
            converted[i] = ScriptView::IsPlain(parameter) ? arguments[i] : ToScript(parameter, arguments[i]);
        }
        Instance* answer = managed::Invoke(m_invoke, delegate.Get(), converted.data());
        if (result) FromScript(*type.element, answer, result);
    }

    bool IsMainThreadOnly() const override { return true; }

    bool Equals(const CallbackTarget& other) const override {
        static MethodHandle* const kEquals = HostMethod("AreEqual");
        const auto* function = dynamic_cast<const ScriptFunction*>(&other);
        return function &&
               FromScript<bool>(InvokeStatic(kEquals, {delegate.Get(), function->delegate.Get()}));
    }

    const TypeInfo& type;
    const Held delegate;

private:
    MethodHandle* m_invoke;
};

}  // namespace

Instance* CallbackToScript(const TypeInfo& type, const CallbackBase& callback) {
    if (!callback) return nullptr;
    const auto* function = dynamic_cast<const ScriptFunction*>(callback.Target().get());
    // Reused only when the delegate classes match; otherwise a new delegate of the wanted class
    // goes around the callback.
    if (function && ClassOf(function->type) == ClassOf(type)) return function->delegate.Get();

    static MethodHandle* const kMake = HostMethod("MakeDelegate");
    static Class* const kWrapper = HostClass("NativeCallback");
    // The record owns a copy, so the wrapper does not depend on the caller's callback.
    Instance* wrapper = Wrap({&type, std::make_shared<CallbackBase>(callback)}, kWrapper);
    return InvokeStatic(kMake, {TypeObjectOf(ClassOf(type)), wrapper});
}

CallbackBase CallbackFromScript(const TypeInfo& type, Instance* delegate) {
    static MethodHandle* const kUnwrap = HostMethod("NativeCallbackOf");
    if (Instance* wrapper = InvokeStatic(kUnwrap, {delegate}))
        return *static_cast<CallbackBase*>(RecordOf(wrapper).Address());
    ScriptDomain::Current()->CheckCanConvert(type);
    return CallbackBase(std::make_shared<ScriptFunction>(type, delegate));
}

}  // namespace vantor::managed
