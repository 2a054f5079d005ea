/*
 * Connects to the game server and carries messages over one of two transports, chosen by a shared
 * flag: a TCP stream run by NettyWorkHelper, or datagrams through m_NetClient. The main server's
 * address is remembered apart from the current one, so a visit to a guest server can be undone.
 * ReceiveMsg has to be called repeatedly to take in what has arrived. On the datagram side it
 * turns connects, disconnects and decoded messages into the script's callbacks.
 */
#include "net/connection/NetWorkHelper.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"
#include "host/GfxLogicBrige.h"
#include "net/clock/ServerTimeHelperScriptMain.h"
#include "net/connection/NettyWorkHelper.h"
#include "platform/SdkRecords.h"

using namespace vantor;

namespace {

constexpr std::chrono::milliseconds kDatagramPatience{1000};

// Returns a reference into GfxLogicBrige, so ConnectServer's assignment changes the flag for its
// other readers too.
bool& UseTcp() {
    return GfxLogicBrige::Instance().UseTcp;
}

NettyWorkHelper& Tcp() {
    return NettyWorkHelper::Instance();
}

// Closes both transports whatever the flag says, since it may have changed after a connection was
// made.
const FrameLoop::System kClose(Phase::Shutdown, "game server", [] {
    Tcp().CloseConnect();
    if (const auto client = NetWorkHelper::Instance().NetClient()) client->Shutdown("clientQuit");
});

}  // namespace

NetWorkHelper& NetWorkHelper::Instance() {
    return Forever<NetWorkHelper>();
}

void NetWorkHelper::ConnectServer(const OptionalText& ip, int port) {
    // A name that does not resolve is kept: the connect then fails, and a later one looks it up again.
    const std::string host = ip.value_or("");
    const std::vector<HostAddress> addresses = ResolveHost(host);
    const HostAddress chosen = addresses.empty() ? HostAddress{host} : addresses.front();

    // The local end listens on any address of the same family as the server's, as a socket of one
    // family cannot reach the other.
    m_Config.binding = {chosen.family == AddressFamily::IPv4 ? "0.0.0.0" : "::", chosen.family};
    m_mainServerIp = chosen.address;
    m_mainServerPort = port;
    // Has to follow the two assignments above, because the ConnectServer call below reads the
    // current server, not the main one.
    SetMainServer2CurrentServer();
    if (EnvUtils::IsVANTOR_IOS())
        GameStatics::SkerrowReportLog(text::Format("orgin_host:{0},after_dns:{1}", host, chosen.address));
    ConnectServer();
}

// Goes to the current server, which is the guest server after SwitchToGuestServer. It forces TCP,
// whereas ConectGuestServer keeps whichever transport the flag names.
void NetWorkHelper::ConnectServer() {
    UseTcp() = true;
    DoConnectServer(CurrentServerIp, CurrentServerPort, EGuestType::Type_Normal);
}

void NetWorkHelper::DoConnectServer(const OptionalText& ip, int port, EGuestType guestType) {
    m_GuestType = guestType;
    if (UseTcp()) {
        Tcp().StartNetClient(ip, port);
    } else {
        ConnectDatagrams(ip.value_or(""), port);
    }
}

void NetWorkHelper::ConectGuestServer() {
    CloseConnect();
    DoConnectServer(GuestServerIp, GuestServerPort, EGuestType::Type_Ladder);
    // Device time in milliseconds, taken after the connect call has returned.
    WaitMsgTime = ServerTimeHelperScriptMain::CurLocalTime();
}

void NetWorkHelper::CloseConnect() {
    // Both flags are set before the transport closes, so code that runs during the closing already
    // sees a manual close.
    IsCloseManual = true;
    IsConnected = false;
    if (UseTcp()) {
        Tcp().CloseConnect();
    } else if (m_NetClient) {
        m_NetClient->Shutdown("reconnect");
    }
}

// Unlike CloseConnect, this leaves IsCloseManual and IsConnected as they are, and it ends a
// datagram connection even while TCP is in use.
void NetWorkHelper::Disconnect() {
    if (m_NetClient) m_NetClient->Disconnect("clientQuit");
    if (UseTcp()) Tcp().CloseConnect();
}

// Records the addresses without connecting. The main server's address is untouched, so
// SetMainServer2CurrentServer can lead back to it.
void NetWorkHelper::SwitchToGuestServer(const OptionalText& ip, int port, const OptionalText& hostSession) {
    GuestServerIp = CurrentServerIp = ip;
    GuestServerPort = CurrentServerPort = port;
    HostSession = hostSession;
}

void NetWorkHelper::SetMainServer2CurrentServer() {
    CurrentServerIp = m_mainServerIp;
    CurrentServerPort = m_mainServerPort;
}

bool NetWorkHelper::RealSendMessage(const Any& msg) {
    // With the flag set but no TCP client, the message falls through to the datagram connection.
    if (UseTcp() && Tcp().tcpClient) return Tcp().SendMessage(msg);
    return IsConnected && SendDatagram(msg);
}

// The outcome is dropped and the answer is true even when nothing was sent; RealSendMessage gives
// the real result.
bool NetWorkHelper::SendMessage(const Any& msg) {
    RealSendMessage(msg);
    return true;
}

