/*
 * Tests the update by file lists, from the version check to the start of the game, against a CDN
 * that each fixture sets up for itself. The first tests run the client as a program, search its
 * output and look at its stored files and the server's requests; two of them kill it midway. The
 * screen tests load the start screen in this process, so that they can step the clock, press OK,
 * stall replies and make file operations fail. In both kinds a stored VersionInfo.txt is the sign
 * that an installation was completed.
 */
#include <sys/stat.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/app/App.h"
#include "engine/app/Settings.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "host/GfxLogicBrige.h"
#include "startup/UpdateUILogic.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"
#include "support/web/FileListCdn.h"
#include "update/filelist/ResDownload.h"

using namespace vantor;
using testing::HasSubstr;
using testing::Not;

namespace {

// The parameter is the device that the client is started as. The CDN is new for each test, so
// request counts start at zero.
class FileListRoadTest : public testing::TestWithParam<const char*> {
protected:
    /// Of the resources that a file list names.
    int ResourceRequests() const {
        int count = 0;
        // A comparison adds 1 when it holds and 0 when it does not.
        for (const auto& request : cdn.server.Requests())
            count += request.path.starts_with("/Formal/android/Res/");
        return count;
    }

    FileListCdn cdn;
};

// Three starts share one client folder: the first leaves the question unanswered, the second
// answers OK, and the third finds everything installed and has nothing to ask.
TEST_P(FileListRoadTest, AFullAppDownloadsOnlyWhatChangedAfterTheQuestion) {
    const FileListClient client(cdn, false);
    cdn.Publish("1.0.0.1", cdn.Build("new"));
    EXPECT_THAT(client.Start(GetParam(), false, 120), Not(HasSubstr("game 1.")));
    EXPECT_EQ(ResourceRequests(), 0) << "before OK";

    EXPECT_THAT(client.Start(GetParam(), true), HasSubstr("game 1.0.0.1 new servers False False"));
    EXPECT_EQ(ResourceRequests(), 2) << "the view's bundle and the dependency file";
    EXPECT_EQ(client.Stored("VersionInfo.txt"), "1.0.0.1");
    // An empty answer means that no listed file is missing or different.
    EXPECT_EQ(client.FirstNotAsListed(files::ReadText(cdn.Path("cdn/Formal/android/UpdateInfo.txt"))), "");

    EXPECT_THAT(client.Start(GetParam(), false), HasSubstr("game 1.0.0.1 new servers False False True zip"));
    EXPECT_EQ(ResourceRequests(), 2);
    // Two requests for three starts: at the third the stored version is already the published one,
    // and the list is not needed.
    EXPECT_EQ(cdn.server.Count("/Formal/android/UpdateInfo.txt"), 2);
}

TEST_P(FileListRoadTest, WithoutTheAppsListEveryListedFileIsDownloaded) {
    const FileListClient client(cdn, false);
    // With no list to compare against, the client cannot tell which files are unchanged, so it
    // fetches all three instead of the two above.
    files::Remove(client.world.folder / "app/StreamingAssets/UpdateInfo.txt");
    cdn.Publish("1.0.0.1", cdn.Build("new"));
    EXPECT_THAT(client.Start(GetParam(), true), HasSubstr("game 1.0.0.1 new servers"));
    EXPECT_EQ(ResourceRequests(), 3);
}

TEST_P(FileListRoadTest, AMinimalAppUnpacksItsBaseArchivesAndThenUpdates) {
    const FileListClient client(cdn, true);
    // The 2 is the number of archives, base0.zip and base1.zip. Sub/deep.txt is in the base alone
    // and not in the update, so finding it later proves that the archives were unpacked and that
    // the update left the file in place.
    cdn.PublishBase(cdn.Build("old", {{"Sub/deep.txt", "deep"}}), 2);
    cdn.Publish("1.0.0.1", cdn.Build("new"));
    EXPECT_THAT(client.Start(GetParam(), true), HasSubstr("game 1.0.0.1 new servers False False"));
    EXPECT_EQ(cdn.server.Count("/Formal/BaseRes/android/r1/base1.zip"), 1);
    EXPECT_EQ(client.Stored("Res/Res/Sub/deep.txt"), "deep");
    EXPECT_EQ(client.Stored("VersionInfo.txt"), "1.0.0.1");
    // The downloaded archives do not stay behind once they are unpacked.
    EXPECT_FALSE(files::IsFolder(client.world.folder / "data/cache/Res"));
}

INSTANTIATE_TEST_SUITE_P(Devices, FileListRoadTest, testing::Values("desktop", "android", "ios"),
                         [](const auto& info) { return info.param; });

class FileListClientTest : public testing::Test {
protected:
    FileListCdn cdn;
};

TEST_F(FileListClientTest, AForcedAppUpdateOpensTheDownloadAddressAndGoesNoFurther) {
    const FileListClient client(cdn, false);
    cdn.Publish("1.1.0.1", cdn.Build("new"));
    cdn.folder.Write("cdn/Formal/multi/downloadCfg.txt", R"({"channelInfo": [
        {"id": "Vantor", "appVer": "0.9", "force": "true", "url": "http://127.0.0.1/old"},
        {"id": "Vantor", "appVer": "1.0.0.0", "force": "true", "url": "http://127.0.0.1/new-app"}]})");
    const std::string opened = client.world.folder / "opened.txt";
    // Takes the browser's place and writes its first argument to a file; echo adds the line end
    // that is expected below.
    const std::string browser =
        client.world.folder.Write("browser", "#!/bin/sh\necho \"$1\" > '" + opened + "'\n");
    // The script has to be executable to be started as a program.
    chmod(browser.c_str(), 0755);

    const std::string output = client.Start("desktop", true, 300, {"--set", "device.browser=" + browser});
    EXPECT_THAT(output, Not(HasSubstr("game 1.")));
    EXPECT_EQ(files::ReadText(opened), "http://127.0.0.1/new-app\n");
    // The client stopped before it asked for the list of resources.
    EXPECT_EQ(cdn.server.Count("/Formal/android/UpdateInfo.txt"), 0);
}

