#pragma once

#include "engine/meta/Any.h"
#include "engine/meta/Callback.h"
#include "engine/socket/TcpClient.h"
#include "net/connection/Frames.h"

/// The TCP half of NetWorkHelper: one frame per message. Connecting and sending block. A callback may
/// send, poll, close or reconnect. Main thread only.
class NettyWorkHelper {
public:
    static constexpr int kMostFramesPerPoll = 10'000;

    static void Describe(vantor::Type<NettyWorkHelper>& type);
    static NettyWorkHelper& Instance();

    std::shared_ptr<vantor::TcpClient> tcpClient;  ///< Null while closed.

    /// Replaces the connection. A failure goes to the event bus and to NetWorkHelper's callbacks.
    void StartNetClient(const std::optional<std::string>& ip, int port);
    void CloseConnect();

    /// False when the codec refuses the message. A frame too large and a lost connection are Errors.
    bool SendMessage(const vantor::Any& msg);

    /// Reads what has come and fits, then delivers it; nothing until NetWorkHelper::IsConnected is set.
    void TickRecv();
    /// Delivers the whole frames that are held. After an error nothing is held.
    void SplitMsg();
    /// Decodes a unit for `callback`. One with no id, or an unregistered id, is dropped.
    static void ProcessMsg(vantor::ByteView unit, const vantor::Callback<void(vantor::Any)>& callback);

    /// Reads a prefix at `pos`, counted from the first byte held; see frames::ReadPrefix.
    int ReadRawVarint32(int& pos) const;
    static int ComputeRawVarint32Size(int value) { return frames::PrefixSize(value); }

private:
    void DropClient();

    vantor::Bytes m_bufData;  ///< The outgoing frame.
    frames::Cutter m_received;
};
