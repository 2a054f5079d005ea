// The native side of the host library's internal calls. No exception leaves this file's entry points.

#include <mono/jit/jit.h>
#include <mono/metadata/reflection.h>

#include <array>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/meta/Json.h"
#include "engine/script/Marshal.h"
#include "engine/script/ScriptView.h"
#include "engine/script/Wrappers.h"

namespace vantor::managed {
namespace {

using Entry = ScriptView::Entry;

// The most parameters that an array of slots has room for. In CallBoxed the checked at() turns a
// 33rd parameter into an exception, which is caught at the border.
constexpr size_t kMostParameters = 32;

// Points into the entries of ScriptView::Get(), so that vector must not grow or move once
// AddInternalCalls has run. An id that comes from the script is an index into it.
const Entry* g_entries = nullptr;

/// Room for one native value, on the stack when it is small.
class Slot {
public:
    // Leaves the bytes of m_small unset, so that an array of 32 slots costs no clearing.
    Slot() {}
    ~Slot() {
        if (m_type) m_type->destroy(m_address);
    }
    // m_address may point into m_small, so a copied or moved slot would refer to the storage of
    // another.
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // Meant for one call per slot: a second would replace the first value without destroying it.
    template <class Construct>
    void* Fill(const TypeInfo& type, Construct construct) {
        // A value of 64 bytes still fits on the stack; one of 65 goes to the heap.
        if (type.size > sizeof m_small) m_large = std::make_unique<std::byte[]>(type.size);
        m_address = m_large ? m_large.get() : m_small;
        construct(m_address);
        // Set only after construct has returned. If it throws, the destructor finds no type and
        // does not destroy a value that never came to be, while the unique_ptr still frees the
        // memory.
        m_type = &type;
        return m_address;
    }

private:
    alignas(std::max_align_t) std::byte m_small[64];
    std::unique_ptr<std::byte[]> m_large;
    const TypeInfo* m_type = nullptr;
    void* m_address = nullptr;
};

/// The native value for an argument that the script passed as an object.
void* Convert(const TypeInfo& type, Instance* argument, Slot& slot) {
    // The address lies inside the script's box, so what native code writes there is already in the
    // script's object. CallBoxed relies on this when it skips plain values on the way back.
    if (ScriptView::IsPlain(type)) return mono_object_unbox(argument);
    // The instance itself and not a copy, so the slot stays empty and changes reach the object
    // that the script holds.
    if (type.kind == TypeKind::Class) return InstanceOf(argument, type);
    void* value = slot.Fill(type, type.construct);
    // FromScript fills a value that exists already, which is why the slot is constructed first. If
    // the conversion throws, the slot still destroys it.
    FromScript(type, argument, value);
    return value;
}

/// Writes a result into the script's own variable when it is plain, and otherwise gives its object.
Instance* Deliver(const TypeInfo& type, const void* value, void* plainResult) {
    if (!ScriptView::IsPlain(type)) return ToScript(type, value);
    // Copies type.size bytes, so the script's variable must have the layout of the native type.
    // The null returned afterwards is no result; the caller reads its variable.
    std::memcpy(plainResult, value, type.size);
    return nullptr;
}

/// The address of a field, or of what a function returns by reference.
void* Locate(const Entry& entry, void* self, void* const* arguments) {
    if (!entry.function) return entry.variable->Address(self);
    void* address = nullptr;
    // A function that returns a reference stores the address of its referent as the result, so it
    // is given the address of a pointer.
    entry.function->Call(self, arguments, &address);
    return address;
}

Instance* View(const Entry& entry, Instance* wrapper, void* self, void* const* arguments) {
    const TypeInfo& type = *entry.result;
    // Found once now, even though locate may look again later. It is what the forms with a fixed
    // address keep.
    void* const address = Locate(entry, self, arguments);
    // The inner shared_ptr is empty, so this one holds the address and owns nothing: its
    // use_count() is 0 and it never deletes. The test of record.owned below recognises such
    // instances by that count.
    if (entry.isStatic && type.kind == TypeKind::Class)
        return Wrap(std::shared_ptr<void>(std::shared_ptr<void>(), address), type);

    // Stays in use for a static list or map, which is found without an instance.
    std::function<void*()> owner = [] { return nullptr; };
    if (entry.owner->style == ClassStyle::Object && !entry.isStatic) {
        // Keeps a reference to the scene-side object and not its address, so that each access goes
        // through the reference again.
        owner = [object = Ref<Object>::Unchecked(HandleOf(wrapper))] { return &*object; };
    } else if (!entry.isStatic) {
        const Record& record = RecordOf(wrapper);
        // A member of an instance that lives for ever does too, and so can keep its identity.
        if (!record.locate && record.owned.use_count() == 0 && type.kind == TypeKind::Class) {
            // The empty owner passes on to the member, so a member of this member meets the same
            // test in turn.
            return Wrap(std::shared_ptr<void>(record.owned, address), type);
        }
        // Copies the record, and with it a share in what the record owns, so the outer instance
        // lives as long as the view. For a view of a view, Address() works its way through the
        // outer one first.
        owner = [record] { return record.Address(); };
    }
    const auto locate = [&entry, owner, address] {
        void* const found = owner();
        // Without parameters the place is looked up on each access, so the view follows a member
        // whose storage has moved. With parameters the arguments are gone after this call, as they
        // lie in the caller's slots, so the address found now is kept.
        return entry.parameters.empty() ? Locate(entry, found, nullptr) : address;
    };
    if (type.kind == TypeKind::Class) return Wrap({&type, nullptr, locate}, ClassOf(type));

    // The class of a list or map depends on its element types, so the host library makes the type
    // from them, and the runtime class is then taken from that type object.
    static MethodHandle* const kListClass = HostMethod("NativeListOf");
    static MethodHandle* const kDictionaryClass = HostMethod("NativeDictionaryOf");
    Instance* const element = TypeObjectOf(ClassOf(*type.element));
    auto* viewType = reinterpret_cast<MonoReflectionType*>(
        type.kind == TypeKind::Map
            ? InvokeStatic(kDictionaryClass, {TypeObjectOf(ClassOf(*type.key)), element})
            : InvokeStatic(kListClass, {element}));
    return Wrap({&type, nullptr, locate}, mono_class_from_mono_type(mono_reflection_type_get_type(viewType)));
}

/// Runs an entry whose arguments are native values by now.
Instance* Perform(const Entry& entry, void* self, void* const* arguments, void* plainResult) {
    const bool isValue = entry.owner->style == ClassStyle::Value;
    auto* const wrapper = static_cast<Instance*>(self);
    // A value type comes as the address of the struct, and any other instance as its wrapper
    // object, which must first be resolved to the native one.
    void* const instance = entry.isStatic || isValue ? self : InstanceOf(wrapper, *entry.owner);
    const TypeInfo& type = *entry.result;

    // Only a variable is assigned to here. A property with a setter function goes on to the call
    // below.
    if (!entry.function && entry.kind == Entry::Kind::Write) {
        entry.variable->type->assign(entry.variable->Address(instance), arguments[0]);
        return nullptr;
    }
    // Must come before the copying cases, which would give the script a detached copy of the list
    // or instance.
    if (entry.isLive) return View(entry, wrapper, instance, arguments);
    // A variable or a returned reference already has an address, so its value is copied from there
    // and no slot is needed.
    if (!entry.function || entry.function->returnsReference)
        return Deliver(type, Locate(entry, instance, arguments), plainResult);
    if (ScriptView::IsPlain(type)) {
        // The call writes its result straight into the script's variable.
        entry.function->Call(instance, arguments, plainResult);
        return nullptr;
    }

    // The call itself constructs the result in the slot. If it throws, the slot was never marked
    // as filled and destroys nothing.
    Slot slot;
    void* const result =
        slot.Fill(type, [&](void* storage) { entry.function->Call(instance, arguments, storage); });
    // The script's own constructor has already made the wrapper and passed it as self, so the new
    // native object is tied to that one instead of getting a second.
    if (entry.kind != Entry::Kind::Constructor) return ToScript(type, result);
    if (type.kind == TypeKind::Handle) {
        Adopt(wrapper, *static_cast<Handle*>(result));
    } else {
        Adopt(wrapper, type.shared->get(result), *entry.owner);
    }
    return nullptr;
}

// The id is not checked against the number of entries. Call and CallBoxed both begin here, so the
// thread check comes before any argument is converted.
const Entry& EntryAt(int id) {
    const Entry& entry = g_entries[id];
    if (!entry.owner->isForAnyThread) RequireMainThread();
    return entry;
}

// The try covers the whole body, and the handlers can still use the parameters to name the
// argument that failed.
void* ConvertArgument(const Entry& entry, size_t index, Instance* argument, Slot& slot) try {
    const auto [type, isWritable] = entry.parameters[index];
    // An out argument such as a text arrives as null, because the generated code puts default(...)
    // in its place. It gets a fresh value for native code to fill. A plain one arrives as a box
    // and is never null, so it goes through Convert.
    const bool isOut = isWritable && !argument && type->kind != TypeKind::Class &&
                       type->kind != TypeKind::List && type->kind != TypeKind::Map;
    return isOut ? slot.Fill(*type, type->construct) : Convert(*type, argument, slot);
} catch (const ScriptError&) {
    throw;
} catch (const Error& error) {
    // Counts from one for the reader: index 0 becomes "argument 1 of" the owner and entry.
    throw Error("argument {} of {}.{}: {}", index + 1, entry.owner->name, entry.name, error.what());
}

bool IsFilledInPlace(const Function::Parameter& parameter) {
    return parameter.isWritable &&
           (parameter.type->kind == TypeKind::List || parameter.type->kind == TypeKind::Map);
}

/// Runs the entry, and gives the script's own lists and maps what native code wrote into their copies,
/// also when it failed part way, as if it had written to them in place. `given(i)` is argument i.
template <class Given>
Instance* PerformInPlace(const Entry& entry, void* self, void* const* arguments, void* plainResult,
                         Given given) {
    // Reads the native copies in arguments, so the slots that hold them must outlive this call.
    // given(i) must still be the script's own object, not the copy.
    const auto refill = [&] {
        for (size_t i = 0; i < entry.parameters.size(); ++i) {
            if (IsFilledInPlace(entry.parameters[i]))
                Refill(given(i), *entry.parameters[i].type, arguments[i]);
        }
    };
    Instance* result = nullptr;
    try {
        result = Perform(entry, self, arguments, plainResult);
    } catch (...) {
        refill();
        throw;
    }
    // Stands outside the try, so that a failure in refill does not run it a second time.
    refill();
    return result;
}

// Runs work and hands whatever it throws to RaiseCaught, since a C++ exception must not unwind
// into the runtime's frames. The slots inside work are already destroyed by then. After a failure
// the result is a mere zero value: null, 0, or nothing for void. An exception that escaped the
// handler too would end the program, because of noexcept.
template <class Work>
auto AtTheBorder(Work work) noexcept -> decltype(work()) {
    try {
        return work();
    } catch (...) {
        RaiseCaught();
        return decltype(work())();
    }
}

/// Each argument is an object, or the address of a plain value.
template <class... Words>
Instance* Call(int id, void* self, void* plainResult, Words... words) {
    return AtTheBorder([&] {
        const Entry& entry = EntryAt(id);
        // The extra null keeps the array from having no elements in Call0.
        void* const given[] = {words..., nullptr};
        // A plain entry needs no conversion and nothing written back, so it skips the slots.
        if (entry.isPlain) return Perform(entry, self, given, plainResult);

        std::array<Slot, sizeof...(Words) + 1> slots;
        // A second array, because given must keep the script's objects for the refill while the
        // converted addresses go in here. Plain arguments are already addresses and stay as they
        // are.
        void* arguments[] = {words..., nullptr};
        for (size_t i = 0; i < entry.parameters.size(); ++i) {
            if (ScriptView::IsPlain(*entry.parameters[i].type)) continue;
            arguments[i] = ConvertArgument(entry, i, static_cast<Instance*>(given[i]), slots[i]);
        }
        // Nothing but lists and maps has to be brought back here: the generated code sends each
        // call with a ref or out argument through CallBoxed.
        return PerformInPlace(entry, self, arguments, plainResult,
                              [&](size_t i) { return static_cast<Instance*>(given[i]); });
    });
}

/// For many arguments, and for those that come back: all lie in an array, the plain ones boxed.
Instance* CallBoxed(int id, void* self, void* plainResult, Instance* all) {
    return AtTheBorder([&] {
        const Entry& entry = EntryAt(id);
        std::array<Slot, kMostParameters> slots;
        std::array<void*, kMostParameters> arguments;
        for (size_t i = 0; i < entry.parameters.size(); ++i) {
            arguments.at(i) = ConvertArgument(entry, i, ElementOf(all, i), slots.at(i));
        }
        Instance* result = PerformInPlace(entry, self, arguments.data(), plainResult,
                                          [&](size_t i) { return ElementOf(all, i); });
        // Reached only when the call succeeded, unlike the refill. Class arguments were passed as
        // themselves and plain ones were written in their boxes, so neither needs work. For an int
        // and an out text, only element 1 gets a new object; the generated code then assigns the
        // array's elements to the script's variables.
        for (size_t i = 0; i < entry.parameters.size(); ++i) {
            const auto [type, isWritable] = entry.parameters[i];
            if (!isWritable || type->kind == TypeKind::Class || ScriptView::IsPlain(*type)) continue;
            if (!IsFilledInPlace(entry.parameters[i])) SetElement(all, i, ToScript(*type, arguments[i]));
        }
        return result;
    });
}

Instance* CallCallback(Instance* wrapper, Instance* all) {
    return AtTheBorder([&] {
        RequireMainThread();
        // The record is the one that CallbackToScript made. Its type gives the signature, so this
        // call needs no entry id.
        const Record& record = RecordOf(wrapper);
        const TypeInfo& type = *record.type;
        std::array<Slot, kMostParameters> slots;
        std::array<void*, kMostParameters> arguments;
        for (size_t i = 0; i < type.parameters.size(); ++i)
            arguments[i] = Convert(*type.parameters[i], ElementOf(all, i), slots[i]);

        Slot slot;
        // Constructed before the call, because ScriptFunction::Invoke fills an existing value and
        // takes null to mean that no answer is wanted.
        void* result = type.element->kind == TypeKind::Void
                           ? nullptr
                           : slot.Fill(*type.element, type.element->construct);
        static_cast<CallbackBase*>(record.Address())->Invoke(arguments.data(), result);
        return ToScript(*type.element, result);
    });
}

/// A live list or map.
template <class Work>
auto WithList(Instance* wrapper, Work work) {
    return AtTheBorder([&] {
        RequireMainThread();
        const Record& record = RecordOf(wrapper);
        // The address is asked for on each call and never kept, since a live list may lie
        // elsewhere the next time.
        return work(*record.type, record.Address());
    });
}

int ListCount(Instance* wrapper) {
    return WithList(wrapper,
                    [](const TypeInfo& type, void* list) { return static_cast<int>(type.list->size(list)); });
}

Instance* ListGet(Instance* wrapper, int index) {
    return WithList(wrapper, [&](const TypeInfo& type, void* list) {
        Slot slot;
        // The element must exist before get, which writes into it.
        void* element = slot.Fill(*type.element, type.element->construct);
        type.list->get(list, index, element);
        return ToScript(*type.element, element);
    });
}

/// An index equal to the count appends.
void ListSet(Instance* wrapper, int index, Instance* value) {
    WithList(wrapper, [&](const TypeInfo& type, void* list) {
        Slot slot;
        const void* element = Convert(*type.element, value, slot);
        // Comes after the conversion, so a value that cannot be converted leaves the list as it
        // was. With three elements, index 3 first makes the size 4 and then sets the last one.
        if (static_cast<size_t>(index) == type.list->size(list)) type.list->resize(list, index + 1);
        type.list->set(list, index, element);
    });
}

void ListShorten(Instance* wrapper, int count) {
    WithList(wrapper, [&](const TypeInfo& type, void* list) { type.list->resize(list, count); });
}

int MapCount(Instance* wrapper) {
    return WithList(wrapper,
                    [](const TypeInfo& type, void* map) { return static_cast<int>(type.map->size(map)); });
}

Instance* MapFind(Instance* wrapper, Instance* key, MonoBoolean* isFound) {
    return WithList(wrapper, [&](const TypeInfo& type, void* map) -> Instance* {
        Slot keySlot, elementSlot;
        // Constructed even if the key turns out to be missing, as find needs a place to put the
        // element.
        void* element = elementSlot.Fill(*type.element, type.element->construct);
        *isFound = type.map->find(map, Convert(*type.key, key, keySlot), element);
        // A missing key and an element that converts to null both give null; isFound tells them
        // apart.
        return *isFound ? ToScript(*type.element, element) : nullptr;
    });
}

void MapSet(Instance* wrapper, Instance* key, Instance* value) {
    WithList(wrapper, [&](const TypeInfo& type, void* map) {
        Slot keySlot, elementSlot;
        // Both conversions are done before set runs, so a bad key or element does not change the
        // map. Each needs its own slot, as both values must be alive during the call.
        type.map->set(map, Convert(*type.key, key, keySlot), Convert(*type.element, value, elementSlot));
    });
}

MonoBoolean MapRemove(Instance* wrapper, Instance* key) {
    return WithList(wrapper, [&](const TypeInfo& type, void* map) {
        Slot slot;
        return type.map->erase(map, Convert(*type.key, key, slot));
    });
}

void MapClear(Instance* wrapper) {
    WithList(wrapper, [](const TypeInfo& type, void* map) { type.map->clear(map); });
}

/// Keys and elements in turn.
Instance* MapPairs(Instance* wrapper) {
    return WithList(wrapper, [](const TypeInfo& type, void* map) {
        // Sized before the walk: three entries need six places, with the first key at 0, its
        // element at 1 and the next key at 2.
        Instance* pairs = NewArray(2 * type.map->size(map));
        size_t count = 0;
        type.map->forEach(map, [&](const void* key, const void* element) {
            SetElement(pairs, count++, ToScript(*type.key, key));
            SetElement(pairs, count++, ToScript(*type.element, element));
        });
        return pairs;
    });
}

MonoBoolean IsAlive(Instance* wrapper) {
    return AtTheBorder([&] { return static_cast<bool>(HandleOf(wrapper)); });
}

// A generated struct keeps a handle as a bare id in a long field, and its getter calls this to
// turn the id into an object.
Instance* WrapId(std::uint64_t id) {
    return AtTheBorder([&] { return Wrap(Handle::FromId(id), TypeOf<Object>()); });
}

// The instances of one template share a generic class in the script, so their ids cannot be
// written as constants. Each instance asks for its first id and adds the entry's index: a first id
// of 40 and index 2 give 42.
int FirstEntry(Instance* typeObject) {
    return AtTheBorder([&] {
        const auto& classes = ScriptView::Get().classes;
        const auto known =
            std::ranges::find(classes, FromScript<const TypeInfo*>(typeObject), &ScriptView::Class::type);
        return static_cast<int>(known->firstEntry);
    });
}

Any TreeOf(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must come before the test for integers, which holds for unsigned numbers too. So 5 becomes a
    // uint64, -5 an int64 and 1.5 a double, and values above the int64 range are kept.
    if (json.is_number_unsigned()) return json.get<std::uint64_t>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return {};
    std::vector<Any> elements;
    std::map<std::string, Any> members;
    // For an array, items() gives the index as the name, which is not used. Members end up sorted
    // by name, as std::map orders them.
    for (const auto& [name, value] : json.items())
        (json.is_array() ? elements.emplace_back() : members[name]) = TreeOf(value);
    return json.is_array() ? Any(std::move(elements)) : Any(std::move(members));
}

Instance* ParseJsonTree(Instance* text) {
    return AtTheBorder(
        [&] { return ToScript(TreeOf(ParseJson(FromScript<std::string>(text), "a JSON text"))); });
}

/// Null for what only the script has a type for.
Instance* WriteNativeJson(Instance* instance) {
    return AtTheBorder([&] {
        const auto value = FromScript<Any>(instance);
        return value.Is<std::shared_ptr<ScriptObject>>() ? nullptr : NewText(ToJsonText(value));
    });
}

Instance* IndentJson(Instance* text) {
    return AtTheBorder(
        [&] { return NewText(ParseJson(FromScript<std::string>(text), "a JSON text").dump(4)); });
}

// Registers the name without a signature, so all C# overloads of Call1, whether they pass an
// object or an address, reach the same function. That works because each argument is one
// pointer-sized word.
template <class F>
void Add(const std::string& name, F* function) {
    mono_add_internal_call(("Vantor.Native::" + name).c_str(), reinterpret_cast<const void*>(function));
}

}  // namespace

void AddInternalCalls() {
    // Has to be set before any script code runs, as each call by id reads it.
    g_entries = ScriptView::Get().entries.data();
    // Call0 to Call3 match kMostDirectArguments in the source writer; raising that number needs a
    // further line here for each new count.
    Add("Call0", Call<>);
    Add("Call1", Call<void*>);
    Add("Call2", Call<void*, void*>);
    Add("Call3", Call<void*, void*, void*>);
    Add("CallBoxed", CallBoxed);
    Add("CallCallback", CallCallback);
    Add("ListCount", ListCount);
    Add("ListGet", ListGet);
    Add("ListSet", ListSet);
    Add("ListShorten", ListShorten);
    Add("MapCount", MapCount);
    Add("MapFind", MapFind);
    Add("MapSet", MapSet);
    Add("MapRemove", MapRemove);
    Add("MapClear", MapClear);
    Add("MapPairs", MapPairs);
    Add("IsAlive", IsAlive);
    Add("Wrap", WrapId);
    Add("Release", Release);
    Add("FirstEntry", FirstEntry);
    Add("ParseJson", ParseJsonTree);
    Add("WriteJson", WriteNativeJson);
    Add("IndentJson", IndentJson);
}

}  // namespace vantor::managed
