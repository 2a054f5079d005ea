#include "engine/script/Marshal.h"

#include <mono/jit/jit.h>
#include <mono/metadata/reflection.h>

#include <cstring>

#include "engine/script/ScriptView.h"
#include "engine/script/Wrappers.h"

namespace vantor::managed {
namespace {

using OptionalText = std::optional<std::string>;

std::span<std::uint8_t> BytesOf(Instance* array) {
    return {mono_array_addr(reinterpret_cast<MonoArray*>(array), std::uint8_t, 0), LengthOf(array)};
}

std::shared_ptr<void> SharedCopy(const TypeInfo& type, const void* value) {
    const auto copy = std::make_shared<Any>(Any::CopyOf(type, value));
    return {copy, copy->Address()};
}

Instance* ElementsToScript(const TypeInfo& type, const void* list) {
    const size_t count = type.list->size(list);
    Instance* array = NewArray(count);
    const Any element = Any::Default(*type.element);
    for (size_t i = 0; i < count; ++i) {
        type.list->get(list, i, element.Address());
        SetElement(array, i, ToScript(*type.element, element.Address()));
    }
    return array;
}

Instance* NewCollection(const TypeInfo& type, Instance* elements) {
    static MethodHandle* const kMake = HostMethod("MakeCollection");
    return InvokeStatic(kMake, {TypeObjectOf(ClassOf(type)), elements});
}

/// Of a map, keys and elements in turn.
Instance* ElementsOf(Instance* collection) {
    static MethodHandle* const kElements = HostMethod("ElementsOf");
    return InvokeStatic(kElements, {collection});
}

Instance* ListToScript(const TypeInfo& type, const void* list) {
    if (ScriptView::IsBytes(type)) {
        auto* array = reinterpret_cast<Instance*>(
            mono_array_new(mono_domain_get(), mono_get_byte_class(), type.list->size(list)));
        Refill(array, type, list);
        return array;
    }
    Instance* elements = ElementsToScript(type, list);
    return type.element->kind == TypeKind::Any ? elements : NewCollection(type, elements);
}

void ListFromScript(const TypeInfo& type, Instance* instance, void* list) {
    if (ScriptView::IsBytes(type)) {
        const auto bytes = BytesOf(instance);
        return static_cast<Bytes*>(list)->assign(bytes.begin(), bytes.end());
    }
    Instance* elements = ElementsOf(instance);
    const Any element = Any::Default(*type.element);
    type.list->resize(list, LengthOf(elements));
    for (size_t i = 0; i < LengthOf(elements); ++i) {
        FromScript(*type.element, ElementOf(elements, i), element.Address());
        type.list->set(list, i, element.Address());
    }
}

/// Keys and elements in turn.
Instance* PairsToScript(const TypeInfo& type, const void* map) {
    size_t count = 0;
    type.map->forEach(map, [&](const void*, const void*) { count += 2; });
    Instance* pairs = NewArray(std::exchange(count, 0));
    type.map->forEach(map, [&](const void* key, const void* element) {
        SetElement(pairs, count++, ToScript(*type.key, key));
        SetElement(pairs, count++, ToScript(*type.element, element));
    });
    return pairs;
}

Instance* MapToScript(const TypeInfo& type, const void* map) {
    return NewCollection(type, PairsToScript(type, map));
}

void MapFromScript(const TypeInfo& type, Instance* instance, void* map) {
    Instance* pairs = ElementsOf(instance);
    const Any key = Any::Default(*type.key), element = Any::Default(*type.element);
    type.map->clear(map);
    for (size_t i = 0; i < LengthOf(pairs); i += 2) {
        FromScript(*type.key, ElementOf(pairs, i), key.Address());
        FromScript(*type.element, ElementOf(pairs, i + 1), element.Address());
        type.map->set(map, key.Address(), element.Address());
    }
}

Instance* SharedToScript(const TypeInfo& element, std::shared_ptr<void> instance) {
    if (!instance) return nullptr;
    if (&element == &TypeOf<ScriptObject>())
        return static_cast<Held*>(static_cast<ScriptObject*>(instance.get()))->Get();
    if (element.style != ClassStyle::Plain) return ToScript(element, instance.get());
    return Wrap(std::move(instance), element);
}

std::shared_ptr<void> SharedFromScript(const TypeInfo& element, Instance* instance) {
    if (!instance) return nullptr;
    if (&element == &TypeOf<ScriptObject>()) return Hold(instance);
    if (element.style != ClassStyle::Plain) {
        const Any value = Any::Default(element);
        FromScript(element, instance, value.Address());
        return SharedCopy(element, value.Address());
    }
    // What the script only views lies inside something else, and cannot be shared.
    const Record& record = RecordOf(instance);
    return record.locate ? SharedCopy(*record.type, record.Address()) : record.owned;
}

/// How an Any holds a shared instance whose class is known only at run time.
const TypeInfo& SharedTypeOf(const TypeInfo& element) {
    RequireMainThread();
    static auto& types = *new std::map<const TypeInfo*, TypeInfo>;
    TypeInfo& type = types.try_emplace(&element, TypeOf<std::shared_ptr<void>>()).first->second;
    type.element = &element;
    return type;
}

/// What native code has no type for stays a script object, so that it comes back as it went.
Any AnyFromScript(Instance* instance) {
    if (!instance) return {};
    const TypeInfo* type = DescriptionOf(mono_object_get_class(instance));
    if (!type) return Hold(instance);
    if (type->style == ClassStyle::Object) return Ref<Object>::Unchecked(HandleOf(instance));
    if (type->style == ClassStyle::Plain) type = &SharedTypeOf(*type);
    Any value = Any::Default(*type);
    FromScript(*type, instance, value.Address());
    return value;
}

const TypeInfo* TypeFromScript(Instance* instance) {
    if (!instance) return nullptr;
    MonoType* type = mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(instance));
    if (const TypeInfo* described = DescriptionOf(mono_class_from_mono_type(type))) return described;
    throw Error("{} is not a native type", Held(instance).ToText());
}

}  // namespace

