/*
 * Runs one thread that accepts connections and one more for each connection, which reads a request
 * head, answers it and repeats until the peer leaves or a reply ends the connection. Bodies,
 * script, recorded requests and sockets are shared under one mutex. A reply is decided under that
 * mutex but sent without it, so a stalled or slow client holds up neither the other connections
 * nor the test's own calls.
 */
#include "support/web/TestServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <utility>

#include "engine/base/Text.h"
#include "engine/io/Files.h"

using namespace vantor;

namespace {

// send may take only a part, so the rest is offered again. MSG_NOSIGNAL makes a vanished peer a
// plain false here; without it SIGPIPE could end the whole test process.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

/// Empty when the peer has gone. Requests have no body, and a client waits for each reply.
std::string ReceiveHead(int socket) {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        char buffer[4096];
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0) return "";
        head.append(buffer, count);
    }
    return head;
}

// "GET /a?x=1 HTTP/1.1" gives the path "/a" and the query "x=1". Without a "?" the mark is npos,
// and substr(0, npos) keeps the whole target.
TestServer::Request ParseHead(std::string_view head, int connection) {
    const auto lines = text::Split(head, '\n');
    const auto words = text::Split(lines.front(), ' ');
    const std::string target(words.size() > 1 ? words[1] : "");
    const size_t mark = target.find('?');
    TestServer::Request request{.method = std::string(words.front()),
                                .path = target.substr(0, mark),
                                .query = mark == target.npos ? "" : target.substr(mark + 1),
                                .connection = connection};
    constexpr std::string_view kRange = "Range: bytes=";
    for (const std::string_view line : lines) {
        if (line.starts_with(kRange)) request.range = text::Trim(line.substr(kRange.size()));
    }
    return request;
}

}  // namespace

// The address leaves its port at 0, which asks the system for a free one; getsockname then tells
// which it chose, and that goes into `port`.
int ListenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 128) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw Error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    return listener;
}

// This leans on the order of the members: m_port is declared before m_listener, so its default 0
// does not overwrite the chosen port, and m_acceptor comes last, so its thread starts when all the
// state that it uses exists.
TestServer::TestServer() : m_listener(ListenOnLoopback(m_port)), m_acceptor(&TestServer::AcceptAll, this) {}

// The order matters. Shutting the listener down ends AcceptAll, and after that join no
// conversation can be added. Then the open sockets and the stalled replies are woken, and the
// conversations are joined without the lock, because each takes it once more to close its socket.
TestServer::~TestServer() {
    shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    close(m_listener);
    {
        std::lock_guard lock(m_mutex);
        m_isStopping = true;
        for (const int socket : m_sockets) shutdown(socket, SHUT_RDWR);
    }
    m_released.notify_all();
    for (std::thread& conversation : m_conversations) conversation.join();
}

std::string TestServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

void TestServer::Serve(const std::string& path, std::string body) {
    std::lock_guard lock(m_mutex);
    m_bodies[path] = std::move(body);
}

void TestServer::ServeFolder(std::string folder) {
    std::lock_guard lock(m_mutex);
    m_folder = std::move(folder);
}

// An empty script brings the honest replies back.
void TestServer::SetScript(Script script) {
    std::lock_guard lock(m_mutex);
    m_script = std::move(script);
}

// A count serves better than a flag: each reply compares it with the value noted when the reply
// was decided, so replies that stall later wait for the next call.
void TestServer::Release() {
    std::lock_guard lock(m_mutex);
    ++m_releases;
    m_released.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    std::vector<Request> found;
    for (const Request& request : m_requests) {
        if (path.empty() || request.path == path) found.push_back(request);
    }
    return found;
}

void TestServer::AcceptAll() {
    while (true) {
        const int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        // EINVAL is what accept4 gives once the destructor has shut the listener down. Other
        // failures are tried again.
        if (socket < 0 && errno == EINVAL) return;
        if (socket < 0) continue;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Held over both lines, so that the index given to the new thread is the place its socket
        // takes, and Converse cannot look there before it is filled.
        std::lock_guard lock(m_mutex);
        m_conversations.emplace_back(&TestServer::Converse, this, socket, static_cast<int>(m_sockets.size()));
        m_sockets.push_back(socket);
    }
}

void TestServer::Converse(int socket, int connection) {
    while (true) {
        const std::string head = ReceiveHead(socket);
        if (head.empty() || !Answer(socket, ParseHead(head, connection))) break;
    }
    std::lock_guard lock(m_mutex);
    // Under the lock, the -1 keeps the destructor from shutting down a descriptor number that the
    // system may have given out again.
    close(std::exchange(m_sockets[connection], -1));
}

// The caller holds the mutex. A body set by Serve wins over a file of the same path in the folder.
TestServer::Reply TestServer::HonestReply(const Request& request) const {
    Reply reply;
    if (const auto served = m_bodies.find(request.path); served != m_bodies.end()) {
        reply.body = served->second;
    } else if (!m_folder.empty() && files::Exists(m_folder + request.path)) {
        reply.body = AsText(files::ReadBytes(m_folder + request.path));
    } else {
        return {404, "<html>Not found</html>"};
    }
    if (request.range.empty()) return reply;

    // "100-199" of a 150-byte body gives first 100 and last 149, so 50 bytes and "bytes
    // 100-149/150". An end that cannot be read counts as the size: as the last it means up to the
    // end, as the first it leads to a 416, as does an empty body.
    const auto ends = text::Split(request.range, '-');
    const std::int64_t size = std::ssize(reply.body);
    const auto first = text::TryParse<std::int64_t>(ends.front()).value_or(size);
    const auto last = std::min(text::TryParse<std::int64_t>(ends.back()).value_or(size), size - 1);
    if (first > last) return {416};
    return {206,
            reply.body.substr(first, last - first + 1),
            {{"Content-Range", fmt::format("bytes {}-{}/{}", first, last, size)}}};
}

// Returns whether the connection can take another request. The release count is read under the
// same lock as the reply is decided, so a Release that comes before the wait below is not missed.
bool TestServer::Answer(int socket, const Request& request) {
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    Reply reply = HonestReply(request);
    if (m_script) m_script(request, reply);
    const int releases = m_releases;
    lock.unlock();

    // A length set by the script stays, so a reply can lie about it. Otherwise the full body is
    // announced, even for HEAD or when a fault will cut it short.
    reply.headers.try_emplace("Content-Length", std::to_string(reply.body.size()));
    std::string message = fmt::format("HTTP/1.1 {} Status\r\n", reply.status);
    for (const auto& [name, value] : reply.headers) message += fmt::format("{}: {}\r\n", name, value);
    message += "\r\n";
    // Must be worked out while the message holds the headers only: with 80 bytes of them and
    // faultAfter 10 the fault comes at 90.
    const size_t faultAt = reply.faultAfter < 0 ? 0 : message.size() + reply.faultAfter;
    if (request.method != "HEAD") message += reply.body;
    if (reply.fault == Reply::Fault::None) return SendAll(socket, message);

    SendAll(socket, message.substr(0, faultAt));
    if (reply.fault == Reply::Fault::Reset) {
        // Lingering for zero seconds makes the close in Converse send a reset in place of an
        // orderly end.
        const linger atOnce{1, 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    }
    if (reply.fault != Reply::Fault::Stall) return false;

    lock.lock();
    m_released.wait(lock, [&] { return m_isStopping || m_releases != releases; });
    lock.unlock();
    // A HEAD reply has no body, so faultAt can lie beyond the message, where substr would throw.
    return SendAll(socket, message.substr(std::min(faultAt, message.size())));
}
