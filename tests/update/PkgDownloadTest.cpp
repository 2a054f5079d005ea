/*
 * Runs the updater `orbek` against a scripted test server, and at the end against Nginx, to check
 * which bytes it requests, what it keeps and what it tells its callers. A typical test publishes
 * an index with its bytes, starts the updater, scripts refusals, stalls or wrong bytes, then pumps
 * frames until an answer, a log line or a step appears. Published files lie end to end, so a range
 * such as 2-2 identifies a file. Reading the ranges also forgets them, hence the bare reads after
 * Init, which drop what start-up requested.
 */
#include "engine/base/Clock.h"
#include "pkg/tool/PkgTool.h"
#include "support/web/Nginx.h"
#include "update/UpdaterTest.h"
#include "update/package/DWKWebClient.h"

using namespace vantor;
using Quillo::Calculagraph;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PkgDownloadTest : public UpdaterTest {
protected:
    void Demand(const std::string& name) {
        orbek->RuntimeDL(name, [this](bool isThere) { answers.push_back(isThere); });
    }
    /// Moves the clock on only while no transfer is open, so that no time-out strikes however slowly the
    /// server answers.
    void PumpPaced(const std::function<bool()>& isDone) {
        // Counts simulated time in steps of 0.25 s, so the limit falls after some 1200 idle steps;
        // waiting for open transfers does not count. `isDone` runs several times per step, so a
        // predicate with side effects must bear repeated calls.
        for (float seconds = 0; !isDone(); seconds += 0.25f) {
            if (seconds > 300) throw Error("nothing came of five minutes");
            PumpUntil([&] { return isDone() || Calculagraph::ListedCount() == 0; });
            if (!isDone()) PumpFor(0.25f);
        }
    }
    void StallAll() {
        server.SetScript([](const auto&, Reply& reply) { reply.fault = Reply::Fault::Stall; });
    }

    std::vector<bool> answers;
};

TEST_F(PkgDownloadTest, DemandsShareOneDownloadAndAreServedWhilePaused) {
    // In the package a takes bytes 0-1, one 2-2 and unasked 3-4, while empty has no bytes and is
    // created without a request.
    Publish("package", "1.0.0.1", {{"a", "aa"}, {"empty", ""}, {"one", "1"}, {"unasked", "uu"}});
    ASSERT_TRUE(Init());
    NewRanges();
    orbek->PauseDowload();
    Demand("unknown");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(log.Count("unknown,not in pkg，" + cdn + "/package.pkg"), 1);

    for (const char* name : {"a", "a", "empty", "one"}) Demand(name);
    orbek->Update();
    EXPECT_EQ(orbek->GetInDLABInfo(), "### PrintInDL\n2\ta\n0\tempty\n1\tone\n");
    Demand("a");
    PumpUntil([&] { return answers.size() == 6; });
    // The file is on disk by now, so the answer has to come within the call: no pump runs before
    // the check.
    Demand("a");
    EXPECT_THAT(answers, ElementsAre(false, true, true, true, true, true, true));
    EXPECT_THAT(NewRanges(), testing::UnorderedElementsAre("0-1", "2-2"));
    EXPECT_EQ(FilesIn(packageFolder), (Files{{"a", "aa"}, {"empty", ""}, {"one", "1"}}));

    orbek->StartBgDL();
    PumpUntil(Step::BgDownloadFinish);
    EXPECT_THAT(NewRanges(), ElementsAre("3-4"));
    EXPECT_EQ(Calculagraph::ListedCount(), 0);
}

// slientTask caps the background at two transfers, crazyTask the total at four once demands wait.
// The stalled server keeps transfers from ending, so the count shows the starts: 1, 2, 2, and
// after three demands 4, because two run already and the third demand finds no slot.
TEST_F(PkgDownloadTest, TheBackgroundStartsOneAFrameAndDemandsRaiseTheLimit) {
    Files files;
    for (char name = 'a'; name <= 'h'; ++name) files[{name}] = "xx";
    Publish("package", "1.0.0.1", files, {{"slientTask", 2}, {"crazyTask", 4}});
    ASSERT_TRUE(Init());
    StallAll();
    orbek->StartBgDL();
    for (const int expected : {1, 2, 2}) {
        orbek->Update();
        EXPECT_EQ(orbek->GetNumOfInDL(), expected);
    }
    for (const char* name : {"f", "g", "h"}) Demand(name);
    orbek->Update();
    EXPECT_EQ(orbek->GetNumOfInDL(), 4);
}

