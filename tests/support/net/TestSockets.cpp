#include "support/net/TestSockets.h"

#include <enet/enet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <utility>

#include "engine/base/Error.h"

using vantor::Error;

TcpPeer::TcpPeer(bool isIPv6) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
    addrinfo* local = nullptr;
    if (getaddrinfo(isIPv6 ? "::1" : "127.0.0.1", "0", &hints, &local) != 0) throw Error("no loopback");
    m_listener = socket(local->ai_family, SOCK_STREAM, 0);
    const bool isListening = bind(m_listener, local->ai_addr, local->ai_addrlen) == 0 &&
                             listen(m_listener, 8) == 0 &&
                             getsockname(m_listener, local->ai_addr, &local->ai_addrlen) == 0;
    m_port =
        ntohs(reinterpret_cast<sockaddr_in*>(local->ai_addr)->sin_port);  // In one place for both families.
    freeaddrinfo(local);
    if (!isListening) throw Error("cannot listen on loopback");
}

TcpPeer::~TcpPeer() {
    HangUp();
    close(m_listener);
}

void TcpPeer::Accept() {
    HangUp();
    m_connection = accept(m_listener, nullptr, nullptr);
    const int on = 1;
    setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void TcpPeer::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) return;
        if (count > 0) bytes.remove_prefix(count);
    }
}

std::string TcpPeer::Read(size_t count) {
    std::string bytes(count, 0);
    size_t held = 0;
    while (held < count) {
        const ssize_t more = recv(m_connection, bytes.data() + held, count - held, 0);
        if (more == 0 || (more < 0 && errno != EINTR)) break;
        if (more > 0) held += more;
    }
    return bytes.substr(0, held);
}

void TcpPeer::HangUp() {
    if (m_connection >= 0) close(std::exchange(m_connection, -1));
}

void TcpPeer::StopListening() {
    shutdown(m_listener, SHUT_RDWR);
}

namespace {

void Send(ENetPeer* peer, enet_uint8 channel, const std::string& bytes) {
    enet_peer_send(peer, channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void Reply(ENetPeer* peer, const DatagramPeer::Answer& answer) {
    for (const std::string& message : answer.messages) Send(peer, 0, message);
    if (answer.farewell.empty()) return;
    Send(peer, 1, answer.farewell);
    enet_peer_disconnect_later(peer, 0);
}

}  // namespace

DatagramPeer::DatagramPeer(std::function<Answer(std::string)> answer) {
    const ENetAddress loopback{htonl(INADDR_LOOPBACK), 0};
    ENetHost* host = enet_host_create(&loopback, 4, 2, 0, 0);
    if (!host) throw Error("cannot open a datagram socket");
    m_port = host->address.port;
    m_thread = std::jthread([this, host, answer](std::stop_token stop) {
        for (ENetEvent event; enet_host_service(host, &event, 5) > 0 || !stop.stop_requested();) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                m_seen.push_back(fmt::format("connect {:08X}", event.data));
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const std::string bytes(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            if (event.channelID == 1) {
                m_seen.push_back("reason " + bytes);
            } else {
                Reply(event.peer, answer(bytes));
            }
        }
        enet_host_destroy(host);
    });
}

std::vector<std::string> DatagramPeer::Stop() {
    m_thread = {};
    return m_seen;
}