TEST_F(FileListClientTest, AnAppNewerThanItsResourcesClearsThemAndTheFeatureBitsChooseTheLoader) {
    const FileListClient client(cdn, false);
    client.world.folder.Write("data/files/VersionInfo.txt", "1.0.0.3\r\n");
    client.world.folder.Write("data/files/Res/Res/bd_view.ab", "stale");
    client.world.AddToPackage("StreamingAssets/VersionInfo.txt", "1.0.0.4\nstore\n0");
    // 8 and 16 are separate bits. With both set the output says True True, where the tests above,
    // which pass none, get False False.
    cdn.Publish("1.0.0.4", cdn.Build("new"), 8 + 16);

    const std::string output = client.Start("android", false);
    EXPECT_THAT(output, HasSubstr("game 1.0.0.4 old servers True True"));
    EXPECT_THAT(output, HasSubstr("### AndroidGameLoad.LoadDll"));
    // The package is already at the published version, so nothing is installed in place of what
    // was cleared.
    EXPECT_FALSE(client.IsStored("VersionInfo.txt"));
    EXPECT_FALSE(client.IsStored("Res/Res/bd_view.ab"));
}

/// Incompressible content, so that copying and unpacking take a while.
std::map<std::string, std::string> Noise(int count, size_t size) {
    // The fixed seed gives the same bytes in every run.
    std::mt19937 random(7);
    std::map<std::string, std::string> found;
    for (int i = 0; i < count; ++i) {
        std::string content(size, 0);
        std::ranges::generate(content, random);
        // The number is padded to three digits, as in noise007.bin.
        found[fmt::format("noise{:03}.bin", i)] = content;
    }
    return found;
}

