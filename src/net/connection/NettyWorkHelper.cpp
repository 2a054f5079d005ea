#include "net/connection/NettyWorkHelper.h"

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "net/connection/NetWorkHelper.h"
#include "platform/SdkRecords.h"

using namespace vantor;

namespace {

void ReportConnectFailure(std::string_view why) {
    NetWorkHelper& net = NetWorkHelper::Instance();
    net.IsConnected = false;
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_SocketConnectException);
    Log::Error("OnConnected tcp.....:{}", why);
    if (GfxLogicBrige::Instance().IsTiShen) {
        net.ResetConnect();
    } else {
        net.ShowConnectFail(text::Format("{0}:{1}", net.IsCloseManual, why));
    }
}

}  // namespace

NettyWorkHelper& NettyWorkHelper::Instance() {
    return Forever<NettyWorkHelper>();
}

void NettyWorkHelper::StartNetClient(const std::optional<std::string>& ip, int port) {
    NetWorkHelper& net = NetWorkHelper::Instance();
    DropClient();
    try {
        GameStatics::SkerrowReportLog(text::Format("tcp begin connect to host:{0}", ip));
        tcpClient = std::make_shared<TcpClient>(ip.value_or(""), port);
        GameStatics::SkerrowReportLog(text::Format("tcp success connect to host:{0}", ip));
        net.IsCloseManual = false;
        net.m_ActOnConnect();
        Log::Info("OnConnected tcp.....");
    } catch (const std::exception& error) {
        ReportConnectFailure(error.what());
    }
}

void NettyWorkHelper::CloseConnect() {
    DropClient();
    NetWorkHelper::Instance().IsConnected = false;
}

void NettyWorkHelper::DropClient() {
    if (tcpClient) std::exchange(tcpClient, nullptr)->Close();
    m_received.Clear();
}

bool NettyWorkHelper::SendMessage(const Any& msg) {
    const auto client = tcpClient;  // Encoding runs the script's getters, which could drop it.
    if (!client || !client->Connected()) {
        Log::Error("### SendMessage tcpClient Is not Connected");
        throw Error("cannot send: the game server is not connected");
    }
    int length = 0;
    if (!ProtoNetSerializeHelper::Encode(msg, m_bufData, length)) return false;
    client->Write(frames::Seal(m_bufData, length));
    return true;
}

void NettyWorkHelper::TickRecv() {
    if (!NetWorkHelper::Instance().IsConnected || !tcpClient) return;
    try {
        if (const int waiting = tcpClient->Available(); waiting > 0)
            m_received.Add(tcpClient->Read(m_received.Room(static_cast<size_t>(waiting))));
    } catch (...) {
        m_received.Clear();
        throw;
    }
    SplitMsg();
}

void NettyWorkHelper::SplitMsg() {
    const NetWorkHelper& net = NetWorkHelper::Instance();
    try {
        for (int count = 0; count < kMostFramesPerPoll; ++count) {
            const auto unit = m_received.Next();
            if (!unit) break;
            ProcessMsg(*unit, net.m_ActProcessData);
        }
    } catch (...) {
        m_received.Clear();
        throw;
    }
}

void NettyWorkHelper::ProcessMsg(ByteView unit, const Callback<void(Any)>& callback) {
    if (unit.size() < frames::kIdSize) return;
    if (const Any message = ProtoNetSerializeHelper::Decode(unit)) callback(message);
}

int NettyWorkHelper::ReadRawVarint32(int& pos) const {
    if (pos < 0) throw Error("{} is not a position", pos);
    size_t position = pos;
    const int value = frames::ReadPrefix(m_received.Held(), position);
    pos = static_cast<int>(position);
    return value;
}

void NettyWorkHelper::Describe(Type<NettyWorkHelper>& type) {
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, tcpClient, CloseConnect, SendMessage, TickRecv, SplitMsg);
    type.Member("StartNetClient", &NettyWorkHelper::StartNetClient, "ip, port");
    type.Member("ReadRawVarint32", &NettyWorkHelper::ReadRawVarint32, "ref pos");
    type.Extension(
        "ComputeRawVarint32Size", +[](NettyWorkHelper&, int value) { return ComputeRawVarint32Size(value); });
    type.Extension(
        "ProcessMsg",
        +[](NettyWorkHelper&, const Bytes& buffer, int length, Callback<void(Any)> callback) {
            if (length < 0 || length > std::ssize(buffer))
                throw Error("a buffer of {} bytes does not hold {}", buffer.size(), length);
            ProcessMsg(ByteView(buffer).first(length), callback);
        },
        "buffer, length, callback");
}

VANTOR_TYPE(NettyWorkHelper);
