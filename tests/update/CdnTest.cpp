/*
 * Checks how CDN addresses are put together, which record of the client configuration is chosen,
 * and how downloads time out, queue and fail. The fixture points the main root at a TestServer on
 * loopback, and the tests step the world by hand until a callback has come or a request has
 * arrived. The server's stalled replies hold downloads at a known point, so that limits and
 * timeouts can be seen without racing the network.
 */
#include "diag/OutLog.h"
#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "host/PathConfig.h"
#include "host/StartCoroutineManager.h"
#include "support/EngineTest.h"
#include "support/web/TestServer.h"
#include "update/cdn/ClientCfg.h"
#include "update/cdn/URLConfig.h"

using namespace vantor;
using Reply = TestServer::Reply;
using testing::ElementsAre;

namespace {

// `root` is made from `server` and so has to be declared after it. `host` is the component on
// which the download routines run.
class CdnTest : public EngineTest {
protected:
    void SetUp() override {
        Settings::Override("cdn.main", root);
        world.Start();
        host = SceneObject::Create("GameManagerObject")->Add<StartCoroutineManager>();
    }

    // Serves the document, starts the fetch and steps the world until the callback has run. The
    // optional tells "no answer yet" from an answer of false; a fetch that never answers fails the
    // expectation and then counts as false.
    bool DownloadConfiguration(const std::string& document) {
        server.Serve("/game/Formal/clientcfg.txt", document);
        std::optional<bool> answer;
        ClientCfg::GetClientCfg([&](bool isChosen) { answer = isChosen; });
        EXPECT_TRUE(world.StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    TestServer server;
    const std::string root = server.Url("/game");
    URLConfig& urls = URLConfig::Instance();
    Ref<Component> host;
};

TEST_F(CdnTest, AddressesFollowTheBuildAndTheConfiguration) {
    // Read once, before the world is stepped, and compared with addresses made later, so the
    // engine's clock must stand still while the configuration downloads.
    const std::string ticks = "?" + std::to_string(Clock::LocalNow().Ticks());
    EXPECT_THAT([&] { urls.GetPkgInfoUrl(); }, FailsWith("no client configuration"));
    ASSERT_TRUE(DownloadConfiguration(
        R"({"clientcfg": [{"platform": "android", "respath": "r", "pkgInfo": "p.txt", "UpdPkgInfo": "u/u.txt"}]})"));
    urls.RefixURL();
    PathConfig::PatchRoute = "route";
    // The slashes are expected exactly: GetURLCDN keeps the doubled one before "fwqlist.txt",
    // GetURLCDN2 adds none, and the "1//2" of the version shrinks to "1/2". "p.txt" is looked for
    // below "pkgs", but "u/u.txt" directly below the "respath".
    const std::pair<std::string, std::string> cases[] = {
        {urls.GetURLCDN("/fwqlist.txt?1", true), "/Formal/multi//fwqlist.txt?1"},
        {urls.GetURLCDN2("/PlacardInfo.txt", false), "/Formal/multi/PlacardInfo.txt"},
        {urls.GetURLCDN(urls.GetTiShenSvrURL("1.2"), false), "/Formal/android/1.2/fwqlist_tishen.txt"},
        {urls.GetPatchURL("a.zip"), "/Formal/BaseRes/android/route/a.zip"},
        {urls.GetPkgInfoUrl(), "/r/pkgs/p.txt" + ticks},
        {urls.GetUpdPkgInfoUrl(), "/r/u/u.txt" + ticks},
        {urls.GetDepFileURLWithVersion("1//2"), "/r/Res/dep_1/2.all" + ticks},
    };
    for (const auto& [address, expected] : cases) EXPECT_EQ(address, root + expected);

    // No configuration is loaded again after this, yet the addresses change: "Test" or "dev" takes
    // the place of the earlier folders, and "apple" that of "android".
    TestBuildFlags().IsDEVELOPMENT_BUILD = TestBuildFlags().IsVANTOR_IOS = true;
    EXPECT_EQ(urls.GetClientCfgURL(), root + "/Test/clientcfg.txt" + ticks);
    EXPECT_EQ(urls.GetURLCDN("/downloadCfg.txt", false), root + "/Formal/dev/downloadCfg.txt");
    EXPECT_EQ(urls.GetPatchPathURL("a"), root + "/Test/BaseRes/apple/a");
}

TEST_F(CdnTest, AConfigurationThatCannotBeUsedIsLoggedWithItsAddress) {
    OutLog::SetIsEnable(true);
    // These fail at different depths: no JSON, a root of the wrong type, a list that is absent or
    // null, a number for a text and a text for a number, and last a readable list whose only
    // Android record is for another channel.
    for (const char* document :
         {"", "<html>", "[]", "{}", R"({"clientcfg": null})",
          R"({"clientcfg": [{"platform": "android", "respath": 1}]})",
          R"({"clientcfg": [{"platform": "android", "numofautodl": "1"}]})",
          R"({"clientcfg": [{"platform": "apple"}, {"platform": "android", "channel": "7"}]})"}) {
        // Cleared for each document, so that the count of 1 below speaks of this download alone.
        log.Clear();
        EXPECT_FALSE(DownloadConfiguration(document)) << document;
        EXPECT_EQ(log.Count(root + "/Formal/clientcfg.txt"), 1) << document;
    }
    ASSERT_EQ(OutLog::Lines().size(), 1u);
    EXPECT_THAT(OutLog::Lines()[0].text,
                testing::HasSubstr("### platform:android channel: MyClientCfg Is Null. "));
}

TEST_F(CdnTest, TheChannelsOwnRecordBeatsTheLastFallback) {
    // Two records for the default channel, of which the later must win. The last one also shows
    // that "True" does not make it formal, and that a null and an unknown key do no harm.
    const std::string fallbacks = R"({"platform": "android", "channel": "default", "respath": "first"},
        {"platform": "android", "channel": "default", "respath": "last", "isformal": "True", "notice": null, "x": 1})";
    ASSERT_TRUE(DownloadConfiguration(R"({"clientcfg": [)" + fallbacks + "]}"));
    EXPECT_EQ(ClientCfg::MyClientCfg->respath, "last");
    EXPECT_FALSE(ClientCfg::MyClientCfg->IsFormal());

    // Placed before the fallbacks, so it cannot win merely by being the last that matches.
    const std::string own =
        R"({"platform": "android", "respath": "own", "channel": ")" + urls.GetChannel() + "\"},";
    ASSERT_TRUE(DownloadConfiguration(R"({"clientcfg": [)" + own + fallbacks + "]}"));
    EXPECT_EQ(ClientCfg::MyClientCfg->respath, "own");
}

TEST_F(CdnTest, AfterTenSecondsAFetchTurnsToTheSecondRootAndWaitsThere) {
    Settings::Override("cdn.second", server.Url("/second"));
    // With faultAfter left at -1 not even the headers arrive, so the fetch sees no sign of life
    // from either root.
    server.SetScript([](const auto&, Reply& reply) { reply = {200, "text", {}, Reply::Fault::Stall}; });
    std::shared_ptr<WebRequest> answer;
    host->StartRoutine(DownloadHelper::GetCDNWWW(
        "/a.txt", [&](const auto& request) { answer = request; }, true, false));
    ASSERT_TRUE(world.StepUntil([&] { return server.Count("/game/Formal/a.txt") == 1; }));
    world.Step(10, 1);
    ASSERT_TRUE(world.StepUntil([&] { return server.Count("/second/Formal/a.txt") == 1; }));
    // The second request needs a query of its own and may not repeat the first one's.
    EXPECT_NE(server.Requests()[0].query, server.Requests()[1].query);
    EXPECT_EQ(log.Count("### request url error: " + root + "/Formal/a.txt?"), 1);

    // Ten times the wait that made it leave the first root must not end the fetch on the second:
    // the text still has to arrive after Release.
    world.Step(100, 1);
    server.Release();
    ASSERT_TRUE(world.StepUntil([&] { return answer != nullptr; }));
    EXPECT_EQ(answer->Text(), "text");
}

// Of 25 files, number 3 is not served and the others hold 512 bytes each. Every target already has
// older content, which shows what becomes of it after a success and after a failure.
TEST_F(CdnTest, AListKeepsTwentyInFlightAndReportsEachFailure) {
    std::vector<std::string> names, paths, failed;
    for (int i = 0; i < 25; ++i) {
        names.push_back(fmt::format("/{}", i));
        paths.push_back(world.folder.Write(fmt::format("out/{}", i), "older"));
        if (i != 3) server.Serve("/game/Formal" + names.back(), std::string(512, 'x'));
    }
    // Stalling every reply keeps the downloads in flight, so the number of requests that arrive is
    // the number the list runs at once.
    server.SetScript([](const auto&, Reply& reply) { reply.fault = Reply::Fault::Stall; });
    std::vector<bool> reports;
    const auto report = [&](bool isSuccess) { reports.push_back(isSuccess); };
    const auto list = DownloadHelper::StartDownload(
        host, names, true, paths, report,
        [&](const std::string& url, const std::string&) { failed.push_back(url); }, true);
    ASSERT_TRUE(world.StepUntil([&] { return server.Count() == 20; }));
    // Further steps must not bring a 21st request while the first twenty are held.
    world.Step(30, 0);
    EXPECT_EQ(server.Count(), 20);

    // The script goes first, so that the five files still waiting get plain replies; stalled ones
    // would need a Release of their own.
    server.SetScript({});
    server.Release();
    ASSERT_TRUE(world.StepUntil([&] { return !reports.empty(); }));
    EXPECT_THAT(failed, ElementsAre(testing::StartsWith(root + "/Formal/3?")));
    // The older file is gone after the failed download too, so no stale content can pass for the
    // new.
    EXPECT_FALSE(files::Exists(paths[3]));
    EXPECT_EQ(files::SizeOf(paths[24]), 512u);
    // 24 files of 512 bytes are 12288 bytes, so the size is counted in units of 1024.
    EXPECT_EQ(list->AlreadyDownloadSize(), 12);

    // Nothing is steppped after these two calls, so both report at once: an empty list is a
    // success, and 25 names without any paths are a failure. The first false is the list above,
    // with its one missing file.
    DownloadHelper::StartDownload(host, {}, true, {}, report, nullptr, false);
    DownloadHelper::StartDownload(host, names, true, {}, report, nullptr, false);
    EXPECT_THAT(reports, ElementsAre(false, true, false));
}

// The server answers the missing file with 404, but the callback gets 500 and a length of 0, and
// no file is left behind. Keying the answers by status makes the order in which they come
// irrelevant.
TEST_F(CdnTest, APlainDownloadReportsAnyFailureAs500) {
    server.Serve("/there", "abc");
    std::map<int, std::int64_t> answers;
    for (const char* name : {"/there", "/missing"}) {
        DownloadHelper::UsehttpClient(server.Url(name), world.folder / "out" + name,
                                      [&](int status, std::int64_t length) { answers[status] = length; });
    }
    ASSERT_TRUE(world.StepUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(testing::Pair(200, 3), testing::Pair(500, 0)));
    EXPECT_THAT(files::ListBelow(world.folder / "out"), ElementsAre("there"));
}

}  // namespace