TEST_F(FileListClientTest, AKillWhileCopyingIsRepairedByTheNextStart) {
    const FileListClient client(cdn, false);
    // 60 files of 1 MiB each, enough work for the kill to land in the middle of it.
    const std::string bundles = cdn.Build("new", Noise(60, 1 << 20));
    cdn.Publish("1.0.0.1", bundles);

    // Started as a process of the test's own, since it has to be killed while it runs.
    Process first(client.Line("desktop", true));
    ASSERT_TRUE(first.WaitForOutput("### CopyResToPersistenPath"));
    first.Signal(SIGKILL);
    // A process ended by a signal is reported as 128 plus the signal's number, here 137.
    EXPECT_EQ(first.Wait().exitCode, 128 + SIGKILL);
    ASSERT_FALSE(client.IsStored("VersionInfo.txt")) << "the copy had ended before the kill";

    // Marks where the second start's requests begin, so that the loop below passes over the first
    // start's downloads.
    const auto downloads = cdn.server.Requests().size();
    EXPECT_THAT(client.Start("desktop", false), HasSubstr("game 1.0.0.1 new servers"));
    EXPECT_EQ(client.FirstNotAsListed(FileListCdn::FileList(bundles)), "");
    const auto requests = cdn.server.Requests();
    for (size_t i = downloads; i < requests.size(); ++i) {
        EXPECT_FALSE(requests[i].path.starts_with("/Formal/android/Res/"))
            << "downloaded again: " << requests[i].path;
    }
}

TEST_F(FileListClientTest, AKillWhileUnpackingIsRepairedByTheNextStart) {
    const FileListClient client(cdn, true);
    // The base and the published version have the same content, so the unpacked archive needs no
    // update after it.
    const std::string bundles = cdn.Build("old", Noise(60, 1 << 20));
    cdn.PublishBase(bundles, 1);
    cdn.Publish("1.0.0.0", bundles);

    Process first(client.Line("desktop", true));
    ASSERT_TRUE(first.WaitForOutput("### UnZipFileCo extract file count"));
    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait().exitCode, 128 + SIGKILL);
    ASSERT_FALSE(client.IsStored("VersionInfo.txt")) << "the unpacking had ended before the kill";

    EXPECT_THAT(client.Start("desktop", false), HasSubstr("game 1.0.0.0 old servers"));
    EXPECT_EQ(client.FirstNotAsListed(FileListCdn::FileList(bundles)), "");
    // One download over both starts: the second unpacks the archive that the first had already
    // fetched.
    EXPECT_EQ(cdn.server.Count("/Formal/BaseRes/android/r1/base0.zip"), 1);
}

/// The start screen of the file-list edition in this process, whose clock the test steps.
class FileListScreenTest : public testing::Test {
protected:
    // The flag and the address are set before Open starts the world. The tests publish their files
    // between the two.
    explicit FileListScreenTest(bool isMinimal = false) : client(cdn, isMinimal) {
        TestBuildFlags().IsUseQuillo = false;
        Settings::Override("cdn.main", cdn.server.Url());
    }

    // Kept apart from the constructor so that a test can first arrange the CDN, the stored files
    // and the server's replies. Until it has run, screen is empty and the helpers below cannot be
    // used.
    void Open() {
        client.world.Start();
        Scenes::LoadNow("Start");
        screen = SceneObject::Find("StartScreen")->Get<UpdateUILogic>();
    }
    bool IsAsking() const { return screen->m_MessageBox->IsActive(); }
    /// After a second, since a button ignores a press that follows another too soon.
    void PressOk() {
        client.world.StepFor(1);
        SceneObject::Find("MessageBox/OK")->Send("OnClick");
    }
    UpdateStep Step() const { return screen->m_ResDownload->CurUpdateStep(); }
    std::string Tip() const { return screen->m_LblTips->Text(); }

    LogCapture log;
    // Declared before client, which is constructed from it.
    FileListCdn cdn;
    FileListClient client;
    Ref<UpdateUILogic> screen;
};

