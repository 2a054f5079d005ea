/*
 * Checks the start-up of the updater: which steps it passes through, what it stores in PkgRes and
 * Res, and how the next start copes with what it finds there. A typical test publishes a package
 * and perhaps an update, starts the updater, then compares steps, stored files and requested
 * ranges, often over a second start that finds the first one's state. Others disturb start-up with
 * damaged files, starts over, a stopped routine or failing storage. The storage tests fail the nth
 * file operation in turn and end with the first pass that the fault does not reach.
 */
#include <atomic>
#include <filesystem>

#include "update/UpdaterTest.h"

using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PkgInitTest : public UpdaterTest {
protected:
    /// Sits out the ten seconds after each of `count` failed tries.
    void OutwaitFailures(const std::string& line, int count) {
        // Nothing may happen within 9.75 s of a failure. The further 1.25 s pass the ten-second
        // mark, so the next try can begin or, after the last one, initialisation can fail. The
        // count is exact, so the log must hold no such line beforehand.
        for (int tries = 1; tries <= count; ++tries) {
            PumpUntil([&] { return log.Count(line) == tries; });
            PumpFor(9.75f);
            EXPECT_EQ(log.Count(line), tries);
            EXPECT_FALSE(HasInitEnded());
            PumpFor(1.25f);
        }
    }
};

TEST_F(PkgInitTest, AFirstStartDownloadsInTheListedOrderAndTheNextOneRestores) {
    Publish("package", "1.0.0.5", {{"a", "aa"}, {"b", "bb"}, {"c", "cc"}, {"shipped", "ss"}},
            {{"slientTask", 1}});
    // The background takes c and b as listed, then a, which the list omits. The unknown name and
    // the second c change nothing, and shipped, at 6-7, is not requested. With slientTask at 1
    // transfers run one by one, so the order of the ranges is fixed.
    server.Serve("/order", "c\r\nunknown\r\nshipped\r\nb\r\nc\r\n");
    ASSERT_TRUE(Init());
    EXPECT_THAT(steps, ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 16));
    EXPECT_THAT(fractions, ElementsAre(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(orbek->CurrentResVersion(), "1.0.0.5");
    EXPECT_EQ(Stored("PkgRes/lastDLVersion.txt"), "1.0.0.5");
    EXPECT_EQ(Stored("Res/PkgVersionInfo.txt"), "1.0.0.5");
    const Json first = {{"fn", "a"},   {"md", Md5("aa")}, {"size", 2},
                        {"offset", 0}, {"Status", 1},     {"result", 0}};
    EXPECT_EQ(Json::parse(Stored("Res/PkgUpdateInfo.txt"))[0], first);

    NewRanges();
    orbek->StartBgDL();
    PumpUntil(Step::BgDownloadFinish);
    EXPECT_THAT(NewRanges(), ElementsAre("4-5", "2-3", "0-1"));
    EXPECT_EQ(Json::parse(Stored("PkgRes/bgPkgInfo.txt"))["resVer"], "1.0.0.5");
    EXPECT_EQ(Json::parse(Stored("PkgRes/bgDLResInfo.txt"))[0]["Status"], 3);
    // This file, written by Init above, exists just while the first download is unfinished.
    EXPECT_FALSE(IsStored("PkgRes/lastDLVersion.txt"));

    // The second start goes from step 2 straight to 8 and requests no byte of the package.
    RunToTheEnd();
    EXPECT_THAT(steps, ElementsAre(1, 2, 8, 10, 12, 13, 16, 22, 24));
    EXPECT_THAT(NewRanges(), IsEmpty());
}

TEST_F(PkgInitTest, PresentFilesAreHashedUnlessTheSameFirstDownloadLeftThem) {
    Publish("package", "1.0.0.0", {{"good", "1"}, {"stale", "2"}});
    world.folder.Write("PkgRes/Res/good", "1");
    // As long as the published "2", so the hash alone gives it away, and Init removes it.
    world.folder.Write("PkgRes/Res/stale", "x");
    ASSERT_TRUE(Init());
    EXPECT_EQ(FilesIn(packageFolder), (Files{{"good", "1"}}));

    // Seven bytes where the index says one: that the file survives, with no progress reported,
    // shows that a second start on the same unfinished version skips the check.
    world.folder.Write("PkgRes/Res/stale", "trusted");
    ASSERT_TRUE(Init());
    EXPECT_THAT(fractions, IsEmpty());
    EXPECT_EQ(Stored("PkgRes/Res/stale"), "trusted");
}

TEST_F(PkgInitTest, AnUpgradeFetchesOnlyWhatChangedAndDropsOlderUpdates) {
    Publish("package", "1.0.0.8", {{"changed", "old"}, {"same", "s"}});
    Publish("update", "1.0.0.9", {{"patch", "p"}});
    RunToTheEnd();

    const Files next = {{"added", "a"}, {"changed", "new"}, {"same", "s"}};
    Publish("package", "1.0.0.10", next);
    ASSERT_TRUE(Init());
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 5, 6, 8, 9, 10, 12, 13, 16));
    EXPECT_THAT(FilesIn(updateFolder), IsEmpty());
    NewRanges();
    orbek->StartBgDL();
    PumpUntil(Step::BgDownloadFinish);
    // added is at 0-0 and changed at 1-3; same, at 4-4, is kept from the earlier package.
    EXPECT_THAT(NewRanges(), testing::UnorderedElementsAre("0-0", "1-3"));
    EXPECT_EQ(FilesIn(packageFolder), next);
}

