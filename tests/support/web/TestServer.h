#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on a free loopback port that can misbehave to order. It speaks to the socket itself,
/// since a server library will not reset a connection or lie about a range. Any thread.
class TestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;  ///< After the first "?".
        std::string range;  ///< Such as "100-199"; empty without one.
        int connection;     ///< Counts the connections from 0.
    };

    struct Reply {
        enum class Fault {
            None,
            Reset,     ///< Resets the connection.
            Truncate,  ///< Closes it in good order.
            Stall,     ///< Waits for Release, and then sends the rest.
        };

        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        Fault fault = Fault::None;
        int faultAfter = -1;  ///< Bytes of the body sent before the fault; -1 holds back the headers too.
    };

    /// Sees each request with the reply that it would get, and may change that. It runs on the server's
    /// threads, one call at a time, and must not call the server.
    using Script = std::function<void(const Request&, Reply&)>;

    TestServer();
    ~TestServer();

    std::string Url(std::string_view path = "") const;
    /// Paths begin with "/". What is not served is a 404; byte ranges are honoured.
    void Serve(const std::string& path, std::string body);
    void ServeFolder(std::string folder);
    void SetScript(Script script);
    /// Lets the replies that are stalled now go on.
    void Release();

    /// Those for one path, or all, in order of arrival.
    std::vector<Request> Requests(std::string_view path = "") const;
    int Count(std::string_view path = "") const { return static_cast<int>(Requests(path).size()); }

private:
    void AcceptAll();
    void Converse(int socket, int connection);
    Reply HonestReply(const Request& request) const;
    bool Answer(int socket, const Request& request);

    int m_port = 0;
    int m_listener;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    int m_releases = 0;
    bool m_isStopping = false;
    std::map<std::string, std::string> m_bodies;
    std::string m_folder;
    Script m_script;
    std::vector<Request> m_requests;
    std::vector<int> m_sockets;  ///< By connection; -1 once closed.
    std::vector<std::thread> m_conversations;
    std::thread m_acceptor;
};

/// A socket that listens on a free loopback port.
int ListenOnLoopback(int& port);
