#include <Samples.pb.h>

#include "engine/base/DateTime.h"
#include "engine/io/Files.h"
#include "host/GfxLogicBrige.h"
#include "net/connection/NetWorkHelper.h"
#include "net/connection/NettyWorkHelper.h"
#include "script/GameLoadBase.h"
#include "support/EngineTest.h"
#include "support/net/TestSockets.h"

using namespace vantor;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

std::string Unit(int id, const std::string& name = "", std::int64_t time = 0) {
    samples::Small message;
    message.set_id(id);
    message.set_name(name);
    message.set_time(time);
    return "\x12\x34" + message.SerializeAsString();
}

std::string Framed(const std::string& unit) {
    std::string prefix(5, 0);
    auto* const first = reinterpret_cast<std::uint8_t*>(prefix.data());
    prefix.resize(google::protobuf::io::CodedOutputStream::WriteVarint32ToArray(unit.size(), first) - first);
    return prefix + unit;
}

std::string Frame(int id, const std::string& name = "") {
    return Framed(Unit(id, name));
}

/// The script of Client.cs, connected to a server that speaks through protoc's classes.
struct ConnectionTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetConsoleLevel(LogLevel::Warning);
        GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/net/Client.dll")));
        net.ConnectServer("localhost", server.Port());
        ASSERT_TRUE(net.IsConnected);
        server.Accept();
        log.Clear();
    }

    std::vector<std::string> TakeLines() {
        auto lines = log.Lines();
        log.Clear();
        return lines;
    }

    /// What is logged by one poll that finds all of `bytes` waiting.
    std::vector<std::string> Deliver(const std::string& bytes) {
        server.Write(bytes);
        while (tcp.tcpClient->Available() < std::ssize(bytes)) std::this_thread::yield();
        net.ReceiveMsg();
        return TakeLines();
    }

    [[nodiscard]] bool PollUntil(const std::string& line) {
        return world.StepUntil([&] {
            net.ReceiveMsg();
            return log.Count(line) > 0;
        });
    }

    TcpPeer server;
    NetWorkHelper& net = NetWorkHelper::Instance();
    NettyWorkHelper& tcp = NettyWorkHelper::Instance();
};

