/*
 * Runs one ENet connection on a background thread and hands its events to the owner through a
 * queue. The thread loops in Service, which takes the mutex and turns events into status changes
 * and messages; between rounds it waits on the socket without the mutex, so that the owner's calls
 * get in. Disconnected is final, though Take still gives out what was queued before. Shutdown
 * waits for the server before it joins the thread, because only the thread can see the
 * acknowledgement.
 */
#include "engine/socket/DatagramClient.h"

#include <enet/enet.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

enum Channel : enet_uint8 { kMessages, kReason, kChannelCount };

// The thread's longest sleep, and so about how late it notices a stop.
constexpr enet_uint32 kServiceMilliseconds = 10;
constexpr std::chrono::milliseconds kFarewell{250};

// ENet gives the checksum in network order and converts the connect data itself, so this turns it
// back into a plain number. The text is a copy because ENetBuffer wants a pointer to mutable data.
enet_uint32 Crc32(std::string text) {
    const ENetBuffer buffer{.data = text.data(), .dataLength = text.size()};
    return ENET_NET_TO_HOST_32(enet_crc32(&buffer, 1));
}

ENetAddress AddressOf(const std::string& host, int port) {
    ENetAddress address{.port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&address, host.c_str()) != 0) throw Error("\"{}\" has no IPv4 address", host);
    return address;
}

}  // namespace

/// The library is not thread-safe, so the mutex guards it as well as the fields.
struct DatagramClient::Link {
    std::mutex mutex;
    std::condition_variable changed;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
    ENetPeer* peer = nullptr;  ///< Null once the library has let go of the server.
    DatagramStatus status = DatagramStatus::Connecting;
    std::optional<std::string> serversReason;
    std::deque<Incoming> incoming;
    // Last, so that it is destroyed first: its destructor asks for a stop and joins while the host
    // and the mutex still exist.
    std::jthread thread;

    void Open(const Config& config, const std::string& serverHost, int port) {
        static const bool isReady = enet_initialize() == 0;
        if (port < 1 || port > 65'535) throw Error("{} is not a port", port);
        const ENetAddress server = AddressOf(serverHost, port);
        const ENetAddress local = AddressOf(config.binding.address, 0);
        if (isReady) host.reset(enet_host_create(&local, 1, kChannelCount, 0, 0));
        if (host) peer = enet_host_connect(host.get(), &server, kChannelCount, Crc32(config.appIdentifier));
        if (!peer) throw Error("cannot open a datagram socket");
        // Starts only when host and peer are set. If a step above throws, no thread exists and the
        // constructor can call Become without the lock.
        thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested() && Service()) {
                // Set anew each round, since the wait overwrites it with what happened.
                enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
                enet_socket_wait(host->socket, &condition, kServiceMilliseconds);
            }
        });
    }

    /// False when the connection is over.
    bool Service() {
        const std::lock_guard lock(mutex);
        // The timeout is 0 because the mutex is held. Handle clears the peer on a disconnect,
        // which ends this loop and then the thread.
        for (ENetEvent event; peer && enet_host_service(host.get(), &event, 0) > 0;) {
            Handle(event);
            changed.notify_all();
        }
        return peer;
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Become(DatagramStatus::Connected, "connected");
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // Cleared even when Become ignores the event after a local Disconnect, since Shutdown
            // waits for it.
            peer = nullptr;
            const bool wasUp = status == DatagramStatus::Connected;
            Become(DatagramStatus::Disconnected,
                   serversReason.value_or(wasUp ? "the connection was lost" : "the server did not accept"));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const ByteView data(event.packet->data, event.packet->dataLength);
            if (event.channelID == kReason) {
                serversReason = AsText(data);
            } else if (status == DatagramStatus::Connected) {
                incoming.push_back({.data = Bytes(data.begin(), data.end())});
            }
            enet_packet_destroy(event.packet);
        }
    }

    void Become(DatagramStatus next, std::string reason) {
        // The first reason wins: after Disconnect("quit") the server's acknowledgement queues no
        // second entry.
        if (status == DatagramStatus::Disconnected) return;
        status = next;
        incoming.push_back({next, std::move(reason)});
    }

    bool Send(Channel channel, ByteView data) {
        ENetPacket* packet = enet_packet_create(data.data(), data.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!packet || enet_peer_send(peer, channel, packet) != 0) {
            // ENet takes the packet over only when the send succeeds.
            enet_packet_destroy(packet);
            return false;
        }
        enet_host_flush(host.get());
        return true;
    }
};

DatagramClient::DatagramClient(const Config& config, const std::string& host, int port)
    : m_link(std::make_unique<Link>()) {
    try {
        m_link->Open(config, host, port);
    } catch (const Error& error) {
        Log::Warning("datagram connection: {}", error.what());
        m_link->Become(DatagramStatus::Disconnected, error.what());
    }
}

DatagramClient::~DatagramClient() = default;

DatagramStatus DatagramClient::Status() const {
    const std::lock_guard lock(m_link->mutex);
    return m_link->status;
}

DatagramClient::SendResult DatagramClient::Send(ByteView message) {
    const std::lock_guard lock(m_link->mutex);
    if (m_link->status != DatagramStatus::Connected) return SendResult::NotConnected;
    return m_link->Send(kMessages, message) ? SendResult::Sent : SendResult::Dropped;
}

std::optional<DatagramClient::Incoming> DatagramClient::Take(std::chrono::milliseconds patience) {
    Link& link = *m_link;
    std::unique_lock lock(link.mutex);
    link.changed.wait_for(lock, patience, [&] {
        // Once disconnected nothing more will come, so an empty queue gives nullopt at once,
        // whatever the patience.
        return !link.incoming.empty() || link.status == DatagramStatus::Disconnected;
    });
    if (link.incoming.empty()) return std::nullopt;
    Incoming oldest = std::move(link.incoming.front());
    link.incoming.pop_front();
    return oldest;
}

void DatagramClient::Disconnect(const std::string& reason) {
    Link& link = *m_link;
    const std::lock_guard lock(link.mutex);
    if (link.status == DatagramStatus::Connected) {
        link.Send(kReason, AsBytes(reason));
        // Lets the queued packets, the reason among them, go out first; the peer stays until the
        // disconnect event.
        enet_peer_disconnect_later(link.peer, 0);
    } else if (link.status == DatagramStatus::Connecting) {
        // ENet raises no event for this one, so the peer is cleared here.
        enet_peer_disconnect_now(std::exchange(link.peer, nullptr), 0);
    }
    link.Become(DatagramStatus::Disconnected, reason);
}

void DatagramClient::Shutdown(const std::string& reason) {
    Disconnect(reason);
    Link& link = *m_link;
    {
        std::unique_lock lock(link.mutex);
        link.changed.wait_for(lock, kFarewell, [&] { return !link.peer; });
    }
    // Assigning an empty thread stops and joins the old one. The lock must be released by now, as
    // Service needs it to finish.
    link.thread = {};
    link.peer = nullptr;
    link.host.reset();
}

VANTOR_ENUM(DatagramStatus, Connecting, Connected, Disconnected);
VANTOR_TYPE(DatagramClient, [](Type<DatagramClient>& type) {
    VANTOR_GETTERS(type, Status);
    VANTOR_MEMBERS(type, Disconnect, Shutdown);
});

}  // namespace vantor
