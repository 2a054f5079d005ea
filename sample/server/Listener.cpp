/*
 * Accepts TCP connections on one thread and runs the given conversation for each on another,
 * holding their sockets and threads until destruction. Stopping goes in steps: first the acceptor
 * ends, then the conversations are woken and joined, and only then are the sockets closed.
 */
#include "Listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>
#include <stdexcept>

Listener::Listener(const std::string& address, int port, Conversation conversation)
    : m_conversation(std::move(conversation)) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        // The destructor does not run when the constructor throws, so each failure closes the
        // socket itself.
        close(m_listener);
        throw std::runtime_error(fmt::format("{} is not an IPv4 address", address));
    }
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        listen(m_listener, 64) != 0) {
        close(m_listener);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    }
    socklen_t size = sizeof where;
    // For port 0 the system has chosen one, which is read back here.
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&where), &size);
    m_port = ntohs(where.sin_port);
    m_acceptor = std::thread(&Listener::AcceptAll, this);
}

Listener::~Listener() {
    // Set before the shutdown wakes accept4, so that the loop's test then sees it.
    m_isStopping = true;
    shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    {
        const std::lock_guard lock(m_mutex);
        for (const int socket : m_sockets) shutdown(socket, SHUT_RDWR);
    }
    // With the acceptor joined, neither list can grow, so no lock is needed.
    for (std::thread& thread : m_threads) thread.join();
    for (const int socket : m_sockets) close(socket);
    close(m_listener);
}

void Listener::AcceptAll() {
    while (!m_isStopping) {
        const int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const std::lock_guard lock(m_mutex);
        if (m_isStopping) {
            close(socket);
            break;
        }
        m_sockets.push_back(socket);
        // The socket is closed with the listener, so that its number cannot pass to another meanwhile.
        m_threads.emplace_back([this, socket] {
            m_conversation(socket);
            // Tells the peer that the conversation is over, though the descriptor stays open.
            shutdown(socket, SHUT_RDWR);
        });
    }
}

bool ReadAll(int socket, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t read = recv(socket, bytes, size, 0);
        // recv may give fewer bytes than asked, so only 0 or an error ends the loop.
        if (read <= 0) return false;
        bytes += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

bool SendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE, which by default ends
        // the process.
        const ssize_t count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}
