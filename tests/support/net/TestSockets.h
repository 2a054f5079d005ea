#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

/// The server's end of a TCP connection on loopback, driven by the test itself.
class TcpPeer {
public:
    explicit TcpPeer(bool isIPv6 = false);
    ~TcpPeer();

    int Port() const { return m_port; }
    /// Takes the next connection in place of the current one.
    void Accept();
    void Write(std::string_view bytes);
    /// Blocks for `count` bytes; fewer when the client closes first.
    std::string Read(size_t count);
    void HangUp();
    /// Connects to the port are refused from now on.
    void StopListening();

private:
    int m_listener = -1;
    int m_connection = -1;
    int m_port = 0;
};

/// A reliable-datagram server on loopback, with a thread of its own.
class DatagramPeer {
public:
    struct Answer {
        std::vector<std::string> messages;
        std::string farewell;  ///< When not empty, the server then disconnects with this reason.
    };

    explicit DatagramPeer(std::function<Answer(std::string message)> answer);

    int Port() const { return m_port; }
    /// Stops the server and gives what it saw besides messages: "connect <number>" and "reason <text>".
    std::vector<std::string> Stop();

private:
    int m_port = 0;
    std::vector<std::string> m_seen;
    std::jthread m_thread;
};
