/*
 * Times how long the client takes to receive a batch of frames over a local socket, once through
 * ReceiveMsg and once with a plain Read as the yardstick. Measure connects the shared network
 * singletons to a server of its own, then writes, waits and receives in turn on one thread.
 */
#include "engine/base/Log.h"
#include "net/connection/NetWorkHelper.h"
#include "net/connection/NettyWorkHelper.h"
#include "support/Bench.h"
#include "support/net/TestSockets.h"

using namespace vantor;

namespace {

constexpr size_t kFrameSize = 1024;
constexpr size_t kFramesPerBatch =
    32;  // Few enough for the socket to hold, so one thread does for both ends.

/// Times `receive` on batches that are already waiting. The frames' id is not registered, so they are cut
/// and looked up but not decoded.
template <class Receive>
void Measure(benchmark::State& state, Receive receive) {
    std::string batch;
    // Each frame is 1,024 bytes, 2 of id and 1,022 of filler, so a batch is 32,768.
    for (size_t i = 0; i < kFramesPerBatch; ++i) batch += "\xFE\x07" + std::string(kFrameSize - 2, 'x');

    Log::SetConsoleLevel(LogLevel::Warning);
    TcpPeer server;
    NetWorkHelper::Instance().ConnectServer("127.0.0.1", server.Port());
    NetWorkHelper::Instance().IsConnected = true;
    server.Accept();
    TcpClient& client = *NettyWorkHelper::Instance().tcpClient;
    const auto secondsForABatch = [&] {
        server.Write(batch);
        while (client.Available() < std::ssize(batch)) std::this_thread::yield();
        // The clock starts once the whole batch has arrived, so sending and travel are left out.
        // The allocation count below does take in the whole call.
        const auto start = std::chrono::steady_clock::now();
        receive(client);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    // A first batch that is not measured, so that what is allocated on first use stays out of the
    // count.
    secondsForABatch();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        state.SetIterationTime(secondsForABatch());
        allocations += bench::Allocations() - before;
    }
    // Allocations per frame: 64 over 2 iterations would give 64 / (2 * 32) = 1.
    state.counters["allocations"] = static_cast<double>(allocations) / (state.iterations() * kFramesPerBatch);
}

void Poll(benchmark::State& state) {
    Measure(state, [](TcpClient&) { NetWorkHelper::Instance().ReceiveMsg(); });
}

void BareRecv(benchmark::State& state) {
    Bytes buffer(frames::kLargestFrame);
    Measure(state, [&](TcpClient& client) { client.Read(buffer); });
}

BENCHMARK(Poll)->UseManualTime()->Apply(bench::SteadyFrames);
BENCHMARK(BareRecv)->UseManualTime();

const bench::Target kTargets[] = {
    bench::Ratio("Receiving and cutting 1 KiB frames against a bare recv", "Poll", "BareRecv", 2),
    bench::Count("Allocations per frame received", "Poll", "allocations", 0),
};

}  // namespace