Instance* ToScript(const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::Void) return nullptr;
    if (ScriptView::IsPlain(type))
        return mono_value_box(mono_domain_get(), ClassOf(type), const_cast<void*>(value));
    switch (type.kind) {
        case TypeKind::Text: return NewText(*static_cast<const std::string*>(value));
        case TypeKind::OptionalText: {
            const auto& text = *static_cast<const OptionalText*>(value);
            return text ? NewText(*text) : nullptr;
        }
        case TypeKind::Handle: return Wrap(*static_cast<const Handle*>(value), *type.element);
        case TypeKind::Shared: return SharedToScript(*type.element, type.shared->get(value));
        case TypeKind::List: return ListToScript(type, value);
        case TypeKind::Map: return MapToScript(type, value);
        case TypeKind::Callback: return CallbackToScript(type, *static_cast<const CallbackBase*>(value));
        case TypeKind::Routine: return RoutineToScript(*static_cast<const Routine*>(value));
        case TypeKind::Any: {
            const auto& any = *static_cast<const Any*>(value);
            return any.Type() ? ToScript(*any.Type(), any.Address()) : nullptr;
        }
        case TypeKind::Type: {
            const TypeInfo* described = *static_cast<const TypeInfo* const*>(value);
            return described ? TypeObjectOf(ClassOf(*described)) : nullptr;
        }
        default:
            if (type.style == ClassStyle::Object)
                return Wrap(static_cast<const Object*>(value)->Self(), type);
            return Wrap(SharedCopy(type, value), type);
    }
}

void FromScript(const TypeInfo& type, Instance* instance, void* value) {
    const auto store = [value]<class T>(T converted) { *static_cast<T*>(value) = std::move(converted); };
    switch (type.kind) {
        case TypeKind::OptionalText: return store(instance ? OptionalText(TextOf(instance)) : std::nullopt);
        case TypeKind::Handle: return store(HandleOf(instance));
        case TypeKind::Shared: return type.shared->set(value, SharedFromScript(*type.element, instance));
        case TypeKind::Callback: return store(instance ? CallbackFromScript(type, instance) : CallbackBase());
        case TypeKind::Routine: return store(instance ? RoutineFromScript(instance) : Routine());
        case TypeKind::Any: return store(AnyFromScript(instance));
        case TypeKind::Type: return store(TypeFromScript(instance));
        default: break;
    }

    if (!instance && ScriptView::IsBytes(type)) return store(Bytes());
    if (!instance) throw Error("expected {}, got null", type.DisplayName());
    if (ScriptView::IsPlain(type)) {
        std::memcpy(value, mono_object_unbox(instance), type.size);
    } else if (type.kind == TypeKind::Text) {
        store(TextOf(instance));
    } else if (type.kind == TypeKind::List) {
        ListFromScript(type, instance, value);
    } else if (type.kind == TypeKind::Map) {
        MapFromScript(type, instance, value);
    } else if (type.assign) {
        type.assign(value, InstanceOf(instance, type));
    } else {
        throw Error("{} cannot be copied", type.DisplayName());
    }
}

void Refill(Instance* target, const TypeInfo& type, const void* collection) {
    if (!target) return;
    if (ScriptView::IsBytes(type)) {
        const auto& bytes = *static_cast<const Bytes*>(collection);
        std::copy_n(bytes.begin(), std::min(bytes.size(), LengthOf(target)), BytesOf(target).begin());
    } else {
        static MethodHandle* const kRefill = HostMethod("Refill");
        const bool isMap = type.kind == TypeKind::Map;
        InvokeStatic(kRefill,
                     {target, isMap ? PairsToScript(type, collection) : ElementsToScript(type, collection)});
    }
}

}  // namespace vantor::managed