void NetWorkHelper::ReceiveMsg() {
    if (!UseTcp()) return ReceiveDatagrams();
    try {
        Tcp().TickRecv();
    } catch (const std::exception& error) {
        Log::Error("TickRecvTcp error  e:{}", error.what());
        // The script learns of a failed receive as a disconnect with this reason, and the
        // exception goes no further.
        m_ActOnDisConnect("Del_For_Error");
    }
}

// Reads TCP whatever the flag says, and lets exceptions through to the caller, unlike ReceiveMsg.
void NetWorkHelper::OnRecvMessage() {
    Tcp().TickRecv();
}

void NetWorkHelper::ConnectDatagrams(const std::string& ip, int port) {
    IsConnected = false;
    if (m_NetClient) {
        Log::Info("ConnectServer:reconnect.......");
        // The old client is told to shut down before the pointer to it is replaced.
        m_NetClient->Shutdown("reconnect");
    }
    m_NetClient = std::make_shared<DatagramClient>(m_Config, ip, port);
}

bool NetWorkHelper::SendDatagram(const Any& msg) {
    int length = 0;
    if (!m_NetClient || !::ProtoNetSerializeHelper::Encode(msg, m_bufData, length)) return false;
    // Counted before sending, so units that then fail to go out are included.
    m_SendBytes += length;
    // The buffer is reused and may be longer than this unit, hence the cut to `length`.
    const auto result = m_NetClient->Send(ByteView(m_bufData).first(length));
    // Other failures leave the flag alone, so the next message is tried again.
    if (result == DatagramClient::SendResult::NotConnected) IsConnected = false;
    return result == DatagramClient::SendResult::Sent;
}

void NetWorkHelper::ReceiveDatagrams() {
    // A copy of the shared pointer keeps this client alive when a callback replaces m_NetClient,
    // and lets the loop notice the change. Only the first Take is given the patience.
    const auto client = m_NetClient;
    if (!client) return;
    // A callback may reconnect. What the old connection still holds is then of no interest.
    for (auto next = client->Take(kDatagramPatience); next && client == m_NetClient; next = client->Take()) {
        if (next->status == DatagramStatus::Connected) {
            m_ActOnConnect();
        } else if (next->status == DatagramStatus::Disconnected) {
            m_ActOnDisConnect(next->reason);
        } else {
            ProcessMsg(next->data);
        }
    }
}

void NetWorkHelper::ProcessMsg(ByteView datagram) {
    const size_t bits = datagram.size() * 8;
    // An oversized datagram is dropped before it is counted. The log shows its size in bits.
    if (datagram.size() > kLargestDatagram) return Log::Error("############  {} 协议大小超过10241000", bits);
    m_RecievedBytes += static_cast<std::uint32_t>(datagram.size());
    // Too short to hold an id. The log line below also reads the first two bytes and relies on
    // this check.
    if (datagram.size() < frames::kIdSize) return;

    Any message;
    try {
        message = ::ProtoNetSerializeHelper::Decode(datagram);
    } catch (const std::exception& error) {
        // The message stays empty after a failure, so the callback below is skipped and the loop
        // in ReceiveDatagrams goes on.
        if (EnvUtils::IsDevelopmentOrEditor())
            Log::Error("{} {} {}", datagram[0] << 8 | datagram[1], bits, error.what());
    }
    try {
        // Decode also gives an empty message for an unregistered id, which is dropped here without
        // a log line. The callback has its own try block, so a script's error is not taken for a
        // bad datagram.
        if (message) m_ActProcessData(message);
    } catch (const std::exception& error) {
        // A script's error brings its stack trace on the following lines.
        Log::Error("Decode Message exception:{}", error.what());
    }
}

void NetWorkHelper::Describe(Type<NetWorkHelper>& type) {
    VANTOR_GETTERS(type, Instance, ProtoNetSerializeHelper, NetClient, SendBytes, ReceivedBytes);
    VANTOR_MEMBERS(type, m_ActProcessData, m_ActOnConnect, m_ActOnDisConnect, ShowConnectFail, ResetConnect);
    VANTOR_MEMBERS(type, IsConnected, IsCloseManual, m_GuestType, WaitMsgTime, CurrentServerIp,
                   CurrentServerPort, GuestServerIp, GuestServerPort, Session, TargetSession, HostSession);
    VANTOR_MEMBERS(type, ConectGuestServer, CloseConnect, Disconnect, SetMainServer2CurrentServer,
                   IsMainServerIsCurrentServer, IsLeaveMainServer, RealSendMessage, SendMessage, ReceiveMsg,
                   OnRecvMessage, GetNetGameConfiguration);
    // Both overloads appear under one script name, so the parameter types say which function each
    // entry means.
    type.Member("ConnectServer", Overload<>(&NetWorkHelper::ConnectServer));
    type.Member("ConnectServer", Overload<const OptionalText&, int>(&NetWorkHelper::ConnectServer),
                "ip, port");
    type.Member("DoConnectServer", &NetWorkHelper::DoConnectServer, "ip, port, guestType");
    type.Member("SwitchToGuestServer", &NetWorkHelper::SwitchToGuestServer, "ip, port, hostSession");
}

VANTOR_TYPE(NetWorkHelper);
VANTOR_ENUM(EGuestType, Type_Normal, Type_Ladder, Type_LadderBack);
