#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A TCP listener that gives each connection a thread of its own, until it is destroyed.
class Listener {
public:
    using Conversation = std::function<void(int socket)>;

    /// Listens at once on an IPv4 address; a port of 0 takes a free one.
    Listener(const std::string& address, int port, Conversation conversation);
    ~Listener();

    int Port() const { return m_port; }

private:
    void AcceptAll();

    Conversation m_conversation;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_isStopping = false;
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};

/// Reads exactly `size` bytes; false at the end of the stream.
bool ReadAll(int socket, void* into, std::size_t size);
bool SendAll(int socket, const std::string& bytes);
