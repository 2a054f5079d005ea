/*
 * Wraps the embedded Mono runtime for the script layer: it looks up classes and methods, calls
 * them, and carries text, arrays and exceptions between managed and native code. Managed calls
 * made through Invoke turn a managed exception into a ScriptError that holds it, and RaiseCaught
 * goes the other way when native code fails under a script call. Lookups in the host library read
 * HostImage, so ScriptDomain::Start must have set it first. ClassOf and DescriptionOf translate
 * between described types and managed classes and share one locked cache, while Construct keeps
 * its own table per thread.
 */
#include "engine/script/Runtime.h"

#include <mono/jit/jit.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/reflection.h>

#include <mutex>

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/script/Marshal.h"
#include "engine/script/ScriptView.h"

namespace vantor::managed {
namespace {

// One mutex guards both directions. A null description is stored like any other, so a class
// without one is searched for once and then answered from the map.
struct ClassCache {
    std::mutex mutex;
    std::unordered_map<const TypeInfo*, Class*> classes;
    std::unordered_map<Class*, const TypeInfo*> descriptions;
};

// Two threads may miss the same key and both run find; the later one stores its result over the
// earlier. When find throws, nothing is stored and the next call tries again.
template <class Key, class Value, class Find>
Value Cached(std::unordered_map<Key, Value>& known, Key key, Find find) {
    std::unique_lock lock(Forever<ClassCache>().mutex);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    lock.unlock();  // Finding runs managed code.
    const Value value = find();
    lock.lock();
    return known[key] = value;
}

// Recurses to the outermost class, which supplies the namespace, and appends the nested names on
// the way back. Inner in Outer of namespace A.B gives "A.B.Outer/Inner" with "/" and
// "A.B.Outer.Inner" with ".".
std::string FullName(Class* type, std::string_view beforeNested) {
    if (Class* outer = mono_class_get_nesting_type(type)) {
        return FullName(outer, beforeNested).append(beforeNested).append(mono_class_get_name(type));
    }
    const std::string space = mono_class_get_namespace(type);
    return space + (space.empty() ? "" : ".") + mono_class_get_name(type);
}

// Runs from Cached while the mutex is released, which it must be: ClassOf takes the same mutex,
// and std::mutex cannot be locked twice by one thread.
const TypeInfo* FindDescription(Class* type) {
    for (const TypeInfo* basic :
         {&TypeOf<bool>(), &TypeOf<int>(), &TypeOf<float>(), &TypeOf<std::string>(), &TypeOf<std::int64_t>(),
          &TypeOf<double>(), &TypeOf<std::int8_t>(), &TypeOf<std::uint8_t>(), &TypeOf<std::int16_t>(),
          &TypeOf<std::uint16_t>(), &TypeOf<std::uint32_t>(), &TypeOf<std::uint64_t>()}) {
        if (ClassOf(*basic) == type) return basic;
    }
    // An array class belongs to the image of its element class, so the image alone would let
    // arrays of host classes through; the rank turns them away.
    if (mono_class_get_image(type) != HostImage() || mono_class_get_rank(type) > 0) return nullptr;

    const std::string name = FullName(type, ".");
    const size_t arity = name.find('`');
    if (arity == name.npos) return Types::Find(name);
    // For a generic class the managed name ends in its arity, so "Vantor.Pair`1" becomes the
    // prefix "Vantor.Pair<". Several instances can share that prefix, and comparing their classes
    // picks the right one.
    for (const TypeInfo* instance : Types::All()) {
        if (instance->name.starts_with(name.substr(0, arity) + "<") && ClassOf(*instance) == type)
            return instance;
    }
    return nullptr;
}

/// The constructor without parameters, passing over those that only call their base's.
MethodHandle* WorkingConstructor(Class* type) {
    // One byte for ldarg.0, five for call with its token and one for ret.
    constexpr std::uint32_t kBaseCallSize = 7;  // ldarg.0, call, ret
    for (; type != mono_get_object_class(); type = mono_class_get_parent(type)) {
        MethodHandle* constructor = mono_class_get_method_from_name(type, ".ctor", 0);
        MonoMethodHeader* body = constructor ? mono_method_get_header(constructor) : nullptr;
        // Ends the search with null when this class has no constructor without parameters, and
        // with the constructor itself when it has no body to measure.
        if (!body) return constructor;
        std::uint32_t size = 0;
        mono_method_header_get_code(body, &size, nullptr);
        mono_metadata_free_mh(body);
        if (size != kBaseCallSize) return constructor;
    }
    // Every constructor up to Object was of the passed-over size, so Construct has nothing to
    // call.
    return nullptr;
}

// The object's own ToString may throw. Its exception is caught in failure and dropped, and the
// class name stands in for the text, as it does when ToString returns null.
std::string Describe(Instance* object) {
    Instance* failure = nullptr;
    MonoString* text = mono_object_to_string(object, &failure);
    return text && !failure ? TextOf(reinterpret_cast<Instance*>(text))
                            : FullName(mono_object_get_class(object), "/");
}

}  // namespace

// The handle does not pin the object, so the collector may still move it. Get therefore asks for
// the address at each use, and callers should not store what it returns.
Held::Held(Instance* instance) : m_handle(mono_gchandle_new(instance, false)) {}

Held::~Held() {
    mono_gchandle_free(m_handle);
}

Instance* Held::Get() const {
    return mono_gchandle_get_target(m_handle);
}

std::string Held::ClassName() const {
    return FullName(mono_object_get_class(Get()), "/");
}

std::string Held::ToText() const {
    return Describe(Get());
}

std::string Held::ToJson() const {
    static MethodHandle* const kWrite = managed::FindMethod(HostClass("Json"), "Write", 1);
    return TextOf(InvokeStatic(kWrite, {Get()}));
}

// ScriptMethod is an opaque name for the runtime's method handle, which Call casts back. Null
// means that neither the class nor its bases have the method.
ScriptMethod* Held::FindMethod(const char* name, int parameterCount) const {
    return reinterpret_cast<ScriptMethod*>(
        managed::FindMethod(mono_object_get_class(Get()), name, parameterCount));
}

Any Held::Call(ScriptMethod* method, std::span<const Any> arguments) const {
    auto* handle = reinterpret_cast<MethodHandle*>(method);
    Instance* result = nullptr;
    if (mono_signature_get_param_count(mono_method_signature(handle)) == 0) {
        result = Invoke(handle, Get(), nullptr);
    } else {
        // Through reflection, which checks the arguments' types as a direct call would not.
        static MethodHandle* const kCall = HostMethod("CallByReflection");
        const std::vector<Any> list(arguments.begin(), arguments.end());
        result = InvokeStatic(
            kCall, {mono_method_get_object(mono_domain_get(), handle, nullptr), Get(), ToScript(list)});
    }
    return FromScript<Any>(result);
}

// A managed null becomes an empty pointer, so no Held is made for it.
std::shared_ptr<ScriptObject> Hold(Instance* instance) {
    return instance ? std::make_shared<Held>(instance) : nullptr;
}

// Null until ScriptDomain::Start has checked the host library and assigns through the returned
// reference.
MonoImage*& HostImage() {
    static MonoImage* image = nullptr;
    return image;
}

Class* HostClass(const char* name) {
    if (Class* type = mono_class_from_name(HostImage(), "Vantor", name)) return type;
    throw Error("the host library has no class Vantor.{}", name);
}

// The count of -1 matches a method with any number of parameters, so a name looked up here should
// not be overloaded.
MethodHandle* HostMethod(const char* name) {
    if (MethodHandle* method = FindMethod(HostClass("Native"), name, -1)) return method;
    throw Error("the host library has no method Vantor.Native.{}", name);
}

// Mono's own lookup covers one class. Walking from the class upwards means that the most derived
// method of that name and count is found first.
MethodHandle* FindMethod(Class* type, const char* name, int parameterCount) {
    for (; type; type = mono_class_get_parent(type)) {
        if (MethodHandle* method = mono_class_get_method_from_name(type, name, parameterCount)) return method;
    }
    return nullptr;
}

Instance* Invoke(MethodHandle* method, Instance* self, void* const* arguments) {
    // A method of a value type expects the address of the value itself, not of the object that
    // boxes it.
    const bool isOfValue = self && mono_class_is_valuetype(mono_method_get_class(method));
    Instance* exception = nullptr;
    Instance* result = mono_runtime_invoke(method, isOfValue ? mono_object_unbox(self) : self,
                                           const_cast<void**>(arguments), &exception);
    // Held at once, because the C++ exception lives outside the stack, where the collector would
    // not see the pointer.
    if (exception) throw ScriptError(Describe(exception), Hold(exception));
    return result;
}

// Call it only inside a catch block: the bare throw rethrows the current exception, and without
// one it ends the process.
void RaiseCaught() noexcept {
    const auto make = [](const char* name, const char* message) {
        return mono_exception_from_name_msg(HostImage(), "Vantor", name,
                                            text::ToUtf8(text::ToUtf32(message)).c_str());
    };
    MonoException* exception = nullptr;
    try {
        throw;
    } catch (const ScriptError& error) {
        // The script gets back the same exception object that it threw, so its own catch clauses
        // still match the type. This clause must stay ahead of the one for std::exception.
        exception = reinterpret_cast<MonoException*>(static_cast<Held&>(*error.exception).Get());
    } catch (const MissingObjectError& error) {
        exception = make("MissingObjectException", error.what());
    } catch (const std::exception& error) {
        exception = make("NativeException", error.what());
    } catch (...) {
        exception = make("NativeException", "unknown error");
    }
    mono_runtime_set_pending_exception(exception, true);
}

// The length is passed in UTF-16 units, so embedded zero characters survive. A letter followed by
// a character beyond U+FFFF counts as 3 units.
Instance* NewText(std::string_view text) {
    const std::u16string units = text::ToUtf16(text);
    return reinterpret_cast<Instance*>(
        mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(units.data()),
                              static_cast<int>(units.size())));
}

