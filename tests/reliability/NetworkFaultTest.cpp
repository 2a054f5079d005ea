/*
 * Runs the real client against a test server that spoils about half of its answers, and checks
 * what is left on the device. After the faulty run the device may hold files of either version but
 * no damaged ones, and it must match the new version if the client claims success. The next start,
 * over honest answers and the same device data, has to finish the job. One seed drives both the
 * choice of starts and the faults, while atomics carry the switches between the test's thread and
 * the server's.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Roads.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"

using namespace vantor;
using testing::HasSubstr;

namespace {

// Count stays last, so that a draw modulo Count picks one of the six ways before it.
enum class Mischief { ServerError, Reset, Truncation, AlteredByte, IgnoredRange, Stall, Count };

/// Makes half of the CDN's answers go wrong, each in one of the ways of Mischief, from a seed. Stalled
/// answers go on after a second or two.
class UnreliableCdn {
public:
    UnreliableCdn(const Road& road, unsigned seed) : m_road(road), m_random(seed) {
        road.Server().SetScript([this](const TestServer::Request& request, TestServer::Reply& reply) {
            // While honest, the test short-circuits before the draw, so honest requests do not use
            // up numbers of the seeded sequence.
            if (m_isHonest || m_random() % 2) return;
            Spoil(request, reply);
        });
        m_releaser = std::thread([this] {
            while (!m_isStopping) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                m_road.Server().Release();
            }
        });
    }

    // The flag is set before the join, or the loop would never end; the join can take up to one
    // sleep of 1.5 s. The script captures this object, so it is taken off the server here.
    ~UnreliableCdn() {
        m_isStopping = true;
        m_releaser.join();
        m_road.Server().SetScript({});
    }

    void SetHonest(bool isHonest) { m_isHonest = isHonest; }
    int Spoilt() const { return m_spoilt; }

private:
    /// On the server's threads, one at a time.
    void Spoil(const TestServer::Request& request, TestServer::Reply& reply) {
        using Fault = TestServer::Reply::Fault;
        // An index into the body, from 0 to size - 1. An empty body gives 0, since a modulo by its
        // size would divide by zero.
        const auto somewhere = [&] {
            return reply.body.empty() ? 0 : static_cast<int>(m_random() % reply.body.size());
        };
        ++m_spoilt;
        switch (static_cast<Mischief>(m_random() % static_cast<int>(Mischief::Count))) {
            case Mischief::ServerError: reply = {500, "<html>Internal server error</html>"}; break;
            case Mischief::Reset:
                reply.fault = Fault::Reset;
                // One less than an index: for a body of 10 bytes, from -1 to 8.
                reply.faultAfter = somewhere() - 1;
                break;
            case Mischief::Truncation:
                reply.fault = Fault::Truncate;
                reply.faultAfter = somewhere();
                break;
            // The mask runs from 1 to 255 and is never 0, so the byte picked really changes.
            case Mischief::AlteredByte:
                // Nothing vouches for a package's index, the one JSON array served: a name altered there
                // is beyond any check.
                if (!reply.body.empty() && !reply.body.starts_with('['))
                    reply.body[somewhere()] ^= static_cast<char>(1 + m_random() % 255);
                break;
            case Mischief::IgnoredRange:
                // Only a partial answer (206) can ignore a range: the whole file goes out with
                // status 200 instead. Other answers stay as they are, though they count as spoilt.
                if (reply.status == 206) reply = {200, files::ReadText(m_road.CdnFile(request.path))};
                break;
            case Mischief::Stall:
                reply.fault = Fault::Stall;
                reply.faultAfter = somewhere() - 1;
                break;
            case Mischief::Count: break;
        }
    }

    const Road& m_road;
    std::mt19937 m_random;
    std::atomic<bool> m_isHonest = false;
    std::atomic<int> m_spoilt = 0;
    std::atomic<bool> m_isStopping = false;
    std::thread m_releaser;
};

/// Updates the device through a CDN whose answers go wrong half the time, then through an honest one.
void UpdateThroughAnUnreliableCdn(const Road& road, const CampaignPlan& plan) {
    SCOPED_TRACE(fmt::format("{}, seed {} (CAMPAIGN_SEED repeats it)", road.Name(), plan.seed));
    std::mt19937 random(plan.seed);
    // The CDN gets a generator of its own, so the starts drawn below do not depend on how many
    // requests the client makes.
    UnreliableCdn cdn(road, random());
    int updated = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int trial = 0; trial < plan.trials; ++trial) {
        const Before before = random() % 2 ? Before::Nothing : Before::OldVersion;
        SCOPED_TRACE(
            fmt::format("trial {}: {}", trial, before == Before::Nothing ? "a first install" : "an update"));
        road.Prepare(before);
        cdn.SetHonest(false);
        const auto [faultyExit, faulty] = Process::Run(road.Line(20));
        EXPECT_EQ(faultyExit, 0) << faulty;
        // An unfinished update is allowed here, but not a file of neither version. The stricter
        // comparison follows only when the client has logged success.
        ASSERT_EQ(road.WrongFile(), "") << faulty;
        if (faulty.find(road.Success()) != std::string::npos) {
            ASSERT_EQ(road.Difference(), "") << faulty;
            ++updated;
        }

        // There is no Prepare in between: this start has to recover from whatever the faulty run
        // left behind.
        cdn.SetHonest(true);
        ASSERT_EQ(road.WhatTheNextStartGetsWrong(), "");
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print(
        "Network faults on {}: {} trials, {} answers spoilt, {} updated all the same, {} not within 20 s; "
        "seed {}, {:.0f} s\n",
        road.Name(), plan.trials, cdn.Spoilt(), updated, plan.trials - updated, plan.seed, seconds);
}

TEST(NetworkFaults, OnThePackageRoadGiveTheRightFilesOrAFailure) {
    UpdateThroughAnUnreliableCdn(*Road::Packages(1 << 20), CampaignPlan::Of(2, 100));
}

TEST(NetworkFaults, OnTheFileListRoadGiveTheRightFilesOrAFailure) {
    UpdateThroughAnUnreliableCdn(*Road::FileList(1 << 20), CampaignPlan::Of(2, 100));
}

}  // namespace
