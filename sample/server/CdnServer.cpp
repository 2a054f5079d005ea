/*
 * Answers HTTP requests on one connected socket with the files of a folder. The reader cuts one
 * request head off the front of a buffer that outlives it, leaving any further bytes for the next
 * call, so that requests sent together are answered in order. The conversation goes on until a
 * head cannot be read, a send fails or the connection is not to be kept.
 */
#include "CdnServer.h"

#include <sys/socket.h>

#include <fmt/core.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Listener.h"

namespace {

constexpr std::size_t kLongestHead = 16 * 1024;

struct Request {
    std::string method;
    std::string path;
    std::string range;  ///< The value of the Range header, if any.
    bool keepsOpen = true;
};

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so a byte above 127 must go in as unsigned.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<Request> ReadRequest(int socket, std::string& pending) {
    std::size_t end;
    while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
        // Checked before each read, so the buffer can reach 16384 + 4096 = 20480 bytes before it
        // is refused.
        if (pending.size() > kLongestHead) return std::nullopt;
        char buffer[4096];
        const ssize_t read = recv(socket, buffer, sizeof buffer, 0);
        if (read <= 0) return std::nullopt;
        pending.append(buffer, static_cast<std::size_t>(read));
    }
    std::istringstream head(pending.substr(0, end));
    pending.erase(0, end + 4);

    Request request;
    std::string line, version;
    std::getline(head, line);
    std::istringstream(line) >> request.method >> request.path >> version;
    // "/a.bundle?v=3" names "/a.bundle"; without a question mark, find gives npos and the whole
    // path stays.
    request.path = request.path.substr(0, request.path.find('?'));
    request.keepsOpen = version == "HTTP/1.1";
    while (std::getline(head, line)) {
        // getline splits at the line feed only; the last line has no carriage return, as the head
        // was cut before it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = Lower(line.substr(0, colon));
        // For a value that is empty or all spaces, substr would throw on npos; the line's size
        // gives an empty value instead.
        std::string value = line.substr(line.find_first_not_of(' ', colon + 1) == std::string::npos
                                            ? line.size()
                                            : line.find_first_not_of(' ', colon + 1));
        if (name == "range") request.range = value;
        // The header overrides the version's default: "keep-alive" keeps even an HTTP/1.0
        // connection open.
        if (name == "connection") request.keepsOpen = Lower(value) != "close";
    }
    return request;
}

/// The file that a path names below the folder, or none for a path that would leave it.
std::optional<std::filesystem::path> FileOf(const std::string& folder, const std::string& path) {
    // The leading slash must go, as joining an absolute path would replace the folder. Normalising
    // leaves ".." only at the front: "/a/../b" becomes "b", while "/a/../../b" becomes "../b" and
    // is refused.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    const std::filesystem::path file = std::filesystem::path(folder) / relative;
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    return file;
}

/// The first and last byte of a range "bytes=A-B" or "bytes=A-", within a file of `size` bytes.
std::optional<std::pair<std::size_t, std::size_t>> RangeOf(const std::string& range, std::size_t size) {
    unsigned long long first = 0, last = 0;
    char dash = 0;
    const int read = std::sscanf(range.c_str(), "bytes=%llu%c%llu", &first, &dash, &last);
    if (read < 2 || dash != '-' || first >= size) return std::nullopt;
    // In a file of 100 bytes, "bytes=90-" and "bytes=90-500" both end at 99. An empty file was
    // refused above, since no first byte is below 0, so size - 1 cannot wrap.
    if (read == 2 || last >= size) last = size - 1;
    if (last < first) return std::nullopt;
    return std::pair<std::size_t, std::size_t>(first, last);
}

bool Reply(int socket, const Request& request, const std::string& folder) {
    const auto file = FileOf(folder, request.path);
    std::string status = "200 OK", body, headers;
    if (request.method != "GET" && request.method != "HEAD") {
        status = "405 Method Not Allowed";
    } else if (!file) {
        status = "404 Not Found";
    } else {
        std::ifstream in(*file, std::ios::binary);
        body.assign(std::istreambuf_iterator<char>(in), {});
        if (!request.range.empty()) {
            const auto range = RangeOf(request.range, body.size());
            if (range) {
                status = "206 Partial Content";
                // Made before the body is cut, because it quotes the whole file's size.
                headers += fmt::format("Content-Range: bytes {}-{}/{}\r\n", range->first, range->second,
                                       body.size());
                // Both ends belong to the range, hence the 1: 90 to 99 is ten bytes.
                body = body.substr(range->first, range->second - range->first + 1);
            } else {
                status = "416 Range Not Satisfiable";
                headers += fmt::format("Content-Range: bytes */{}\r\n", body.size());
                body.clear();
            }
        }
    }
    fmt::print(stderr, "cdn: {} {}{}{} {}\n", request.method, request.path, request.range.empty() ? "" : " ",
               request.range, status.substr(0, 3));
    std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nAccept-Ranges: bytes\r\n{}{}\r\n", status,
                    body.size(), headers, request.keepsOpen ? "" : "Connection: close\r\n");
    // HEAD still gets the Content-Length that GET would, worked out above from the body it leaves
    // off.
    if (request.method != "HEAD") answer += body;
    return SendAll(socket, answer) && request.keepsOpen;
}

}  // namespace

void ConverseAsCdn(int socket, const std::string& folder) {
    std::string pending;
    while (const auto request = ReadRequest(socket, pending)) {
        if (!Reply(socket, *request, folder)) break;
    }
}