TEST_F(ConnectionTest, TheScriptExchangesMessagesWithTheServer) {
    const std::string dropped = "\x00"s + "\x01\x12" + Framed("\x77\x77unregistered");
    const std::string pong = Framed(Unit(2, "pong", DateTime(2024, 5, 31, 23, 59).Ticks() / 10'000));
    EXPECT_THAT(Deliver(Frame(7, "answer") + dropped + pong),
                ElementsAre("got 7", "got 2", "2024-06-01T00:00:30 23 6"));

    const std::string unit = server.Read(server.Read(1).at(0));
    samples::Small answer;
    EXPECT_EQ(unit.substr(0, 2), "\x12\x34");
    ASSERT_TRUE(answer.ParseFromString(unit.substr(2)));
    EXPECT_EQ(answer.id(), -7);
    EXPECT_EQ(answer.name(), "旅人");

    EXPECT_THAT(Deliver(Frame(3, "refuse")), testing::Contains("False True"));
    net.Disconnect();
    EXPECT_EQ(server.Read(1), "");
    EXPECT_EQ(net.SendBytes() + net.ReceivedBytes(), 0);
}

TEST_F(ConnectionTest, BytesWaitUntilTheScriptConfirmsTheConnection) {
    net.IsConnected = false;
    EXPECT_THAT(Deliver(Frame(1)), IsEmpty());
    net.IsConnected = true;
    EXPECT_THAT(Deliver(""), ElementsAre("got 1"));
}

TEST_F(ConnectionTest, FramesBeyondAPollsShareComeWithTheNextPoll) {
    std::string stream;
    for (int i = 0; i < 10'000; ++i) stream += Frame(0);
    EXPECT_EQ(Deliver(stream + Frame(1)).size(), 10'000u);
    EXPECT_THAT(Deliver(""), ElementsAre("got 1"));
}

TEST_F(ConnectionTest, AStreamLargerThanTheBufferComesWhole) {
    const std::string name(1'048'565, 'n');
    ASSERT_EQ(Frame(1, name).size(), frames::kLargestFrame);
    const std::jthread writer([&] { server.Write(Frame(1) + Frame(2, name) + Frame(3, name) + Frame(4)); });
    EXPECT_TRUE(PollUntil("got 4"));
    EXPECT_THAT(TakeLines(), ElementsAre("got 1", "got 2", "got 3", "got 4"));
    net.Disconnect();
}

TEST_F(ConnectionTest, BadInputEndsThePollAfterTheFramesBeforeIt) {
    for (const std::string& bad :
         {"\x80\x80\x80\x80\x80"s, "\xFF\xFF\x7F"s, Framed("\x12\x34\x1A\x7Fshort")}) {
        const auto lines = Deliver(Frame(1) + bad + Frame(2));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "got 1");
        EXPECT_THAT(lines[lines.size() - 2], StartsWith("TickRecvTcp error  e:"));
        EXPECT_EQ(lines.back(), "lost: Del_For_Error");
        EXPECT_THAT(Deliver(Frame(3)), ElementsAre("got 3"));
    }
}

TEST_F(ConnectionTest, ACallbackMayPollReconnectOrClose) {
    EXPECT_THAT(Deliver(Frame(1, "poll") + Frame(2) + Frame(3)), ElementsAre("got 1", "got 2", "got 3"));
    EXPECT_THAT(Deliver(Frame(4, "reconnect") + Frame(5) + "\x7Fhalf"),
                ElementsAre("got 4", "OnConnected tcp....."));
    server.Accept();
    EXPECT_THAT(Deliver(Frame(6, "close") + Frame(7)), ElementsAre("got 6"));
    EXPECT_FALSE(net.IsConnected || tcp.tcpClient);
}

TEST_F(ConnectionTest, VisitsTheGuestServerAndComesBack) {
    TcpPeer guest;
    net.SwitchToGuestServer("localhost", guest.Port(), "session");
    net.ConectGuestServer();
    guest.Accept();
    EXPECT_EQ(server.Read(1), "");
    EXPECT_TRUE(net.IsLeaveMainServer());
    EXPECT_EQ(net.m_GuestType, EGuestType::Type_Ladder);

    net.SetMainServer2CurrentServer();
    net.ConnectServer();
    server.Accept();
    EXPECT_EQ(net.CurrentServerIp, "127.0.0.1");
    EXPECT_EQ(net.m_GuestType, EGuestType::Type_Normal);
    EXPECT_THAT(Deliver(Frame(1)), testing::Contains("got 1"));
}

TEST_F(ConnectionTest, AFailedConnectReachesTheBusAndThenTheScript) {
    const auto error = StartsWith("OnConnected tcp.....:");
    net.ConnectServer("", server.Port());  // The any-address would reach this very server.
    EXPECT_THAT(TakeLines(), ElementsAre("event", error, StartsWith("failed: False:the host")));
    EXPECT_FALSE(net.IsConnected || tcp.tcpClient);

    server.StopListening();
    net.SwitchToGuestServer("127.0.0.1", server.Port(), "");
    net.ConectGuestServer();
    EXPECT_THAT(TakeLines(), ElementsAre("event", error, StartsWith("failed: True:cannot connect")));

    GfxLogicBrige::Instance().IsTiShen = true;
    net.ConnectServer();
    EXPECT_THAT(TakeLines(), ElementsAre("event", error, "reset"));
}

TEST_F(ConnectionTest, DatagramsCarryTheSameMessages) {
    std::string heard;
    DatagramPeer room([&](std::string unit) {
        heard = unit;
        return DatagramPeer::Answer{{std::string(1'024'001, 'x'), "\x12\x34\x08", Unit(9)}, "closing time"};
    });
    Any greeting;
    NettyWorkHelper::ProcessMsg(AsBytes(Unit(8, "hello")), [&](const Any& message) { greeting = message; });

    GfxLogicBrige::Instance().UseTcp = false;
    net.DoConnectServer("127.0.0.1", room.Port(), EGuestType::Type_Ladder);
    EXPECT_FALSE(net.RealSendMessage(greeting));
    ASSERT_TRUE(world.StepUntil([&] { return net.ReceiveMsg(), net.IsConnected; }));
    EXPECT_TRUE(net.RealSendMessage(greeting));
    ASSERT_TRUE(PollUntil("lost"));
    room.Stop();

    EXPECT_EQ(heard, Unit(8, "hello"));
    EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr("8192008 协议大小超过"), HasSubstr("Decode Exception"),
                                         "got 9", "lost: closing time"));
    EXPECT_EQ(net.SendBytes(), 11);
    EXPECT_EQ(net.ReceivedBytes(), 7);
    EXPECT_FALSE(net.RealSendMessage(greeting));
    EXPECT_FALSE(net.IsConnected);
}

}  // namespace
