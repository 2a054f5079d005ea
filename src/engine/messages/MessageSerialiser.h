#pragma once

#include "engine/script/Runtime.h"

namespace vantor {

template <class T>
class Type;

/// A class of the script's, or null for none. It is good for as long as the process lives.
using MessageType = managed::Class*;

/// Protocol buffers for script classes whose members carry field numbers (docs/messages.md).
/// Any of the script's threads may read and write; hooks and names are set on the main thread beforehand.
class MessageSerialiser {
public:
    static void Describe(Type<MessageSerialiser>& type);

    struct Hooks {
        /// Makes an object of the script class with this full name.
        std::shared_ptr<ScriptObject> (*createInstance)(std::string_view typeName) = nullptr;
        /// The type that an object counts as.
        MessageType (*realType)(const Any& object) = nullptr;
    };
    static void Install(Hooks hooks);

    /// Appends the body. A class that is no message, a null in a list and a cycle are Errors.
    static void Write(const Any& message, Bytes& out);
    /// A malformed body is a FormatError.
    static std::shared_ptr<ScriptObject> Read(MessageType type, ByteView body);

    static void RegisterType(std::string name, MessageType type);
    /// A nested class that is not registered itself is looked for as "Brindle." and its own name.
    static MessageType FindType(std::string_view name);

    /// The class that a System.Type stands for; anything else is an Error.
    static MessageType TypeFrom(const std::shared_ptr<ScriptObject>& typeObject);
    /// Both are null for what is no script object.
    static MessageType OwnTypeOf(const Any& object);
    static MessageType RealTypeOf(const Any& object);
    static std::string NameOf(MessageType type);
};

}  // namespace vantor