TEST_F(PkgDownloadTest, NoBadAnswerIsKeptAndAFailingEntryRestsBetweenTries) {
    // Without useMd5 only the script library is hashed.
    const std::string script = "bd_dll_hotfix_0a1b2c.ab";
    const std::map<std::string, std::string> range = {{"Content-Range", "bytes 0-3/999"}};
    const Reply bad[] = {{404, "page"},
                         {500},
                         {200, "code"},
                         {206, "cod", range},
                         {206, "evil", range},
                         {206, "code", range, Reply::Fault::Truncate, 2},
                         {206, "code", range, Reply::Fault::Reset, 2}};
    Publish("package", "1.0.0.1", {{script, "code"}, {"picture", "good"}}, {{"useMd5", false}});
    ASSERT_TRUE(Init());
    // `next` lives in the closure and moves on with each request for 0-3, so the eighth gets the
    // real bytes. The picture lies at 4-7 and gets a body of the right length but other content.
    server.SetScript([&bad, next = size_t{0}](const auto& request, Reply& reply) mutable {
        if (request.range == "4-7") reply.body = "odd!";
        if (request.range == "0-3" && next < std::size(bad)) reply = bad[next++];
    });

    Demand(script);
    // For failures 3 to 7, nothing may be downloading 0.75 s after the failure and no file may
    // have appeared. The first two failures are passed over unchecked.
    for (int failures = 3; failures <= std::ssize(bad); ++failures) {
        PumpPaced([&] { return log.Count(script) == failures; });
        PumpFor(0.75f);
        EXPECT_EQ(orbek->GetNumOfInDL(), 0);
        EXPECT_THAT(FilesIn(packageFolder), IsEmpty());
        PumpFor(0.25f);
    }
    Demand("picture");
    PumpUntil([&] { return answers.size() == 2; });
    // The picture is kept as "odd!" although "good" was published, because its hash is not
    // compared. The script library got through on its eighth try.
    EXPECT_EQ(FilesIn(packageFolder), (Files{{script, "code"}, {"picture", "odd!"}}));
}