TEST_F(FileListScreenTest, AfterThreeFailedAttemptsItAsksAgainAndLogsTheFailures) {
    cdn.Publish("1.0.0.1", cdn.Build("new"));
    int requests = 0;
    // Only requests for the view's bundle are touched. All of them get a 503, and the first is
    // also held back until Release, which leaves time to read the progress text while the download
    // is under way.
    cdn.server.SetScript([&](const auto& request, TestServer::Reply& reply) {
        if (request.path != "/Formal/android/Res/bd_view.ab") return;
        reply.status = 503;
        if (requests++ == 0) reply.fault = TestServer::Reply::Fault::Stall;
    });
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    PressOk();
    ASSERT_TRUE(
        client.world.StepUntil([&] { return cdn.server.Count("/Formal/android/Res/bd_view.ab") == 1; }));
    client.world.StepFor(0.3f);
    EXPECT_EQ(Tip(), "Downloading the update…");
    // The speed depends on when the other file arrived, which the stepped clock does not decide.
    EXPECT_THAT(screen->m_LblTips_3->Text(),
                testing::MatchesRegex("[0-9]+ of 0 KiB at [0-9]+ KiB/s .* version 1.0.0.1"));
    cdn.server.Release();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(client.world.StepUntil([&] { return Step() == UpdateStep::ReTryDownLoadRes; }));
        EXPECT_THAT(Tip(), HasSubstr("could not be downloaded"));
        EXPECT_FALSE(IsAsking());
        // The wait before a retry is 3 seconds: after 2.9 it still lasts, and 0.2 more ends it.
        // The small steps keep the clock from jumping over that moment.
        client.world.StepFor(2.9f, 0.05f);
        EXPECT_EQ(Step(), UpdateStep::ReTryDownLoadRes) << "retried too early";
        client.world.StepFor(0.2f, 0.05f);
    }
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    // Three attempts on two roots make 6 requests.
    EXPECT_EQ(cdn.server.Count("/Formal/android/Res/bd_view.ab"), 3 * 2) << "each on both roots";
    const std::string failure = screen->errorTipLab->Text();
    EXPECT_THAT(failure, testing::MatchesRegex(".*/Formal/android/Res/bd_view.ab\\?[0-9]+\n.*503.*\n"));
    const auto logs = files::ListBelow(client.world.folder / "data/files/Res");
    ASSERT_THAT(logs, testing::Contains(testing::MatchesRegex("resdl_[0-9]{12}[.]log")));
    // The log in the resource folder has to hold the same text that the screen shows.
    for (const std::string& name : logs) {
        if (name.starts_with("resdl_")) {
            EXPECT_EQ(client.Stored("Res/" + name), failure);
        }
    }

    // Without a script the server answers normally again, so one more request, the seventh, is
    // enough.
    cdn.server.SetScript({});
    PressOk();
    ASSERT_TRUE(client.world.StepUntil([&] { return client.IsStored("VersionInfo.txt"); }));
    EXPECT_EQ(cdn.server.Count("/Formal/android/Res/bd_view.ab"), 3 * 2 + 1);
    EXPECT_EQ(GfxLogicBrige::Instance().GameVersion, "1.0.0.1");
}

TEST_F(FileListScreenTest, AVersionFileWhoseVersionIsDamagedIsNotInstalled) {
    cdn.Publish("1.0.0.1", cdn.Build("new"));
    // Written after Publish, so that it replaces the good version file. Only the first line is
    // damaged.
    cdn.folder.Write(std::string(FileListCdn::kPlatform) + "/VersionInfo.txt", "1.0.(.1\nstore\n0");
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return Tip() == "The version could not be checked."; }));
    // The update ends at the version check, before the list is asked for.
    EXPECT_EQ(cdn.server.Count("/Formal/android/UpdateInfo.txt"), 0);
    EXPECT_FALSE(client.IsStored("VersionInfo.txt"));
}

TEST_F(FileListScreenTest, AFileWithoutAnExtensionIsCopiedIntoItsFolder) {
    // A name without a dot, in a subfolder: the last part of the path must still be taken for a
    // file and not for a folder.
    cdn.Publish("1.0.0.1", cdn.Build("new", {{"Sub/LICENSE", "plain"}}));
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    PressOk();
    ASSERT_TRUE(client.world.StepUntil([&] { return client.IsStored("VersionInfo.txt"); })) << Tip();
    EXPECT_EQ(client.Stored("Res/Res/Sub/LICENSE"), "plain");
}

// The text of a version file on the CDN, and the store id that the client should end up with.
struct VersionFileCase {
    const char* name;
    const char* text;
    const char* storeId;
};

// GoogleTest calls this to print the parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const VersionFileCase& versionFile, std::ostream* out) {
    *out << versionFile.name;
}

