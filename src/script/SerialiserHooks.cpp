#include "engine/base/Log.h"
#include "engine/messages/MessageSerialiser.h"
#include "script/DelegateRegistrations.h"

using vantor::MessageSerialiser;

namespace {

std::shared_ptr<vantor::ScriptObject> PType_CreateInstance(std::string_view typeName) {
    return vantor::ScriptDomain::Current()->MakeObject(typeName);
}

vantor::MessageType PType_GetRealType(const vantor::Any& object) {
    const vantor::MessageType own = MessageSerialiser::OwnTypeOf(object);
    return own ? MessageSerialiser::FindType(MessageSerialiser::NameOf(own)) : nullptr;
}

}  // namespace

void ILHelper::InitProtoBuf(vantor::ScriptDomain& domain) {
    // Nothing is wrong: the level makes the line show in every build's log.
    vantor::Log::Error("setting up the interpreter's protocol-buffers support");
    InitializeInterpreterProtobuf(domain);
}

void ILHelper::InitializeInterpreterProtobuf(vantor::ScriptDomain&) {
    MessageSerialiser::Install({.createInstance = PType_CreateInstance, .realType = PType_GetRealType});
}
