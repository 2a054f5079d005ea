/*
 * Opens and uses one blocking TCP socket, and resolves host names. The constructor tries the
 * resolved addresses in turn and keeps the first socket that connects. Afterwards the operations
 * get the socket through Descriptor, which throws once Close has run. A failed read or write goes
 * through Fail, which marks the connection as lost but leaves the socket open until Close or the
 * destructor.
 */
#include "engine/socket/TcpClient.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "engine/meta/Type.h"

namespace vantor {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList LookUp(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    // The pointer means nothing after a failure, so it is nulled, and unique_ptr then skips
    // freeaddrinfo.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) first = nullptr;
    return {first, freeaddrinfo};
}

/// Gives the system's error number, or 0.
int Connect(int descriptor, const addrinfo& address) {
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) == 0) return 0;
    if (errno != EINTR) return errno;

    // The script's runtime sends signals, and an interrupted attempt goes on by itself.
    pollfd outcome{.fd = descriptor, .events = POLLOUT};
    // Calling connect again would report the attempt under way, not its outcome. The socket turns
    // writable when that is decided, and SO_ERROR then tells how it went.
    while (poll(&outcome, 1, -1) < 0) {
        if (errno != EINTR) return errno;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

std::vector<HostAddress> ResolveHost(const std::string& host) {
    std::vector<HostAddress> found;
    const AddressList list = LookUp(host, 0);
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        char digits[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, digits, sizeof digits, nullptr, 0, NI_NUMERICHOST))
            continue;
        found.push_back({digits, entry->ai_family == AF_INET ? AddressFamily::IPv4 : AddressFamily::IPv6});
    }
    // IPv4 is 2 and IPv6 is 23, so IPv4 goes first; a stable sort keeps the resolver's order
    // within each family.
    std::ranges::stable_sort(found, {}, &HostAddress::family);
    return found;
}

TcpClient::TcpClient(const std::string& host, int port) {
    if (port < 1 || port > 65'535) throw Error("{} is not a port", port);
    const AddressList list = LookUp(host, port);
    if (!list) throw Error("the host \"{}\" does not resolve", host);

    int error = 0;
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        m_descriptor = socket(entry->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        error = m_descriptor < 0 ? errno : Connect(m_descriptor, *entry);
        if (error == 0) break;
        // The destructor does not run when a constructor throws, so a failed socket is closed
        // here. `error` already holds its number; when all addresses fail, the last one's is
        // reported.
        Close();
    }
    if (error)
        throw Error("cannot connect to {} port {}: {}", host, port, std::system_category().message(error));

    // Each write is a whole message, so none should wait for the next.
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_isConnected = true;
}

int TcpClient::Available() const {
    int count = 0;
    return ioctl(Descriptor(), FIONREAD, &count) == 0 ? count : 0;
}

size_t TcpClient::Read(std::span<std::uint8_t> room) {
    // Only this call is non-blocking; Write relies on the socket itself blocking.
    const ssize_t count = recv(Descriptor(), room.data(), room.size(), MSG_DONTWAIT);
    if (count >= 0) return static_cast<size_t>(count);
    if (errno != EAGAIN && errno != EINTR) Fail("read from");
    return 0;
}

void TcpClient::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // The system may take only a part: if it takes 4 of 10 bytes, the loop goes on with 6.
        // MSG_NOSIGNAL makes a broken connection an error instead of SIGPIPE.
        const ssize_t count = send(Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes = bytes.subspan(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            Fail("write to");
        }
    }
}

void TcpClient::Close() {
    // Swapped for -1 so that a second Close, such as the destructor's, cannot close a number that
    // the system has given out again.
    if (m_descriptor >= 0) close(std::exchange(m_descriptor, -1));
    m_isConnected = false;
}

int TcpClient::Descriptor() const {
    if (m_descriptor < 0) throw Error("the connection is closed");
    return m_descriptor;
}

void TcpClient::Fail(const char* action) {
    // Saved first, since building the message may change errno.
    const int error = errno;
    m_isConnected = false;
    throw Error("cannot {} the connection: {}", action, std::system_category().message(error));
}

VANTOR_ENUM(AddressFamily, IPv4, IPv6);
VANTOR_TYPE(HostAddress, [](Type<HostAddress>& type) { VANTOR_MEMBERS(type, address, family); });
VANTOR_TYPE(TcpClient, [](Type<TcpClient>& type) {
    type.Constructor<std::string, int>("host, port");
    VANTOR_GETTERS(type, Connected, Available);
    VANTOR_MEMBERS(type, Close);
});

}  // namespace vantor