TEST_F(PkgInitTest, AnUpdateInstallsOverAPackageWhoseVersionEndsInZero) {
    Publish("package", "1.0.0.0", {{"a", "a"}, {"b", "b"}});
    Publish("update", "1.0.0.1", {{"a", "a"}, {"b", "new"}});
    RunToTheEnd();
    EXPECT_THAT(steps, ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 5, 12, 13, 15, 17, 18, 19, 21, 22, 24));
    // a is identical in package and update, so it is not installed a second time.
    EXPECT_EQ(FilesIn(updateFolder), (Files{{"b", "new"}}));
    EXPECT_EQ(Stored("Res/PkgVersionInfo.txt"), "1.0.0.1");
    EXPECT_EQ(Json::parse(Stored("Res/PkgUpdateInfo.txt"))[1],
              (Json{{"fn", "b"}, {"md", Md5("new")}, {"size", 3}}));

    Publish("update", "1.0.0.2", {{"c", "c"}});
    BeginInit();
    orbek->SetIsTishen(true);
    PumpUntil(Step::DoNotUpdateRes);
    EXPECT_EQ(orbek->CurrentResVersion(), "1.0.0.1");
}

TEST_F(PkgInitTest, ADamagedStateFileCostsAtMostOneStart) {
    // Each row damages one state file left by a complete run. With failsOnce the first start must
    // fail and the one after it succeed; otherwise the first start has to get through.
    const struct {
        const char* file;
        const char* content;
        bool isUpgrade;
        bool failsOnce;
    } cases[] = {
        {"PkgRes/bgPkgInfo.txt", "{\"resVer\": 5}", false, false},
        {"PkgRes/bgDLResInfo.txt", "[{\"fn\"", false, false},
        {"PkgRes/bgDLResInfo.txt", "[]", false, false},
        {"PkgRes/bgDLResInfo.txt", "", true, true},
        {"Res/PkgUpdateInfo.txt", "{}", false, true},
    };
    const Files package = {{"a", "a"}};
    int update = 100;
    Publish("package", "1.0.0.1", package);
    RunToTheEnd();
    for (const auto& [file, content, isUpgrade, failsOnce] : cases) {
        SCOPED_TRACE(fmt::format("{} holds {}", file, content));
        world.folder.Write(file, content);
        const Files patch = {{"patch", std::to_string(++update)}};
        Publish("update", fmt::format("1.0.0.{}", update), patch);
        if (isUpgrade) Publish("package", "1.0.0.2", package);
        if (failsOnce) {
            EXPECT_FALSE(Init());
        }
        RunToTheEnd();
        EXPECT_EQ(FilesIn(packageFolder), package);
        EXPECT_EQ(FilesIn(updateFolder), patch);
    }
}

