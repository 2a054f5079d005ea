#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace vantor {

/// Scripts rely on these numbers.
enum class AddressFamily { IPv4 = 2, IPv6 = 23 };

struct HostAddress {
    std::string address;  ///< In digits: "127.0.0.1", "::1".
    AddressFamily family = AddressFamily::IPv4;
};

/// The addresses of a host name or a numeric address, IPv4 ones first; none when it does not resolve.
/// It blocks while the system looks the name up.
std::vector<HostAddress> ResolveHost(const std::string& host);

/// One TCP connection, over IPv4 or IPv6. A failure is an Error and never a signal. One thread at a time.
class TcpClient {
public:
    /// Blocks until one of the host's addresses accepts or all have failed.
    TcpClient(const std::string& host, int port);
    ~TcpClient() { Close(); }
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    /// False once it is closed, or a read or a write has failed.
    bool Connected() const { return m_isConnected; }
    /// How many bytes wait to be read.
    int Available() const;

    /// Takes as many of the waiting bytes as fit and gives their count. It never blocks.
    size_t Read(std::span<std::uint8_t> room);
    /// Blocks until the system has taken every byte.
    void Write(ByteView bytes);
    void Close();

private:
    int Descriptor() const;
    [[noreturn]] void Fail(const char* action);

    int m_descriptor = -1;
    bool m_isConnected = false;
};

}  // namespace vantor