std::string TextOf(Instance* text) {
    auto* string = reinterpret_cast<MonoString*>(text);
    return text::ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(mono_string_chars(string)),
                                            mono_string_length(string)));
}

Instance* NewArray(size_t length) {
    return reinterpret_cast<Instance*>(mono_array_new(mono_domain_get(), mono_get_object_class(), length));
}

size_t LengthOf(Instance* array) {
    return mono_array_length(reinterpret_cast<MonoArray*>(array));
}

// The array must hold references, since the element is read as a pointer, and the caller keeps the
// index below LengthOf.
Instance* ElementOf(Instance* array, size_t index) {
    return mono_array_get(reinterpret_cast<MonoArray*>(array), Instance*, index);
}

// Stores through the runtime's write barrier, which tells the collector about the new reference; a
// plain assignment would not.
void SetElement(Instance* array, size_t index, Instance* element) {
    mono_array_setref(reinterpret_cast<MonoArray*>(array), index, element);
}

Instance* TypeObjectOf(Class* type) {
    return reinterpret_cast<Instance*>(mono_type_get_object(mono_domain_get(), mono_class_get_type(type)));
}

std::string NameOf(Class* type) {
    return FullName(type, "/");
}

// Later objects of a class skip reflection: they are allocated from the stored table and run the
// stored constructor, if any. The recipes are per thread, so they need no lock, and each thread
// makes its first object of a class through reflection.
Instance* Construct(Class* type) {
    struct Recipe {
        MonoVTable* table;
        MethodHandle* constructor;
    };
    thread_local std::unordered_map<Class*, Recipe> recipes;
    if (const auto found = recipes.find(type); found != recipes.end()) {
        Instance* object = mono_object_new_alloc_specific(found->second.table);
        if (!object) throw std::bad_alloc();
        if (found->second.constructor) Invoke(found->second.constructor, object, nullptr);
        return object;
    }
    // The first is made by reflection, which checks the class and runs its static constructor.
    static MethodHandle* const kMake = HostMethod("MakeObject");
    Instance* first = InvokeStatic(kMake, {TypeObjectOf(type)});
    // Stored only after the first object was made, so a class that cannot be constructed takes the
    // checked path, and fails there, each time.
    recipes[type] = {mono_class_vtable(mono_domain_get(), type), WorkingConstructor(type)};
    return first;
}

// The lookup uses the reflection spelling, for example
// System.Collections.Generic.List`1[System.Single] for a list of floats. The name carries no
// assembly, so the search starts from the host image. A type that is not found throws and is not
// cached.
Class* ClassOf(const TypeInfo& type) {
    return Cached(Forever<ClassCache>().classes, &type, [&] {
        std::string name = ScriptView::RuntimeName(type);
        MonoType* found = name.empty() ? nullptr : mono_reflection_type_from_name(name.data(), HostImage());
        if (!found) throw Error("the script does not know the type {}", type.DisplayName());
        return mono_class_from_mono_type(found);
    });
}

const TypeInfo* DescriptionOf(Class* type) {
    return Cached(Forever<ClassCache>().descriptions, type, [&] { return FindDescription(type); });
}

void RequireMainThread() {
    if (!FrameLoop::IsMainThread()) throw Error("the engine can be used only from the main thread");
}

}  // namespace vantor::managed
