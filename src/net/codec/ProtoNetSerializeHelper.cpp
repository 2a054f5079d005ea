/*
 * Translates between messages and units with two maps that RegisterIDName fills. Encoding finds
 * the id by the message's type and writes id and body into a stream that belongs to the calling
 * thread; decoding finds the type by the id and reads the body. The C++ callers use Encode and
 * Decode, while the script gets the same steps as separate entries in Describe. Disabled ids are a
 * separate list that encoding and decoding do not consult.
 */
#include "net/codec/ProtoNetSerializeHelper.h"

#include <mutex>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/messages/MessageSerialiser.h"
#include "engine/meta/Type.h"

using vantor::Any;
using vantor::Bytes;
using vantor::Forever;
using vantor::MessageSerialiser;
using vantor::MessageType;

namespace {

constexpr size_t kIdSize = 2;
constexpr size_t kStreamCapacity = 4096;

// The maps are read without a lock, so registration has to be finished before other threads encode
// or decode. The mutex guards just the list of disabled ids, which may change at any time.
struct Registry {
    std::unordered_map<int, MessageType> s_DicIDMsg;
    std::unordered_map<MessageType, int> s_DicIDName;
    std::mutex disabledMutex;
    std::vector<int> s_LstMsgDisabled;
};

std::optional<int> IdOf(MessageType type) {
    const auto& ids = Forever<Registry>().s_DicIDName;
    const auto found = ids.find(type);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
}

// For log lines: the message type's name if there is one, else the object's own type, else "null".
std::string TypeNameOf(const Any& msg) {
    if (const MessageType type = MessageSerialiser::OwnTypeOf(msg)) return MessageSerialiser::NameOf(type);
    return msg ? msg.Type()->DisplayName() : "null";
}

/// The unit, in the thread's stream; empty when there is none.
const Bytes& BuildUnit(const Any& msg, MessageType lookupType) {
    Bytes& stream = ProtoNetSerializeHelper::DataStream();
    // Taken out meanwhile, since a getter of the message or the logger may encode too.
    Bytes unit = std::move(stream);
    unit.clear();
    if (const auto id = IdOf(lookupType)) {
        // Id 300 is written as 1 and 44, as 300 = 1 * 256 + 44. Higher bits are lost, so an id
        // must lie between 0 and 65535 for Decode to find it again.
        unit.push_back(*id >> 8);
        unit.push_back(*id);
        try {
            MessageSerialiser::Write(msg, unit);
        } catch (const vantor::Error&) {
            // A failed write may leave the id and part of a body behind. Emptying the unit is how
            // callers learn of the failure.
            unit.clear();
        }
    } else {
        ProtoNetSerializeHelper::myLog(fmt::format("Unregistered Message {0}", TypeNameOf(msg)));
    }
    // Hands the buffer back to the thread for reuse. The result therefore holds only until the
    // same thread builds its next unit.
    return stream = std::move(unit);
}

}  // namespace

decltype(ProtoNetSerializeHelper::myLog) ProtoNetSerializeHelper::myLog = [](const std::string& line) {
    vantor::Log::Info(line);
};

bool ProtoNetSerializeHelper::RegisterIDName(int id, const std::shared_ptr<vantor::ScriptObject>& msgtype) {
    const MessageType type = MessageSerialiser::TypeFrom(msgtype);
    // Each map is overwritten on its own. When id 5 goes from one type to another, it decodes as
    // the new type, while the old type keeps its entry and still encodes as 5.
    Forever<Registry>().s_DicIDMsg[id] = type;
    Forever<Registry>().s_DicIDName[type] = id;
    // Encode finds the type by its name, so a class with an id needs no second registration.
    MessageSerialiser::RegisterType(MessageSerialiser::NameOf(type), type);
    return true;
}

bool ProtoNetSerializeHelper::Encode(const Any& msg, Bytes& vecBuff, int& nLen) {
    nLen = 0;
    const Bytes& unit = BuildUnit(msg, MessageSerialiser::RealTypeOf(msg));
    // The buffer never shrinks, so bytes beyond nLen may be left from an earlier message, and
    // callers must go by nLen.
    if (vecBuff.size() < unit.size()) vecBuff.resize(unit.size());
    std::ranges::copy(unit, vecBuff.begin());
    nLen = static_cast<int>(unit.size());
    return nLen > 0;
}

Any ProtoNetSerializeHelper::Decode(vantor::ByteView unit) {
    if (unit.size() < kIdSize) return {};
    // Undoes the order of BuildUnit: 1 and 44 give 256 + 44 = 300.
    const int id = unit[0] << 8 | unit[1];
    const auto& types = Forever<Registry>().s_DicIDMsg;
    const auto found = types.find(id);
    if (found == types.end()) return {};
    const MessageType type = found->second;
    try {
        return MessageSerialiser::Read(type, unit.subspan(kIdSize));
    } catch (const vantor::Error&) {
        // Logged here, where id and type are known, and then passed on so that the caller decides
        // what a bad message means.
        vantor::Log::Error("### ProtoNetSerializeHelper.Decode Exception: Id:{0} type:{1} nLen: {2}", id,
                           MessageSerialiser::NameOf(type), unit.size());
        throw;
    }
}

bool ProtoNetSerializeHelper::CheckMsg(const Any& msg) {
    const auto id = IdOf(MessageSerialiser::OwnTypeOf(msg));
    auto& registry = Forever<Registry>();
    const std::lock_guard lock(registry.disabledMutex);
    // A message without an id is never disabled.
    return id && std::ranges::count(registry.s_LstMsgDisabled, *id) > 0;
}

void ProtoNetSerializeHelper::AddDisableMsg(int nIdMsg) {
    const std::lock_guard lock(Forever<Registry>().disabledMutex);
    // An id added twice is stored twice, which changes no answer, since CheckMsg needs just one
    // match.
    Forever<Registry>().s_LstMsgDisabled.push_back(nIdMsg);
}

void ProtoNetSerializeHelper::ClearDisableMsg() {
    const std::lock_guard lock(Forever<Registry>().disabledMutex);
    Forever<Registry>().s_LstMsgDisabled.clear();
}

Bytes& ProtoNetSerializeHelper::DataStream() {
    thread_local Bytes s_Stream;
    // Repeated at each call because BuildUnit moves the buffer out: an encode nested in another
    // finds the stream empty and needs room of its own.
    s_Stream.reserve(kStreamCapacity);
    return s_Stream;
}

void ProtoNetSerializeHelper::Describe(vantor::Type<ProtoNetSerializeHelper>& type) {
    type.ForAnyThread();
    type.Constructor();
    VANTOR_MEMBERS(type, myLog, CheckMsg, AddDisableMsg, ClearDisableMsg);
    type.Member("RegisterIDName", &ProtoNetSerializeHelper::RegisterIDName, "id, msgtype");
    type.Property(
        "DataStream", +[] { return Bytes(DataStream()); });
    // What the script's Encode and Decode (script/managed/Messages.cs) are made of.
    type.Member(
        "EncodeAsRealType",
        +[](const Any& msg) { return BuildUnit(msg, MessageSerialiser::RealTypeOf(msg)); });
    type.Member(
        "EncodeAsOwnType", +[](const Any& msg) { return BuildUnit(msg, MessageSerialiser::OwnTypeOf(msg)); });
    type.Member(
        "DecodeUnit", +[](const Bytes& unit) { return Decode(unit); });
}
VANTOR_TYPE(ProtoNetSerializeHelper);