class RemoteVersionFileTest : public FileListScreenTest,
                              public testing::WithParamInterface<VersionFileCase> {};

TEST_P(RemoteVersionFileTest, BlanksAroundTheVersionAreNoDamageAndOnlyAFilledLineTwoNamesTheStore) {
    // The app's own id, which stays in force when the second line is absent or empty.
    Settings::Override("filelist.storeId", "store-of-the-app");
    cdn.Publish("1.0.0.1", cdn.Build("new"));
    cdn.folder.Write(std::string(FileListCdn::kPlatform) + "/VersionInfo.txt", GetParam().text);
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); })) << Tip();
    EXPECT_EQ(screen->m_ResDownload->m_AppStoreId, GetParam().storeId);
    PressOk();
    ASSERT_TRUE(client.world.StepUntil([&] { return client.IsStored("VersionInfo.txt"); }));
    // Neither the blanks around the version nor its line end are stored with it.
    EXPECT_EQ(client.Stored("VersionInfo.txt"), "1.0.0.1");
}

// In the first case line two is store-7 and replaces the app's id. The second has no line two. In
// the third it is empty, and the 0 on line three must not be taken for the store.
INSTANTIATE_TEST_SUITE_P(Lines, RemoteVersionFileTest,
                         testing::Values(VersionFileCase{"Blanks", " 1.0.0.1 \r\nstore-7\r\n0", "store-7"},
                                         VersionFileCase{"OneLineAndItsEnd", "1.0.0.1\n", "store-of-the-app"},
                                         VersionFileCase{"EmptyLineTwo", "1.0.0.1\r\n\r\n0",
                                                         "store-of-the-app"}),
                         [](const auto& info) { return info.param.name; });

class BaseArchiveScreenTest : public FileListScreenTest {
protected:
    // The published version has the content of the base archives, so once those are unpacked no
    // file is left to update.
    BaseArchiveScreenTest() : FileListScreenTest(true) {
        cdn.PublishBase(cdn.Build("old"), 2);
        cdn.Publish("1.0.0.0", cdn.Build("old"));
    }
};

TEST_F(BaseArchiveScreenTest, AStalledDownloadOrAFullDiskBringsTheBoxAndOkTriesAgain) {
    // Only the second archive stalls. The first arrives, and the counts at the end show that it is
    // not fetched again.
    cdn.server.SetScript([](const auto& request, TestServer::Reply& reply) {
        if (request.path.ends_with("base1.zip")) reply.fault = TestServer::Reply::Fault::Stall;
    });
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    // Single characters in brackets stand for themselves, so the pattern matches the colour marks
    // [ff0000] and [-] literally.
    EXPECT_THAT(screen->m_lblMessageTips->Text(),
                testing::MatchesRegex(
                    ".*[[]ff0000[]] Please free at least 0[.][0-9]+ MiB of storage first[.][[]-[]]"));
    PressOk();
    // The request has to reach the server before the clock is moved, or the seconds below would
    // not count as waiting for data.
    ASSERT_TRUE(client.world.StepUntil(
        [&] { return cdn.server.Count("/Formal/BaseRes/android/r1/base1.zip") == 1; }));
    // 29 seconds are within the limit of 30; another 1.5 go past it.
    client.world.StepFor(29, 0.5f);
    EXPECT_FALSE(IsAsking());
    client.world.StepFor(1.5f, 0.5f);
    ASSERT_TRUE(IsAsking());
    EXPECT_EQ(screen->m_lblMessageTips->Text(), "The download failed: No data has arrived for 30 seconds.");

    // The stall is taken away before OK is pressed, or the new attempt would be held back as well.
    cdn.server.SetScript({});
    cdn.server.Release();
    PressOk();
    ASSERT_TRUE(
        client.world.StepUntil([&] { return Tip() == "Unpacking the base resources… This costs no data."; }));
    // Set only when the unpacking is announced, so that it is the unpacking that fails and not the
    // download. The failure lasts until Clear.
    FileFaults::FailAt(1, FileFaults::Lasting::ForGood);
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    // The fault has to be lifted before OK, since the next attempt writes files again.
    EXPECT_TRUE(FileFaults::Clear());
    EXPECT_EQ(Tip(), "The storage is full. Please free some space and try again.");
    EXPECT_EQ(screen->m_lblMessageTips->Text(),
              "The base resources could not be unpacked. Tap OK to try again.");
    EXPECT_FALSE(client.IsStored("VersionInfo.txt"));

    PressOk();
    ASSERT_TRUE(client.world.StepUntil([&] { return client.IsStored("VersionInfo.txt"); }));
    EXPECT_EQ(cdn.server.Count("/Formal/BaseRes/android/r1/base0.zip"), 1);
    // One stalled request and one that succeeded. The failed unpacking cost no further download.
    EXPECT_EQ(cdn.server.Count("/Formal/BaseRes/android/r1/base1.zip"), 2);
}

