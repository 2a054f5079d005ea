#pragma once

#include "engine/meta/Callback.h"
#include "engine/socket/DatagramClient.h"
#include "net/codec/ProtoNetSerializeHelper.h"

enum class EGuestType { Type_Normal, Type_Ladder, Type_LadderBack };

/// The script's one connection to the game server, main or guest. It runs over TCP, or over datagrams
/// while GfxLogicBrige::UseTcp is clear. The script sets the callbacks, registers its messages, connects,
/// sets IsConnected and then polls each frame. Scripts rely on its spellings. Main thread only.
class NetWorkHelper {
public:
    using OptionalText = std::optional<std::string>;

    static constexpr size_t kLargestDatagram = 1'024'000;  ///< Bytes; a longer one is not received.

    static void Describe(vantor::Type<NetWorkHelper>& type);
    static NetWorkHelper& Instance();

    vantor::Callback<void(vantor::Any)> m_ActProcessData;
    vantor::Action m_ActOnConnect;
    /// With "Del_For_Error" after a failed TCP poll, or with the reason that a datagram connection ended.
    vantor::Callback<void(std::string)> m_ActOnDisConnect;
    vantor::Callback<void(std::string)> ShowConnectFail;  ///< A TCP connect failed.
    vantor::Action ResetConnect;                          ///< The same, in a review build.

    bool IsConnected = false;    ///< Only the script sets it. Until it does, a TCP poll reads nothing.
    bool IsCloseManual = false;  ///< CloseConnect has run since the last successful TCP connect.
    EGuestType m_GuestType = EGuestType::Type_Normal;  ///< What the last connect aimed at.
    std::int64_t WaitMsgTime = 0;  ///< When ConectGuestServer last returned, on the local clock in ms.

    OptionalText CurrentServerIp;
    int CurrentServerPort = 0;
    OptionalText GuestServerIp;
    int GuestServerPort = 0;

    // Kept for the script.
    OptionalText Session;
    OptionalText TargetSession;
    OptionalText HostSession;

    /// Makes the host the main and the current server, and connects to it.
    void ConnectServer(const OptionalText& ip, int port);
    /// To the current server, always over TCP.
    void ConnectServer();
    void DoConnectServer(const OptionalText& ip, int port, EGuestType guestType);
    void ConectGuestServer();
    void CloseConnect();
    void Disconnect();

    /// Makes it the guest and the current server; it connects nothing.
    void SwitchToGuestServer(const OptionalText& ip, int port, const OptionalText& hostSession);
    void SetMainServer2CurrentServer();
    /// By their addresses; the ports do not count.
    bool IsMainServerIsCurrentServer() const { return CurrentServerIp == m_mainServerIp; }
    bool IsLeaveMainServer() const { return !IsMainServerIsCurrentServer(); }

    /// Whether the message left.
    bool RealSendMessage(const vantor::Any& msg);
    /// True even when it did not; scripts rely on that.
    bool SendMessage(const vantor::Any& msg);
    /// Delivers what has come; an error goes to m_ActOnDisConnect. Over datagrams it waits up to a second.
    void ReceiveMsg();
    /// The TCP poll alone; an error goes to the caller.
    void OnRecvMessage();

    ::ProtoNetSerializeHelper& ProtoNetSerializeHelper() { return m_ProtoNetSerializeHelper; }

    // The datagram transport. Its byte counts wrap around.

    std::shared_ptr<vantor::DatagramClient> NetClient() const { return m_NetClient; }
    vantor::HostAddress GetNetGameConfiguration() const { return m_Config.binding; }
    int SendBytes() const { return static_cast<int>(m_SendBytes); }
    int ReceivedBytes() const { return static_cast<int>(m_RecievedBytes); }

private:
    void ConnectDatagrams(const std::string& ip, int port);
    bool SendDatagram(const vantor::Any& msg);
    void ReceiveDatagrams();
    void ProcessMsg(vantor::ByteView datagram);

    OptionalText m_mainServerIp;
    int m_mainServerPort = 0;
    ::ProtoNetSerializeHelper m_ProtoNetSerializeHelper;

    vantor::DatagramClient::Config m_Config{"RoomServer"};
    std::shared_ptr<vantor::DatagramClient> m_NetClient;
    vantor::Bytes m_bufData;  ///< The outgoing datagram.
    std::uint32_t m_SendBytes = 0;
    std::uint32_t m_RecievedBytes = 0;
};
