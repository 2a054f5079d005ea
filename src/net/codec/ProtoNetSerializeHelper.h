#pragma once

#include "engine/base/Bytes.h"
#include "engine/meta/Callback.h"
#include "engine/meta/ScriptObject.h"

namespace vantor {
template <class T>
class Type;
}

/// Pairs message classes with their ids, and turns a message into the unit that a transport frames:
/// the id's low 16 bits, high byte first, then the protocol-buffers body.
///
/// All its state is static; an instance is the script's handle for registering. Ids are registered on
/// the main thread, and after that any of the script's threads may use the rest.
class ProtoNetSerializeHelper {
public:
    static void Describe(vantor::Type<ProtoNetSerializeHelper>& type);

    static vantor::Callback<void(std::string), "MyLogger"> myLog;

    /// Replaces what was registered under the id, and under the type. Always true.
    bool RegisterIDName(int id, const std::shared_ptr<vantor::ScriptObject>& msgtype);

    /// Puts the unit at the start of vecBuff, which grows when it is too short. False, with nLen 0, for
    /// a message that is not registered or cannot be serialised.
    static bool Encode(const vantor::Any& msg, vantor::Bytes& vecBuff, int& nLen);
    /// Nothing for an id that is not registered or not whole. A bad body is logged and thrown.
    static vantor::Any Decode(vantor::ByteView unit);

    /// Whether the message's id is disabled. Only the script asks; the transports send it regardless.
    static bool CheckMsg(const vantor::Any& msg);
    static void AddDisableMsg(int nIdMsg);
    static void ClearDisableMsg();

    /// The buffer in which the calling thread builds its units.
    static vantor::Bytes& DataStream();
};
