#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/socket/TcpClient.h"

namespace vantor {

enum class DatagramStatus { Connecting, Connected, Disconnected };

/// One reliable, ordered connection over UDP and IPv4, kept alive by a thread of its own. Its owner
/// calls it from one thread. docs/network.md says what a server sees.
class DatagramClient {
public:
    struct Config {
        std::string appIdentifier;  ///< Lets a server turn away the clients of other applications.
        HostAddress binding{"0.0.0.0"};
    };

    /// A message, or a change of status with its reason.
    struct Incoming {
        std::optional<DatagramStatus> status;
        std::string reason;
        Bytes data;
    };

    enum class SendResult { NotConnected, Dropped, Sent };

    /// Returns at once. The outcome, also of a bad address, comes as a change of status.
    DatagramClient(const Config& config, const std::string& host, int port);
    ~DatagramClient();

    DatagramStatus Status() const;
    SendResult Send(ByteView message);
    /// The oldest thing received, waiting for one at most `patience`.
    std::optional<Incoming> Take(std::chrono::milliseconds patience = {});

    /// Tells the server why, after the messages already sent.
    void Disconnect(const std::string& reason);
    /// Disconnects, gives the server a moment to acknowledge it, and ends the thread.
    void Shutdown(const std::string& reason);

private:
    struct Link;
    std::unique_ptr<Link> m_link;
};

}  // namespace vantor