TEST_F(PkgDownloadTest, AnEntryIsGivenUpOnlyAfterTwoMinutesOfRefusalsInARowAndUntilANewDemand) {
    // By name: the status that the CDN answers to its nth request for the entry (0 when it serves it),
    // whether the demand gets it, and the tries that takes. A 200 answer is the whole file.
    std::atomic<bool> isDeploying = true;
    struct Case {
        const char* name;
        std::function<int(int)> status;
        bool isThere;
        int tries;
    };
    // 404 and 416 count towards giving up; 200, 408, 429 and 503 just lead to another try. In
    // "row" n = 0 to 3 gets 404, n = 4 gets 503 and n = 5 to 8 gets 404 again: eight refusals, but
    // no more than four in a row, so the tenth try is still made and served.
    const Case cases[] = {
        {"busy", [](int n) { return n < 10 ? 503 : 0; }, true, 11},
        {"cut", [](int) { return 416; }, false, 8},
        // In the middle of a deploy for the first minute.
        {"deploy", [&](int) { return isDeploying ? 404 : 0; }, true, 7},
        {"gone", [](int) { return 404; }, false, 8},
        // Eight refusals, but not in a row.
        {"row", [](int n) { return n < 9 ? (n == 4 ? 503 : 404) : 0; }, true, 10},
        {"slow", [](int n) { return n < 10 ? (n % 2 ? 429 : 408) : 0; }, true, 11},
        {"whole", [](int n) { return n < 10 ? 200 : 0; }, true, 11},
    };
    Files files;
    std::map<std::string, std::string> nameOfRange, rangeOf;
    for (const auto& entry : cases) {
        // files.size() is read before the entry is added, so case n, from zero, gets bytes 2n to
        // 2n+1: busy 0-1, cut 2-3, up to whole 12-13. Keep the cases in name order, or these
        // ranges no longer match the package, whose files are keyed by name.
        rangeOf[entry.name] = fmt::format("{}-{}", 2 * files.size(), 2 * files.size() + 1);
        nameOfRange[rangeOf[entry.name]] = entry.name;
        files[entry.name] = "xx";
    }
    Publish("package", "1.0.0.1", files);
    ASSERT_TRUE(Init());
    NewRanges();
    // Recognises an entry by its range alone and passes n from zero. A status of 0 leaves the
    // server's own reply in place.
    server.SetScript([&, asked = std::map<std::string, int>()](const auto& request, Reply& reply) mutable {
        if (!nameOfRange.contains(request.range)) return;
        const std::string& name = nameOfRange[request.range];
        const Case& entry = *std::ranges::find(cases, name, &Case::name);
        if (const int status = entry.status(asked[name]++)) reply = {status, "whole file"};
    });
    std::map<std::string, std::vector<bool>> answered;
    std::map<std::string, std::vector<double>> triedAt;
    const auto demand = [&](const std::string& name) {
        orbek->RuntimeDL(name, [&answered, name](bool isThere) { answered[name].push_back(isThere); });
    };
    // No time passes while a transfer is open.
    const auto pumpUntil = [&](const std::function<bool()>& isDone) {
        // The predicate also does the bookkeeping. It runs before time moves on, so a request is
        // stamped with the moment it was made.
        PumpPaced([&] {
            for (const std::string& range : NewRanges())
                triedAt[nameOfRange[range]].push_back(Clock::RealTime());
            // The check for empty guards the [0], because triedAt is cleared before the second
            // round.
            if (!triedAt["deploy"].empty() && Clock::RealTime() - triedAt["deploy"][0] >= 60)
                isDeploying = false;
            return isDone();
        });
    };
    for (const auto& entry : cases) demand(entry.name);
    pumpUntil([&] { return answered.size() == std::size(cases); });
    for (const auto& entry : cases) {
        EXPECT_EQ(answered[entry.name], std::vector<bool>{entry.isThere}) << entry.name;
        EXPECT_EQ(std::ssize(triedAt[entry.name]), entry.tries) << entry.name;
        EXPECT_EQ(log.Count("dl missing " + std::string(entry.name)), entry.isThere ? 0 : 1) << entry.name;
    }
    const double refusing = triedAt["gone"].back() - triedAt["gone"].front();
    EXPECT_TRUE(refusing >= 120 && refusing < 135) << refusing << " s from the first try to the eighth";

    // A new demand tries once more: the CDN has it by now, or it still lacks it and later demands are
    // answered at once.
    triedAt.clear();
    server.SetScript([&](const auto& request, Reply& reply) {
        if (request.range == rangeOf["cut"]) reply = {416};
    });
    demand("gone");
    demand("cut");
    pumpUntil([&] { return answered["gone"].size() == 2 && answered["cut"].size() == 2; });
    demand("cut");
    EXPECT_EQ(answered["gone"], (std::vector<bool>{false, true}));
    EXPECT_EQ(answered["cut"], (std::vector<bool>{false, false, false}));
    // The renewed demand got a whole round of eight tries, not a single one.
    EXPECT_EQ(triedAt["cut"].size(), 8);
    orbek->StartBgDL();
    PumpFor(5);
    // Neither the demand just answered nor the background asks for an entry that was given up.
    EXPECT_THAT(NewRanges(), IsEmpty());
    EXPECT_EQ(orbek->GetStep(), Step::StartBgDL) << "the package is not complete";

    server.SetScript({});
    RunToTheEnd();
    EXPECT_EQ(FilesIn(packageFolder), files);
}