TEST_F(BaseArchiveScreenTest, AnArchiveThatKeepsFailingItsMd5IsReportedAfterThreeDownloads) {
    const std::string list = cdn.Path("cdn/Formal/BaseRes/android/r1/PatchCfg.txt");
    const std::string md5 = Md5OfFile(cdn.Path("cdn/Formal/BaseRes/android/r1/base1.zip"));
    // The archive itself is intact. Only the letters of its listed MD5 change case, and that
    // already counts as a mismatch.
    files::Replace(list, text::Replace(files::ReadText(list), md5, text::ToLower(md5)));
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    PressOk();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    EXPECT_EQ(screen->m_lblMessageTips->Text(), "The download failed: base1.zip does not match its MD5");
    // The good archive is fetched once, the mismatched one three times before the box appears.
    EXPECT_EQ(cdn.server.Count("/Formal/BaseRes/android/r1/base1.zip"), 3);
    EXPECT_EQ(cdn.server.Count("/Formal/BaseRes/android/r1/base0.zip"), 1);
    EXPECT_FALSE(client.IsStored("VersionInfo.txt"));
}

TEST_F(BaseArchiveScreenTest, ASizeBeyondAnyStorageCountsAsNoSize) {
    const std::string list = cdn.Path("cdn/Formal/BaseRes/android/r1/PatchCfg.txt");
    const std::string size =
        std::to_string(*files::SizeOf(cdn.Path("cdn/Formal/BaseRes/android/r1/base0.zip")));
    // 2 to the power of 62 still fits a signed 64-bit integer. The quotes are part of the search,
    // so that the same digits inside a longer value are not replaced.
    files::Replace(list, text::Replace(files::ReadText(list), '"' + size + '"', "\"4611686018427387904\""));
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    // The oversized entry adds nothing, and the rest is too small to show in two decimals.
    EXPECT_THAT(screen->m_lblMessageTips->Text(), testing::HasSubstr("base resources, 0.00 MiB"));
    PressOk();
    ASSERT_TRUE(client.world.StepUntil([&] { return client.IsStored("VersionInfo.txt"); }));
}
TEST_F(BaseArchiveScreenTest, TheDownloadsProgressIsInKiBAndANegativeSizeCountsForNothing) {
    cdn.PublishBase(cdn.Build("old", Noise(4, 32 << 10)), 2);  // Each archive under half a MiB.
    const std::string list = cdn.Path("cdn/Formal/BaseRes/android/r1/PatchCfg.txt");
    const std::string size =
        std::to_string(*files::SizeOf(cdn.Path("cdn/Formal/BaseRes/android/r1/base0.zip")));
    // Negative, and too large for 32 bits. Added as it stands it would pull the total below zero.
    files::Replace(list, text::Replace(files::ReadText(list), '"' + size + '"', "\"-5000000000\""));
    cdn.server.SetScript([](const auto& request, TestServer::Reply& reply) {
        if (request.path.ends_with("base0.zip")) reply.fault = TestServer::Reply::Fault::Stall;
    });
    Open();
    ASSERT_TRUE(client.world.StepUntil([&] { return IsAsking(); }));
    PressOk();
    ASSERT_TRUE(client.world.StepUntil(
        [&] { return cdn.server.Count("/Formal/BaseRes/android/r1/base0.zip") == 1; }));
    client.world.StepFor(1.5f, 0.1f);
    // The expected total is the second archive alone, because the first one's negative size counts
    // for nothing.
    const double kib =
        static_cast<double>(*files::SizeOf(cdn.Path("cdn/Formal/BaseRes/android/r1/base1.zip"))) / 1024;
    ASSERT_GT(kib, 10) << "too small to tell KiB from MiB";
    EXPECT_THAT(screen->m_LblTips_3->Text(),
                testing::StartsWith(fmt::format("0 of {:.0f} KiB at 0 KiB/s", kib)));
    // Lets the held reply go before the fixture is torn down.
    cdn.server.Release();
}

