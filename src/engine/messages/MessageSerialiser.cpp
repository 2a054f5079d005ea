/*
 * Connects script objects with the message reader and writer. It takes the managed instance out of
 * a script pointer or an Any, looks up the Layout of its class and passes both on. The hooks and
 * the registered names live in one State for the whole process, which is used without a lock, so
 * they must be in place before other threads start to read it. Describe offers registering,
 * reading and writing to scripts by name.
 */
#include "engine/messages/MessageSerialiser.h"

#include <mono/metadata/reflection.h>

#include "engine/base/Forever.h"
#include "engine/messages/Layout.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

using ScriptPointer = std::shared_ptr<ScriptObject>;

struct State {
    MessageSerialiser::Hooks hooks;
    // The transparent comparison lets FindType search by string_view without building a string.
    std::map<std::string, MessageType, std::less<>> types;
};

managed::Instance* InstanceOf(const ScriptPointer& object) {
    return object ? static_cast<const managed::Held&>(*object).Get() : nullptr;
}

managed::Instance* InstanceIn(const Any& object) {
    // The type is compared by address and must be exactly ScriptPointer, because the cast below
    // checks nothing.
    if (object.Type() != &TypeOf<ScriptPointer>()) return nullptr;
    return InstanceOf(*static_cast<const ScriptPointer*>(object.Address()));
}

}  // namespace

ScriptPointer messages::Layout::Make() const {
    const auto create = Forever<State>().hooks.createInstance;
    // Without a hook, or for a class that is not known by its name, the object is constructed
    // directly.
    if (!create || !isKnownByName) return managed::Hold(managed::Construct(type));
    ScriptPointer object = create(name);
    // The reader writes straight into its fields.
    if (!object || mono_object_get_class(InstanceOf(object)) != type)
        throw Error("the name {} stands for another class", name);
    return object;
}

void MessageSerialiser::Install(Hooks hooks) {
    Forever<State>().hooks = hooks;
}

void MessageSerialiser::Write(const Any& message, Bytes& out) {
    managed::Instance* instance = InstanceIn(message);
    if (!instance) throw Error("only an object of a script class can be a message");
    messages::Write(messages::Layout::Of(mono_object_get_class(instance)), instance, out);
}

ScriptPointer MessageSerialiser::Read(MessageType type, ByteView body) {
    const auto& layout = messages::Layout::Of(type);
    ScriptPointer message = layout.Make();
    messages::Read(layout, InstanceOf(message), body);
    return message;
}

void MessageSerialiser::RegisterType(std::string name, MessageType type) {
    // Registering a name again replaces its earlier type.
    Forever<State>().types[std::move(name)] = type;
}

MessageType MessageSerialiser::FindType(std::string_view name) {
    const auto& types = Forever<State>().types;
    if (const auto found = types.find(name); found != types.end()) return found->second;
    const size_t slash = name.rfind('/');
    // "a/b.C/D" is tried again as "Brindle.D". That name has no slash left, so the recursion ends
    // after one more lookup.
    return slash == name.npos ? nullptr : FindType(fmt::format("Brindle.{}", name.substr(slash + 1)));
}

MessageType MessageSerialiser::TypeFrom(const ScriptPointer& typeObject) {
    // Objects that stand for a type are of the runtime's own class System.RuntimeType; this check
    // must precede the reinterpret_cast.
    if (!typeObject || typeObject->ClassName() != "System.RuntimeType") throw Error("expected a type");
    return mono_class_from_mono_type(
        mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(InstanceOf(typeObject))));
}

MessageType MessageSerialiser::OwnTypeOf(const Any& object) {
    managed::Instance* instance = InstanceIn(object);
    return instance ? mono_object_get_class(instance) : nullptr;
}

MessageType MessageSerialiser::RealTypeOf(const Any& object) {
    // A hook replaces the object's own class entirely, and its answer may be null.
    const auto hook = Forever<State>().hooks.realType;
    return hook ? hook(object) : OwnTypeOf(object);
}

std::string MessageSerialiser::NameOf(MessageType type) {
    return managed::NameOf(type);
}

void MessageSerialiser::Describe(Type<MessageSerialiser>& type) {
    type.ForAnyThread();
    // The unary plus turns a lambda without captures into a plain function pointer.
    type.Member(
        "RegisterType",
        +[](std::string name, ScriptPointer kind) { RegisterType(std::move(name), TypeFrom(kind)); },
        "name, type");
    type.Member(
        "FromBytes", +[](ScriptPointer kind, const Bytes& body) { return Read(TypeFrom(kind), body); },
        "type, body");
    type.Member(
        "ToBytes", +[](const Any& message) {
            Bytes body;
            Write(message, body);
            return body;
        });
}
VANTOR_TYPE(MessageSerialiser);

}  // namespace vantor
