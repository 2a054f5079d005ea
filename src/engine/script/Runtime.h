#pragma once

#include "engine/script/ScriptDomain.h"

// The runtime's own types, whose headers only source files include.
struct _MonoClass;
struct _MonoImage;
struct _MonoMethod;
struct _MonoObject;

/// The script layer's access to the managed runtime. A pointer to a managed object is safe only on the
/// stack, where the collector sees it; anything that keeps one holds a Held.
namespace vantor::managed {

using Class = _MonoClass;
using Instance = _MonoObject;
using MethodHandle = _MonoMethod;

/// Keeps a managed object alive. Any thread may drop it.
class Held final : public ScriptObject {
public:
    explicit Held(Instance* instance);
    ~Held() override;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Instance* Get() const;

    std::string ClassName() const override;
    std::string ToText() const override;
    std::string ToJson() const override;
    ScriptMethod* FindMethod(const char* name, int parameterCount) const override;
    Any Call(ScriptMethod* method, std::span<const Any> arguments) const override;

private:
    std::uint32_t m_handle;
};

std::shared_ptr<ScriptObject> Hold(Instance* instance);

_MonoImage*& HostImage();
/// A class of the host library's namespace Vantor.
Class* HostClass(const char* name);
/// A static method of its class Native.
MethodHandle* HostMethod(const char* name);
/// Searches the bases too; null when there is none.
MethodHandle* FindMethod(Class* type, const char* name, int parameterCount);

/// Each argument is a managed object, or the address of a value. An exception becomes a ScriptError.
Instance* Invoke(MethodHandle* method, Instance* self, void* const* arguments);
inline Instance* InvokeStatic(MethodHandle* method, std::initializer_list<void*> arguments) {
    return Invoke(method, nullptr, arguments.begin());
}
/// Makes the exception being handled the script's, to be raised when the internal call returns.
void RaiseCaught() noexcept;

Instance* NewText(std::string_view text);
std::string TextOf(Instance* text);
Instance* NewArray(size_t length);
size_t LengthOf(Instance* array);
Instance* ElementOf(Instance* array, size_t index);
void SetElement(Instance* array, size_t index, Instance* element);
Instance* TypeObjectOf(Class* type);
/// In full, with "/" before the name of a nested class.
std::string NameOf(Class* type);
/// A new object, made by the constructor without parameters.
Instance* Construct(Class* type);

/// The class that the script knows a type as, and the reverse, which is null for one of its own.
Class* ClassOf(const TypeInfo& type);
const TypeInfo* DescriptionOf(Class* type);

void RequireMainThread();

}  // namespace vantor::managed