TEST_F(PkgDownloadTest, AnUpdateWhoseFileTheCdnLacksFailsUntilTheNextStart) {
    Publish("package", "1.0.0.1", {{"a", "a"}});
    Publish("update", "1.0.0.2", {{"a", "patched"}, {"b", "b"}});
    ASSERT_TRUE(Init());
    NewRanges("update");
    server.SetScript([](const auto& request, Reply& reply) {
        if (request.path == "/update.pkg" && request.range == "7-7") reply = {404};
    });
    orbek->StartUpdateResDL();
    PumpPaced([&] { return orbek->GetStep() == Step::ResUpdateResFail; });
    EXPECT_EQ(std::ranges::count(NewRanges("update"), "7-7"), 8);
    EXPECT_EQ(log.Count("Update res Not Found: b"), 1);
    PumpFor(5);
    EXPECT_THAT(NewRanges("update"), IsEmpty());
    EXPECT_EQ(orbek->GetStep(), Step::ResUpdateResFail);
    EXPECT_THAT(FilesIn(updateFolder), IsEmpty()) << "nothing is installed";

    server.SetScript({});
    RunToTheEnd();
    EXPECT_EQ(FilesIn(updateFolder), (Files{{"a", "patched"}, {"b", "b"}}));
}

TEST_F(PkgDownloadTest, ATransferTimesOutOnlyAfterTenSecondsWithoutProgress) {
    Publish("package", "1.0.0.1", {{"a", "aaaa"}});
    ASSERT_TRUE(Init());
    server.SetScript([](const auto&, Reply& reply) { reply.fault = Reply::Fault::Stall; });
    NewRanges();
    Demand("a");
    // The request must reach the server before the script is dropped: this transfer then stays
    // stalled, while the try after the time-out is served normally.
    PumpUntil([&] { return !NewRanges().empty(); });
    server.SetScript({});
    PumpFor(9.75f);
    EXPECT_EQ(log.Count("DownOneRes"), 0);
    PumpFor(0.25f);
    PumpUntil([&] { return !answers.empty(); });
    EXPECT_EQ(log.Count("DownOneRes UseTime:10 " + cdn + "/package.pkg a the request timed out "), 1);

    // Its first bytes come after 8 seconds, and the rest 8 seconds later.
    server.SetScript([](const TestServer::Request& request, Reply& reply) {
        reply = request.path == "/wait" ? Reply{302, "", {{"Location", "/slow"}}, Reply::Fault::Stall}
                                        : Reply{200, "slow", {}, Reply::Fault::Stall, 2};
    });
    std::vector<std::string> texts;
    const auto client = std::make_shared<Quillo::DWKWebClient>();
    client->OnDLStringFinishCallBack = [&](const std::string& text) { texts.push_back(text); };
    const auto task = client->DownloadStringAsyncTimeout(server.Url("/wait"));
    PumpUntil([&] { return server.Count("/wait") == 1; });
    // The first release, after 8 s, lets the redirect and two bytes through, the second the last
    // two. That makes 16 s in all, yet no gap reaches ten, so the transfer survives.
    for (const int bytes : {2, 4}) {
        PumpFor(8);
        server.Release();
        PumpUntil([&] { return task->DownloadedBytes() == bytes; });
        world.Step(1, 0);
    }
    PumpUntil([&] { return task->IsDone(); });
    PumpFor(11);
    EXPECT_THAT(texts, ElementsAre("slow"));
}