/// A file operation that the update cannot go on without fails, before the archives are asked for.
struct FileFailureCase {
    const char* name;
    // Runs before the screen opens, and can prepare both the stored files and the server.
    std::function<void(FileListCdn&, FileListClient&)> arrange;
    const char* tip;
};

void PrintTo(const FileFailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class FileFailureScreenTest : public BaseArchiveScreenTest,
                              public testing::WithParamInterface<FileFailureCase> {};

/// From when the CDN is asked for `name` on, as on a full disk.
void FillTheDiskAt(FileListCdn& cdn, std::string name) {
    // The name is captured by value, because the server keeps the function after this call has
    // returned.
    cdn.server.SetScript([name](const auto& request, TestServer::Reply&) {
        // The fault starts with the request and not at once, so the steps before it can still use
        // the disk.
        if (request.path.ends_with(name)) FileFaults::FailAt(1, FileFaults::Lasting::ForGood);
    });
}

TEST_P(FileFailureScreenTest, ShowsTheBoxWhoseOkQuits) {
    GetParam().arrange(cdn, client);
    Open();
    // Were the failure lost, the routine would end with it and the screen stay at its last tip.
    ASSERT_TRUE(
        client.world.StepUntil([&] { return IsAsking() || log.Count("a routine of UpdateUILogic"); }));
    ASSERT_TRUE(IsAsking()) << Tip();
    EXPECT_EQ(screen->m_lblMessageTips->Text(), GetParam().tip);
    EXPECT_EQ(Tip(), GetParam().tip);
    // In this box OK ends the app, whereas after a failed download or unpacking it tries again.
    PressOk();
    client.world.Step();
    EXPECT_TRUE(App::IsQuitting());
    // The faults belong to the whole process and would otherwise reach the next test.
    FileFaults::Clear();
}

constexpr const char* kFull = "The storage is full. Please free some space and try again.";

INSTANTIATE_TEST_SUITE_P(
    Steps, FileFailureScreenTest,
    testing::Values(FileFailureCase{"MakingTheResourceFolderWhereAFileIs",
                                    [](FileListCdn&, FileListClient& client) {
                                        // A plain file has the folder's name, so making the folder
                                        // fails without any injected fault, and the general
                                        // message is shown instead of the one about storage.
                                        client.world.folder.Write("data/files/Res", "in the way");
                                    },
                                    "The update failed."},
                    FileFailureCase{"ClearingTheResourcesOfAnOlderApp",
                                    [](FileListCdn& cdn, FileListClient& client) {
                                        // The older stored version makes the client clear the
                                        // stored bundle, and the disk fails from the request for
                                        // the server list on.
                                        client.world.folder.Write("data/files/VersionInfo.txt", "0.9.0.0");
                                        client.world.folder.Write("data/files/Res/Res/bd_view.ab", "older");
                                        FillTheDiskAt(cdn, "/fwqlist_tishen.txt");
                                    },
                                    kFull},
                    FileFailureCase{"RemovingADamagedArchive",
                                    [](FileListCdn& cdn, FileListClient& client) {
                                        // The damaged archive is already in the cache. The disk
                                        // fails from the request for the archives' list on, so the
                                        // file cannot be removed.
                                        client.world.folder.Write("data/cache/Res/base0.zip", "damaged");
                                        FillTheDiskAt(cdn, "/PatchCfg.txt");
                                    },
                                    kFull}),
    [](const auto& info) { return info.param.name; });
}  // namespace