TEST_F(PkgInitTest, AFetchHasFourTriesTenSecondsApart) {
    BeginInit();
    OutwaitFailures("GetWholePkgInfo UseTime:", 4);
    EXPECT_EQ(orbek->GetStep(), Step::InitFail);
    EXPECT_EQ(log.Count("Orbek GetWholePkgInfo 多次获取信息失败 nCnt:-1 IsNull:True"), 1);
    EXPECT_EQ(log.Count(cdn + "/package.txt, HTTP status 404"), 4);

    log.Clear();
    Publish("package", "1.0.0.1", {});
    // Cuts the first three answers and lets the fourth through. The path is tested first, so
    // ++tries counts requests for /order alone.
    server.SetScript([tries = 0](const auto& request, Reply& reply) mutable {
        if (request.path == "/order" && ++tries < 4)
            reply.fault = Reply::Fault::Truncate, reply.faultAfter = 0, reply.body = "cut short";
    });
    BeginInit();
    OutwaitFailures("GetDLResOrder UseTime:", 3);
    PumpUntil(Step::DoNotUpdateRes);
}

TEST_F(PkgInitTest, AnIndexThatCouldDoHarmIsRefused) {
    const auto entry = [](Json fn, Json offset = 0, Json size = 1) {
        return Json{{"fn", fn}, {"md", ""}, {"offset", offset}, {"size", size}};
    };
    // Names that leave the folder, are empty or are no string; a null entry; negative numbers;
    // 5000 bytes from a five-byte package; an offset and a size whose sum overflows 64 bits; and a
    // name that collides with a.tmp, where a partial a is kept.
    const std::vector<Json> indexes[] = {{entry("../evil")},
                                         {entry("/tmp/evil")},
                                         {entry("a\\b")},
                                         {entry("..")},
                                         {entry("")},
                                         {entry(7)},
                                         {nullptr},
                                         {entry("a", -1)},
                                         {entry("a", 0, -1)},
                                         {entry("a", 0, 5000)},
                                         {entry("a", INT64_MAX, INT64_MAX)},
                                         {entry("a"), entry("a.tmp")}};
    for (const auto& index : indexes) {
        SCOPED_TRACE(Json(index).dump());
        log.Clear();
        PublishRaw("package", "1.0.0.1", "bytes", index);
        EXPECT_FALSE(Init());
        EXPECT_EQ(log.Count("GetPkgResInfo  Faild -1 pkgUrl:" + cdn + "/package.pkg"), 1);
    }
}

TEST_F(PkgInitTest, ADescriptorCannotPointAtTheDevicesOwnFiles) {
    // The file exists, so following the URL would succeed; its scheme alone has to make the four
    // tries fail.
    Publish("package", "1.0.0.1", {}, {{"dlOrderUrl", "file://" + world.folder.Write("private", "")}});
    BeginInit();
    OutwaitFailures("neither http nor https", 4);
    EXPECT_EQ(orbek->GetStep(), Step::InitFail);
}

TEST_F(PkgInitTest, ADescriptorWhoseVersionIsDamagedIsFetchedAgain) {
    // A part that is no number, no parts at all, and five parts. The descriptor arrives intact,
    // yet it counts as a failed fetch and uses up the four tries.
    for (const std::string version : {"1.0.(.1", "", "1.0.0.1.1"}) {
        SCOPED_TRACE(version);
        log.Clear();
        Publish("package", version, {});
        BeginInit();
        PumpUntil(Step::InitFail);
        EXPECT_EQ(log.Count("is not four dotted numbers"), 4);
    }
}