TEST_F(PkgDownloadTest, AnUpdateIsInstalledOnlyWhenWholeWhateverItsCountSays) {
    Publish("package", "1.0.0.1", {{"a", "a"}, {"b", "b"}});
    int version = 1;
    // resCnt is what the descriptor claims, while the index really has four entries. The version
    // rises with each pass, so that an update is due again.
    for (const int resCnt : {4, 0, -1, INT32_MAX}) {
        SCOPED_TRACE(resCnt);
        const std::string mark = std::to_string(++version);
        const Files before = FilesIn(updateFolder);
        Publish("update", "1.0.0." + mark, {{"a", "a"}, {"b", "b"}, {"c", "c" + mark}, {"d", "d" + mark}},
                {{"resCnt", resCnt}});
        ASSERT_TRUE(Init());
        // a and b equal the package's, so just c and d are needed, two bytes each, as the mark is
        // one digit.
        EXPECT_EQ(orbek->NeedUpdateAllSize(), 4);
        if (resCnt == 4) {
            EXPECT_EQ(orbek->GetUpResProgress(), 0.5f);
        }

        log.Clear();
        server.SetScript([](const auto& request, Reply& reply) {
            // d lies at 4-5 and gets two wrong bytes, so c completes while d keeps failing.
            if (request.range == "4-5") reply.body = "xx";
        });
        orbek->StartUpdateResDL();
        PumpPaced([&] { return log.Count("d  DL_FAILD") == 3 && orbek->downLoadedSize() == 2; });
        EXPECT_FALSE(orbek->IsUpDLFinish());
        // `before` is the previous pass's update, or nothing in the first pass: the finished c may
        // not replace its older self while d is missing.
        EXPECT_EQ(FilesIn(updateFolder), before);

        server.SetScript({});
        PumpPaced([&] { return orbek->GetStep() == Step::ResUpdateSuccess; });
        EXPECT_EQ(FilesIn(updateFolder), (Files{{"c", "c" + mark}, {"d", "d" + mark}}));
    }
}

TEST_F(PkgDownloadTest, AnInstallationThatFailsIsNotReportedAsDone) {
    Publish("package", "1.0.0.1", {});
    Publish("update", "1.0.0.2", {{"a", "a"}});
    // Fails the nth file operation of the installation in turn, until a pass ends without the
    // fault striking; that pass has to succeed.
    for (int nth = 1;; ++nth) {
        ASSERT_TRUE(Init());
        orbek->RegStepChangeEvent(
            [nth](Step step) {
                // Arming the fault on entering the installation leaves the operations of Init and
                // of the download uncounted.
                if (step == Step::BeginUpdateLocalResLst) FileFaults::FailAt(nth);
            },
            true);
        orbek->StartUpdateResDL();
        PumpUntil([&] { return orbek->GetStep() != Step::BeginUpdateResBegin; });
        if (!FileFaults::Clear()) break;
        EXPECT_EQ(orbek->GetStep(), Step::BeginUpdateLocalResLst) << nth;
        EXPECT_EQ(log.Count("Disk full"), nth);
    }
    EXPECT_EQ(orbek->GetStep(), Step::ResUpdateSuccess);
    EXPECT_EQ(FilesIn(updateFolder), (Files{{"a", "a"}}));
}

TEST_F(PkgDownloadTest, WhatTheToolBuildsInstallsFromNginx) {
    // Base file 0 is empty and file 39 has 39 * 39 * 500 = 760500 bytes. The ten patch files, 0, 4
    // and so on to 36, reuse base names with other content, so the update has to bring them all.
    for (int i = 0; i < 40; ++i) {
        world.folder.Write(fmt::format("base/{}.ab", i), std::string(i * i * 500, 'a' + i));
        if (i % 4 == 0) world.folder.Write(fmt::format("patch/{}.ab", i), std::string(i * 9999 + 1, 'A' + i));
    }
    const std::string site = files::FolderOf(world.folder.Write("site/order", "7.ab\n"));
    const Nginx nginx(site);
    cdn = nginx.Url();
    Quillo::PkgTool::BuildAllResPkg(world.folder / "base", site + "/package.pkg", site + "/package.txt",
                                    "1.0.0.1", cdn + "/package.pkg", cdn + "/order", 5, 5, true);
    Quillo::PkgTool::BuildUpdatePkg(world.folder / "patch", site + "/update.pkg", site + "/update.txt",
                                    "1.0.0.2", cdn + "/update.pkg", 5, true);
    RunToTheEnd();
    // A plain truth check keeps some ten megabytes of content out of a failure message.
    EXPECT_TRUE(FilesIn(packageFolder) == FilesIn(world.folder / "base"));
    EXPECT_TRUE(FilesIn(updateFolder) == FilesIn(world.folder / "patch"));
}

}  // namespace
