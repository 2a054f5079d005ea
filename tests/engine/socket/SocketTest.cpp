/*
 * Runs the TCP and datagram clients against small servers on the loopback of the same machine. The
 * TCP tests drive both ends in turn, while the datagram server answers through a callback and
 * hands over its notes when stopped. The datagram client reports connection, data and
 * disconnection as events from Take.
 */
#include "engine/socket/DatagramClient.h"
#include "engine/socket/TcpClient.h"
#include "support/EngineTest.h"
#include "support/net/TestSockets.h"

using namespace vantor;
using namespace std::chrono_literals;

namespace {

TEST(TcpClientTest, CarriesBytesBothWaysOverBothFamilies) {
    for (const bool isIPv6 : {false, true}) {
        std::optional<TcpPeer> server;
        try {
            server.emplace(isIPv6);
        } catch (const Error&) {
            // IPv4 comes first in the loop, so it has been tested by the time a missing IPv6
            // loopback ends the test here.
            GTEST_SKIP() << "this machine has no IPv6 loopback";
        }
        const HostAddress address = ResolveHost(isIPv6 ? "::1" : "localhost").at(0);
        EXPECT_EQ(address.family, isIPv6 ? AddressFamily::IPv6 : AddressFamily::IPv4);
        TcpClient client(address.address, server->Port());
        server->Accept();
        Bytes room(3);
        // Nothing has been sent yet: the read returns 0 at once instead of waiting or failing.
        EXPECT_EQ(client.Read(room), 0u);

        client.Write(AsBytes("ping"));
        server->Write(server->Read(4));
        while (client.Available() < 4) std::this_thread::yield();
        // The loop above waits for the full echo, because TCP may deliver it in pieces. The read
        // then fills its 3 bytes and leaves the "g" for later.
        EXPECT_EQ(client.Read(room), 3u);
        EXPECT_EQ(AsText(room), "pin");
        EXPECT_EQ(client.Available(), 1);
    }
}

TEST(TcpClientTest, WritingToAClosedPeerIsAnErrorAndNoSignal) {
    TcpPeer server;
    TcpClient client("127.0.0.1", server.Port());
    server.Accept();
    server.HangUp();
    const auto writeOn = [&] {
        // The first writes after the peer hangs up may still succeed, as the system buffers them
        // until it learns of the reset. The loop therefore goes on until one throws.
        for (;;) client.Write(AsBytes("x"));
    };
    EXPECT_THAT(writeOn, FailsWith("cannot write"));
    EXPECT_FALSE(client.Connected());
    EXPECT_THAT(writeOn, FailsWith("cannot write"));
}

TEST(DatagramClientTest, TellsTheServerItsApplicationAndWhyItLeaves) {
    DatagramPeer server([](std::string message) { return DatagramPeer::Answer{{message + "!"}}; });
    DatagramClient client({"123456789"}, "127.0.0.1", server.Port());
    ASSERT_EQ(client.Take(20s).value().status, DatagramStatus::Connected);
    EXPECT_EQ(client.Send(AsBytes("hey")), DatagramClient::SendResult::Sent);
    EXPECT_EQ(client.Take(20s).value().data, ToBytes("hey!"));

    client.Shutdown("bored");
    // The client's own shutdown is reported as an event too, and is there without waiting.
    EXPECT_EQ(client.Take().value().reason, "bored");
    EXPECT_EQ(client.Send(AsBytes("hey")), DatagramClient::SendResult::NotConnected);
    // The well-known check value of CRC-32.
    EXPECT_THAT(server.Stop(), testing::ElementsAre("connect CBF43926", "reason bored"));
}

TEST(DatagramClientTest, ABadAddressComesAsADisconnection) {
    // The port is beyond 65535. The constructor doesn't throw; the failure waits as the first
    // event.
    DatagramClient client({}, "127.0.0.1", 70'000);
    EXPECT_EQ(client.Take().value().status, DatagramStatus::Disconnected);
}

}  // namespace