TEST_F(PkgInitTest, AStartOverWhileDownloadsRunAnswersEachCallerOnce) {
    Publish("package", "1.0.0.1", {{"a", "aaaa"}, {"b", "bb"}, {"c", "cc"}},
            {{"crazyTask", 1}, {"slientTask", 1}});
    std::map<std::string, std::vector<bool>> answered;
    const auto demand = [&](const std::string& name) {
        orbek->RuntimeDL(name, [&answered, name](bool isThere) { answered[name].push_back(isThere); });
    };
    const auto stallA = [](const TestServer::Request& request, Reply& reply) {
        if (request.range == "0-3") reply.fault = Reply::Fault::Stall, reply.faultAfter = 2;
    };
    ASSERT_TRUE(Init());

    // Its download is cut off, and the start over fails.
    server.SetScript([&](const TestServer::Request& request, Reply& reply) {
        request.path == "/package.txt" ? void(reply = {404}) : stallA(request, reply);
    });
    demand("a");
    // Two of a's four bytes are on disk, so the start over really cuts into a running transfer.
    PumpUntil([&] { return files::SizeOf(packageFolder + "/a.tmp") == 2; });
    orbek->ReInit();
    OutwaitFailures("GetWholePkgInfo UseTime:", 4);
    EXPECT_EQ(answered["a"], std::vector<bool>{false});

    // One waits for a running download, the others in the queue, and the next package lacks one of them.
    server.SetScript(stallA);
    orbek->ReInit();
    PumpUntil(Step::DoNotUpdateRes);
    orbek->StartBgDL();
    PumpUntil([&] { return files::SizeOf(packageFolder + "/a.tmp") == 2; });
    for (const char* name : {"a", "a", "b", "c"}) demand(name);
    // a and b are the same under the new version, so the callers carried over get them from it,
    // while c, which it lacks, is answered with false.
    const Files next = {{"a", "aaaa"}, {"b", "bb"}};
    Publish("package", "1.0.0.2", next);
    server.SetScript({});
    orbek->ReInit();
    PumpUntil(Step::DoNotUpdateRes);
    orbek->StartBgDL();
    PumpUntil(Step::BgDownloadFinish);
    // Outlasts the ten-second time-out, so that a late end of a cut-off transfer would show as an
    // extra answer.
    PumpFor(11);
    EXPECT_EQ(answered, (std::map<std::string, std::vector<bool>>{
                            {"a", {false, true, true}}, {"b", {true}}, {"c", {false}}}));
    EXPECT_EQ(FilesIn(packageFolder), next);
}

TEST_F(PkgInitTest, ACarriedCallerWhoseAnswerThrowsHoldsUpNeitherTheOthersNorTheSteps) {
    Publish("package", "1.0.0.1", {{"a", "aa"}, {"b", "bb"}});
    ASSERT_TRUE(Init());
    std::atomic<bool> isStalling = true;
    server.SetScript([&](const TestServer::Request& request, Reply& reply) {
        if (isStalling && request.path == "/package.pkg") reply.fault = Reply::Fault::Stall;
    });
    std::vector<std::string> answers;
    // As a script's handler whose object is gone: the next package lacks "a", so it is answered at once.
    orbek->RuntimeDL("a", [&](bool isThere) {
        answers.push_back(isThere ? "a" : "no a");
        throw Error("the handler's object is gone");
    });
    orbek->RuntimeDL("b", [&](bool isThere) { answers.push_back(isThere ? "b" : "no b"); });
    PumpFor(1);
    EXPECT_THAT(answers, IsEmpty());

    Publish("package", "1.0.0.2", {{"b", "bb"}});
    isStalling = false;
    orbek->ReInit();
    PumpUntil(Step::DoNotUpdateRes);
    // b arrives without StartBgDL: a demand carried over the start is fetched on its own.
    PumpUntil([&] { return answers.size() == 2; });
    EXPECT_THAT(answers, ElementsAre("no a", "b"));
    EXPECT_EQ(log.Count("the handler's object is gone"), 1);
    server.Release();
}

TEST_F(PkgInitTest, AStartOverWhoseRoutineIsStoppedAnswersItsCallersWithFalse) {
    Publish("package", "1.0.0.1", {{"a", "aa"}});
    ASSERT_TRUE(Init());
    server.SetScript([](const TestServer::Request&, Reply& reply) { reply.fault = Reply::Fault::Stall; });
    std::vector<bool> answers;
    orbek->RuntimeDL("a", [&](bool isThere) { answers.push_back(isThere); });
    orbek->ReInit();
    PumpFor(1);
    EXPECT_EQ(orbek->GetStep(), Step::GetWholePkgInfo);
    EXPECT_THAT(answers, IsEmpty());

    // No pump lies between the stop and the check, so stopping itself has to answer the caller
    // that the start over was still holding.
    StartCoroutineManager::inst->StopAllMyCoroutines();
    EXPECT_THAT(answers, ElementsAre(false));
    PumpFor(1);
    EXPECT_THAT(answers, ElementsAre(false));
    server.Release();
}

TEST_F(PkgInitTest, AnyFileErrorEndsInitialisationInFailure) {
    // With no update to compare against, nothing later reads the installed state this start.
    Publish("package", "1.0.0.1", {{"a", "aa"}, {"b", "bb"}});
    for (int nth = 1;; ++nth) {
        // Empty folders make each pass a first start. They are removed before the fault is armed,
        // so that the removal is not counted.
        for (const char* folder : {"PkgRes", "Res"}) files::RemoveFolder(world.folder / folder);
        FileFaults::FailAt(nth);
        const bool isInit = Init();
        if (!FileFaults::Clear()) break;
        EXPECT_FALSE(isInit) << "with operation " << nth << " failing, steps "
                             << testing::PrintToString(steps);
    }
}

