/*
 * Reads one frame at a time from a connected socket, splits it into a message id and a body, and
 * sends one reply before reading the next. A frame of unfit length, an unknown id, a body that
 * does not parse or a failed send ends the conversation. The count of conversations is shared
 * through an atomic and reported to a client that enters a scene.
 */
#include "GameServer.h"

#include <fmt/core.h>
#include <chrono>
#include <cstdint>
#include <optional>

#include "Listener.h"
#include "Messages.pb.h"

namespace {

constexpr std::size_t kLongestFrame = 64 * 1024;  ///< Bytes; a client that sends more is cut off.
constexpr int kFirstScene = 1001;

enum MessageId : std::uint16_t {
    // These numbers travel in the frames and count up from 1, so a new id put in the middle would
    // renumber those after it.
    kLoginRequest = 1,
    kLoginReply,
    kClockRequest,
    kClockReply,
    kEnterSceneRequest,
    kEnterSceneReply,
};

/// Milliseconds since the start of year 1, as the client counts them.
std::int64_t MillisecondsSinceYearOne() {
    // 719,162 days of 86,400,000 milliseconds, to be added because system_clock counts from 1970.
    constexpr std::int64_t kYearOneToUnixEpoch = 62'135'596'800'000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + kYearOneToUnixEpoch;
}

/// None at the end of the stream, or for a length that does not fit.
std::optional<std::size_t> ReadLength(int socket) {
    std::size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        unsigned char byte;
        if (!ReadAll(socket, &byte, 1)) return std::nullopt;
        // The lowest seven bits come first: bytes AC 02 give 44 + (2 << 7) = 300. The cast widens
        // before the shift, as a fifth byte moved by 28 can pass the range of int.
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return length;
    }
    return std::nullopt;
}

bool Send(int socket, MessageId id, const google::protobuf::MessageLite& body) {
    std::string frame;
    // The length covers the two id bytes as well as the body, so it is never below 2.
    std::size_t length = 2 + body.ByteSizeLong();
    do {
        const auto low = static_cast<char>(length & 0x7F);
        length >>= 7;
        // The length is already shifted here, so the top bit is set only if more groups follow.
        frame += static_cast<char>(low | (length ? 0x80 : 0));
    } while (length);
    frame += static_cast<char>(id >> 8);
    frame += static_cast<char>(id & 0xFF);
    body.AppendToString(&frame);
    return SendAll(socket, frame);
}

/// Answers one message; false ends the conversation.
bool Answer(int socket, std::uint16_t id, const std::string& body, int travellers) {
    switch (id) {
        case kLoginRequest: {
            sample::LoginRequest request;
            if (!request.ParseFromString(body) || request.account().empty()) return false;
            sample::LoginReply reply;
            // The shift clears the top bits, so the id is never negative and the remainder below
            // stays within 0 to 999. The same account gets the same id for as long as the program
            // runs.
            const auto role = static_cast<std::int64_t>(std::hash<std::string>()(request.account()) >> 16);
            reply.set_roleid(role);
            reply.set_name(fmt::format("Traveller {}", role % 1000));
            reply.set_sceneid(kFirstScene);
            fmt::print(stderr, "game: {} logs in\n", request.account());
            return Send(socket, kLoginReply, reply);
        }
        case kClockRequest: {
            sample::ClockRequest request;
            if (!request.ParseFromString(body)) return false;
            sample::ClockReply reply;
            reply.set_clienttime(request.clienttime());
            reply.set_servertime(MillisecondsSinceYearOne());
            return Send(socket, kClockReply, reply);
        }
        case kEnterSceneRequest: {
            sample::EnterSceneRequest request;
            if (!request.ParseFromString(body)) return false;
            sample::EnterSceneReply reply;
            reply.set_sceneid(request.sceneid());
            reply.set_greeting("Welcome to the meadow");
            reply.set_travellers(travellers);
            return Send(socket, kEnterSceneReply, reply);
        }
        default: fmt::print(stderr, "game: message {} is not one of ours\n", id); return false;
    }
}

}  // namespace

void ConverseAsGameServer(int socket, std::atomic<int>& travellers) {
    // Raised before the first frame, so the number a client is told includes itself. The loop
    // leaves by break, not return, so that the count is lowered below.
    ++travellers;
    for (;;) {
        const std::optional<std::size_t> length = ReadLength(socket);
        // The two id bytes must be there to be read, and the upper limit is tested before the
        // frame is allocated.
        if (!length || *length < 2 || *length > kLongestFrame) break;
        std::string frame(*length, '\0');
        if (!ReadAll(socket, frame.data(), frame.size())) break;
        // Where char is signed, a byte such as 0xFF would otherwise spread its sign over the other
        // byte.
        const auto id = static_cast<std::uint16_t>(static_cast<unsigned char>(frame[0]) << 8 |
                                                   static_cast<unsigned char>(frame[1]));
        if (!Answer(socket, id, frame.substr(2), travellers)) break;
    }
    --travellers;
}