TEST_F(PkgInitTest, AStartedOverCheckLooksAtTheFolderOnlyOnceTheStoppedOneHasLeftIt) {
    // The stopped pass deletes the file when it has hashed it, which takes a while; the new package has
    // just that file.
    const std::string zeros(64 << 20, '\0');
    Publish("package", "1.0.0.1", {{"big", "other"}});
    Publish("next", "1.0.0.2", {{"big", zeros}});
    // Extending an empty file fills it with zeros: 64 MiB that match next but not package, so the
    // first pass wants to delete what the second must keep.
    std::filesystem::resize_file(world.folder.Write("PkgRes/Res/big", ""), zeros.size());
    BeginInit();
    PumpUntil(Step::CheckPkgResMd5);

    // Starts over while the first pass is hashing. If the second pass did not wait, it could
    // accept the file and the first could then delete it.
    orbek->Init(cdn + "/update.txt", updateFolder, cdn + "/next.txt", packageFolder);
    PumpUntil([&] { return HasInitEnded(); });
    orbek->StartBgDL();
    PumpUntil(Step::BgDownloadFinish);
    EXPECT_EQ(files::SizeOf(packageFolder + "/big"), zeros.size());
}

/// Once the storage refuses every change, the device is left just as a kill at that instant leaves it.
/// The CDN then takes back a change, which is what exposes a file wrongly trusted.
TEST_F(PkgInitTest, AKillAtAnyWriteIsRepairedByTheNextStart) {
    const Files first = {{"a", "a1"}, {"b", "b1"}};
    const Files second = {{"a", "a2"}, {"b", "b1"}, {"c", ""}};
    // Plays a whole session: the predicate itself installs an offered update and starts the
    // background, until the package is complete or the fault shows in the log. The log is cleared
    // first, or the "Disk full" of the pass before would end this one at once.
    const auto runUntilKilled = [&] {
        const auto hasStruck = [&] { return log.Count("Disk full") > 0; };
        log.Clear();
        BeginInit();
        PumpUntil([&] {
            const Step step = orbek->GetStep();
            if (step == Step::NeeUpdateRes) orbek->StartUpdateResDL();
            if (step == Step::DoNotUpdateRes || step == Step::ResUpdateSuccess) orbek->StartBgDL();
            return step == Step::BgDownloadFinish || hasStruck();
        });
        Kill();
    };

    for (const bool isFreshInstall : {true, false}) {
        for (const bool isTakenBack : {true, false}) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(
                    fmt::format("fresh {}, taken back {}, write {}", isFreshInstall, isTakenBack, nth));
                // The setup comes before the fault is armed, so nth counts the operations of the
                // interrupted session alone.
                for (const char* folder : {"PkgRes", "Res"}) files::RemoveFolder(world.folder / folder);
                Publish("package", "1.0.0.1", first);
                Publish("update", "1.0.0.2", {{"old", "o"}});
                if (!isFreshInstall) RunToTheEnd();

                Publish("package", "1.0.0.3", second);
                Publish("update", "1.0.0.4", {{"a", "patched"}, {"new", "n"}});
                FileFaults::FailAt(nth, FileFaults::Lasting::ForGood);
                runUntilKilled();
                if (!FileFaults::Clear()) break;

                Files expected = {{"a", "patched"}, {"b", "b1"}, {"c", ""}, {"new", "n"}};
                if (isTakenBack) {
                    Publish("package", "1.0.0.5", first);
                    expected = first;
                }
                RunToTheEnd();
                // As the loaders see it: an updated file hides the package's.
                Files seen = FilesIn(updateFolder);
                // merge skips keys that are already there, so the update's a wins over the
                // package's.
                seen.merge(FilesIn(packageFolder));
                // The package taken back does not list c, so a leftover c is allowed.
                if (isTakenBack) seen.erase("c");
                ASSERT_EQ(seen, expected);
                // Entry 0 is a. The index keeps the package's own hash, even where the update
                // hides that file with patched.
                ASSERT_EQ(Json::parse(Stored("PkgRes/bgDLResInfo.txt"))[0]["md"],
                          Md5(isTakenBack ? "a1" : "a2"));
            }
        }
    }
}

}  // namespace
