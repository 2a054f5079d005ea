/*
 * Runs the start of the game against a local CDN, from the first download to the running script,
 * and makes it fail on purpose at chosen points. One half launches the real program as a child
 * process and judges it by its exit code and log. The other half loads the start scene inside the
 * test process, steps the engine by hand and reads the labels and the message box. In both, the
 * CDN's address reaches the code through the setting cdn.main. Faults come from a script that the
 * server runs on requests, from changed files, or from hooks on the updater's steps.
 */
#include "content/bundles/AssetBundleManager.h"
#include "content/format/HashUtil.h"
#include "content/tasks/InstanceLoadTasks.h"
#include "engine/app/App.h"
#include "engine/app/Settings.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "host/GfxLogicBrige.h"
#include "host/PathConfig.h"
#include "startup/UpdateUILogic.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"
#include "support/web/PackageCdn.h"
#include "update/cdn/URLConfig.h"
#include "update/format/PkgRecords.h"
#include "update/package/Orbek.h"

using namespace vantor;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The game of one of this folder's scripts, or of none when the name is empty.
class Cdn : public PackageCdn {
public:
    // An empty name has to stay empty instead of becoming the path "tests/startup/.dll", because
    // the base class is given an empty path when there is no script.
    explicit Cdn(const std::string& script = "Game")
        : PackageCdn(script.empty() ? "" : BuildPath("tests/startup/" + script + ".dll")) {}
};

// The parameter is the device name that goes to the program's --device option. It also ends the
// test's name, as in "/android".
class ClientTest : public testing::TestWithParam<const char*> {
protected:
    explicit ClientTest(const std::string& script = "Game") : cdn(script) {
        world.AddToPackage("StreamingAssets/VersionInfo.txt", "1.0.0.0\nstore");
        world.AddToPackage("StreamingAssets/AssetBundles/client.txt", "[]");
        files::Copy(BuildPath("sample/android/classes.jar"), world.folder / "app/classes.jar");
    }

    // Each call names the same data folder, so a later run within one test finds what an earlier
    // run installed. The folder belongs to the fixture, so another test starts without it.
    std::vector<std::string> ClientCommand(int frames = 6000) const {
        const std::string cdnRoot = "cdn.main=" + cdn.server.Url();
        return {BuildPath("bin/orvalen"),
                "--no-draw",
                "--device",
                GetParam(),
                "--app",
                world.folder / "app",
                "--data",
                world.folder / "data",
                "--frames",
                std::to_string(frames),
                "--set",
                cdnRoot};
    }

    /// Runs the real program until the script quits it, and gives its log.
    std::string RunClient() const {
        const auto [exitCode, output] = Process::Run(ClientCommand());
        EXPECT_EQ(exitCode, 0) << output;
        return output;
    }

    // Members are built in this order and destroyed in reverse, so the CDN is up before the
    // world's folder exists and outlives it.
    Cdn cdn;
    TestWorld world;
};

TEST_P(ClientTest, InstallsThenStartsWithoutDownloadingThenUpdates) {
    // The CDN is down at first: it drops three connections and refuses three requests.
    int failures = 6;
    cdn.server.SetScript([&](const auto&, TestServer::Reply& reply) {
        // Once the six failures are used up, the script leaves replies as they are, and it stays
        // in force for the later runs of this test.
        if (failures <= 0) return;
        // The old value is compared, then lowered: 6, 5 and 4 reset the connection, while 3, 2 and
        // 1 give status 503.
        if (failures-- > 3)
            reply.fault = TestServer::Reply::Fault::Reset;
        else
            reply.status = 503;
    });
    EXPECT_THAT(RunClient(), HasSubstr("game 1.0.0.1 old servers False True"));

    // The count is taken after the install. If it is unchanged after the second run, that run
    // started from the data folder and did not fetch the package again.
    const int downloads = cdn.server.Count("/res/pkgs/package.pkg");
    EXPECT_THAT(RunClient(), HasSubstr("game 1.0.0.1 old servers False True"));
    EXPECT_EQ(cdn.server.Count("/res/pkgs/package.pkg"), downloads);

    cdn.Publish("update", "1.0.0.2", "new");
    cdn.server.Serve("/Formal/android/1.0.0.0/fwqlist_tishen.txt", "review");
    EXPECT_THAT(RunClient(), HasSubstr("game 1.0.0.2 new review True True"));
}

TEST_P(ClientTest, AFailedStartShowsTheBoxWhoseOkQuits) {
    cdn.server.Serve("/res/pkgs/package.json", "not JSON");
    // OK lies at (115, -90) from the middle of the 1280 by 720 screen. Were the app still running after
    // the press, the last wait would fail it.
    auto command = ClientCommand();
    // The press is in screen coordinates: 640 + 115 = 755 across and 360 - 90 = 270 for the
    // height. Waiting for the box first matters, since a press before it is shown would hit
    // nothing.
    command.insert(command.end(), {"--input", world.folder.Write("ok.input",
                                                                 "1 wait StartScreen/MessageBox\n"
                                                                 "2 down 755 270\n3 up 755 270\n"
                                                                 "9 wait StillRunning 1\n")});
    const auto [exitCode, output] = Process::Run(command);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, HasSubstr("InitFail"));
}

// Starts the program against a package that holds no script, so the start gets as far as looking
// for the script's bundle.
class ScriptlessClientTest : public ClientTest {
protected:
    ScriptlessClientTest() : ClientTest("") {}
};

TEST_P(ScriptlessClientTest, WithoutTheScriptsBundleTheScreenStaysAndSaysWhy) {
    // No script is there to quit the program, so the run has to end by its frame count, and 300
    // frames keep it short.
    const auto [exitCode, output] = Process::Run(ClientCommand(300));
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, HasSubstr("The bundle of the script dll/hotfix.dll"));
    // The missing bundle must stop the start before an assembly load is tried, so the log may not
    // mention one.
    EXPECT_THAT(output, Not(HasSubstr("LoadAssembly")));
}

// A derived fixture forms a suite of its own and does not inherit the devices listed for
// ClientTest. Without this statement its tests would not be run.
INSTANTIATE_TEST_SUITE_P(Devices, ScriptlessClientTest, testing::Values("desktop"),
                         [](const auto& info) { return info.param; });

class LingeringClientTest : public ClientTest {
protected:
    LingeringClientTest() : ClientTest("Lingering") {}
};

TEST_P(LingeringClientTest, ASignalInTheMiddleOfADownloadRunsTheQuitHookAndEndsCleanly) {
    // Once the script runs, the bundle that it asks for on demand hangs.
    std::atomic<bool> isStalling = false;
    // The flag is read here, in the server's script, and written by the test while the client
    // runs, which is why it is atomic. While it is false the package downloads normally, so the
    // install can finish.
    cdn.server.SetScript([&](const TestServer::Request& request, TestServer::Reply& reply) {
        if (isStalling && request.path == "/res/pkgs/package.pkg")
            reply.fault = TestServer::Reply::Fault::Stall;
    });
    for (const int signal : {SIGTERM, SIGINT}) {
        Process client(ClientCommand());
        ASSERT_TRUE(client.WaitForOutput("lingering"));
        // The flag goes up between the two log lines: after the script has started, so that the
        // install is not held up, and before the script's own fetch, so that this fetch is.
        isStalling = true;
        ASSERT_TRUE(client.WaitForOutput("fetching"));
        client.Signal(signal);
        const auto [exitCode, output] = client.Wait();
        EXPECT_EQ(exitCode, 0) << output;
        EXPECT_THAT(output, HasSubstr("quit hook after"));
        // This line would mean that the download had finished, and the signal would then not have
        // come in the middle of it.
        EXPECT_THAT(output, Not(HasSubstr("got the view")));
        // Both resets prepare the round for the next signal. With the flag still up, the fresh
        // install would hang on the package and "lingering" would not appear. With the data folder
        // kept, the second client would start from the first one's files.
        isStalling = false;
        files::RemoveFolder(world.folder / "data");
    }
    cdn.server.Release();
}

INSTANTIATE_TEST_SUITE_P(Devices, LingeringClientTest, testing::Values("desktop", "android"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Devices, ClientTest, testing::Values("desktop", "android", "ios"),
                         [](const auto& info) { return info.param; });

// Runs the start screen inside the test process, where time passes as the test steps the world.
// That lets a test read labels between frames and hook the updater directly.
class StartScreenTest : public EngineTest {
protected:
    explicit StartScreenTest(const std::string& script = "Game") : cdn(script) {}

    // The setting is overridden before the scene loads, so the screen starts with the test's CDN.
    // Faults that must hit the first requests have to be in place before this call. It may be
    // called again to load the scene anew.
    Ref<UpdateUILogic> Open() {
        Settings::Override("cdn.main", cdn.server.Url());
        Scenes::LoadNow("Start");
        return SceneObject::Find("StartScreen")->Get<UpdateUILogic>();
    }

    Cdn cdn;
};

TEST_F(StartScreenTest, TheBarEasesToTheScriptsTargetAndNeverFallsBack) {
    // With each request stalled, the updater cannot get on, so the bar moves by its own easing and
    // by the events fired below.
    cdn.server.SetScript(
        [](const auto&, TestServer::Reply& reply) { reply.fault = TestServer::Reply::Fault::Stall; });
    const auto screen = Open();
    // Time adds up over the calls: the readings come 5, 65, 66.25, 67.25 and 76.25 seconds after
    // the start. A step of 0.25 is exact in binary, so 1.25 seconds is five steps without
    // rounding.
    const auto percentAfter = [&](float seconds) {
        world.StepFor(seconds, 0.25f);
        return screen->m_LblProgress->Text();
    };
    EXPECT_EQ(percentAfter(5), "2%");
    EXPECT_EQ(percentAfter(60), "5%");
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_RefreshUpdateUIProgress, 0.5f, 1.5f);
    EXPECT_EQ(percentAfter(1.25f), "62%");
    // The new target of 0 lies below the 62% already shown. The bar must go on to 77% and 100%
    // instead of dropping.
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_RefreshUpdateUIProgress, 0.0f, 1.5f);
    EXPECT_EQ(percentAfter(1), "77%");
    EXPECT_EQ(percentAfter(9), "100%");
}

TEST_F(StartScreenTest, AFailedInitialisationShowsTheBoxWhoseOkQuits) {
    cdn.server.Serve("/res/pkgs/package.json", "not JSON");
    const auto screen = Open();
    ASSERT_TRUE(world.StepUntil([&] { return screen->m_MessageBox->IsActive(); }, 0.01f));
    EXPECT_THAT(screen->m_lblMessageTips->Text(), HasSubstr("could not be downloaded"));
    EXPECT_EQ(screen->m_NetTips->Text(), "You are on a local network.");
    // Checked before the press, so that the quit seen afterwards can be put down to the OK button.
    EXPECT_FALSE(App::IsQuitting());
    SceneObject::Find("MessageBox/OK")->Send("OnClick");
    world.StepFor(1);
    EXPECT_TRUE(App::IsQuitting() && !screen->m_MessageBox->IsActive());
}

/// True: the disk fills as the update is installed. False: the CDN lacks the update's first file.
class FailedUpdateTest : public StartScreenTest, public testing::WithParamInterface<bool> {};

TEST_P(FailedUpdateTest, IsReportedInTheBoxWhoseOkQuits) {
    cdn.Publish("update", "1.0.0.2", "new");
    if (GetParam()) {
        const auto fillTheDisk = [](Quillo::QL_STEP step) {
            // The fault is armed at this step and not earlier, so the files written during
            // initialisation still succeed and the failure falls into the update itself.
            if (step == Quillo::QL_STEP::BeginUpdateLocalResLst)
                FileFaults::FailAt(1, FileFaults::Lasting::ForGood);
        };
        // The hook goes on the shared updater before the screen opens, so the step cannot pass
        // unseen.
        Quillo::Orbek::Inst().RegStepChangeEvent(fillTheDisk, true);
    } else {
        cdn.server.SetScript([](const TestServer::Request& request, TestServer::Reply& reply) {
            // Ranges are written as first and last byte, so "0-" picks the file at the start of
            // the package: "0-499" matches, "500-999" does not. Requests for the other files are
            // answered as usual.
            if (request.path == "/res/pkgs/update.pkg" && request.range.starts_with("0-")) reply = {404};
        });
    }
    const auto screen = Open();
    ASSERT_TRUE(world.StepUntil([&] { return screen->m_MessageBox->IsActive(); }, 0.01f));
    EXPECT_EQ(screen->m_lblMessageTips->Text(), "The update failed.");
    EXPECT_EQ(screen->m_LblTips->Text(), "The update failed.");
    // The pattern has to match the whole label, which shows that the progress tip was filled in
    // and still stands after the failure.
    EXPECT_THAT(screen->m_LblTips_3->Text(),
                testing::MatchesRegex("[0-9]+ of [0-9]+ KiB at .* version 1.0.0.2"));
    SceneObject::Find("MessageBox/OK")->Send("OnClick");
    world.Step();
    EXPECT_TRUE(App::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedUpdateTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FullDisk" : "MissingFile"; });

// The address configuration is a shared instance that outlives the scene. A second screen sets it
// up again, and this must not add to what the first one left, or the address would change.
TEST_F(StartScreenTest, AScreenMadeAgainKeepsTheAddressesAsTheyWere) {
    Open();
    const std::string address = cdn.server.Url() + "/Formal/android/1.0.0.0/fwqlist_tishen.txt";
    EXPECT_EQ(URLConfig::Instance().GetURLCDN("/1.0.0.0/fwqlist_tishen.txt", false), address);
    world.Step();
    Open();
    world.Step();
    EXPECT_EQ(URLConfig::Instance().GetURLCDN("/1.0.0.0/fwqlist_tishen.txt", false), address);
}

// Without a script the start ends at the missing script bundle, while the updater lives on. The
// test can then ask for bundles itself, in the place of the game.
class ScriptlessStartScreenTest : public StartScreenTest {
protected:
    ScriptlessStartScreenTest() : StartScreenTest("") {}

    /// The byte range of a file in the package, as the updater asks for it.
    std::string RangeOf(const std::string& name) const {
        const std::string descriptor = files::ReadText(cdn.Path("cdn/res/pkgs/package.json"));
        // Parsing starts at the first brace, so anything in front of the JSON object is skipped.
        // If there is no brace, substr throws.
        const auto package = Quillo::ReadDescriptor(descriptor.substr(descriptor.find('{')), "descriptor");
        const std::string file = files::ReadText(cdn.Path("cdn/res/pkgs/package.pkg"));
        for (const auto& entry : Quillo::ReadIndex(file.substr(package.offset), package, "index")) {
            // The last byte is included, hence the 1 taken off: a file of 50 bytes at offset 100
            // gives "100-149".
            if (entry.fn == name) return fmt::format("{}-{}", entry.offset, entry.offset + entry.size - 1);
        }
        // Throwing ends the test at once. An empty range would instead leave the stall below
        // without the request it is meant for.
        throw Error("{} is not in the package", name);
    }
};

TEST_F(ScriptlessStartScreenTest, ASecondStartScreenKeepsWhatTheUpdaterHasAndDoes) {
    // The view's bundle comes only once the test lets it.
    const std::string viewRange = RangeOf(HashUtil::BundleFileName("Assets/BundleData/View"));
    cdn.server.SetScript([&](const TestServer::Request& request, TestServer::Reply& reply) {
        if (request.range == viewRange) reply.fault = TestServer::Reply::Fault::Stall;
    });
    // The log is counted from the start of the test, so the second screen is done when the count
    // is 2, not 1.
    const auto hasReachedTheScript = [&](int screens) {
        return world.StepUntil(
            [&] { return log.Count("The bundle of the script dll/hotfix.dll") == screens; });
    };
    Open();
    ASSERT_TRUE(hasReachedTheScript(1));
    // The second screen opens while the view's download is still held back, so it meets an updater
    // with work in progress.
    Open();
    ASSERT_TRUE(hasReachedTheScript(2));

    // Loaded as the game would, it is asked for on demand.
    int demands = 0;
    // The capture copies the current handler while the lambda is being built, before the
    // assignment replaces it. The wrapper therefore calls the former handler and not itself.
    AssetBundleManager::RuntimeDL = [&, demand = AssetBundleManager::RuntimeDL](
                                        std::string name, Callback<void(bool)> onFinish) {
        ++demands;
        demand(std::move(name), std::move(onFinish));
    };
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    Ref<SceneObject> view;
    GfxLogicBrige::Instance().ABManager->AddLoadTask(std::make_shared<PrefabLoadTask>(
        "View", [&](Ref<SceneObject> loaded, auto&&...) { view = loaded; }, owner));
    // The request on demand has to be made while the download is still stalled. Only then is the
    // server let go.
    ASSERT_TRUE(world.StepUntil([&] { return demands == 1; }));
    // The script is cleared before the stalled reply is released. In the other order, a new
    // request for the view in between would be stalled again.
    cdn.server.SetScript({});
    cdn.server.Release();
    // Waiting for the updater as well as the view makes sure that its work is over before its
    // saved state is read below.
    ASSERT_TRUE(world.StepUntil([&] { return view && Quillo::Orbek::Inst().IsFinish(); }));
    EXPECT_EQ(view->Tag(), "old");

    // The next start finds the state that this one saved, and restores it.
    const std::string packageFolder =
        PathConfig::Instance().PkgResPath() + PathConfig::Instance().ResFolderPath();
    const int packageRequests = cdn.server.Count("/res/pkgs/package.pkg");
    // A separate updater stands for the next start of the game. It gets the same addresses and
    // folders as the shared one, so what it knows comes from the disk.
    Quillo::Orbek next;
    std::vector<int> steps;
    // Registered before Init, so that the list holds the steps from the first one on. The check
    // below compares them in order, and an extra or missing step fails it.
    next.RegStepChangeEvent([&](Quillo::QL_STEP step) { steps.push_back(static_cast<int>(step)); }, true);
    next.SetPackAssetAction([](const std::string&, const std::string&) { return false; });
    next.Init(URLConfig::Instance().GetUpdPkgInfoUrl(),
              PathConfig::Instance().PersistenPath() + PathConfig::Instance().ResFolderPath(),
              URLConfig::Instance().GetPkgInfoUrl(), packageFolder);
    ASSERT_TRUE(world.StepUntil([&] { return next.IsInit(); }));
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 8, 10, 12, 13, 16));
    // An equal count shows that the bundles were taken from the saved state and not downloaded a
    // second time.
    EXPECT_EQ(cdn.server.Count("/res/pkgs/package.pkg"), packageRequests);
    // The view's bundle, the dependency file, the list of shipped bundles and the bundle details.
    const auto saved =
        Quillo::ReadSavedEntries(files::ReadText(packageFolder + "/../bgDLResInfo.txt"), "saved");
    EXPECT_EQ(saved.size(), 4);
    for (const auto& entry : saved) EXPECT_TRUE(entry.IsDLSuccess()) << entry.fn;
}

TEST_F(StartScreenTest, AFullDiskAtTheBundleFolderShowsTheBoxWhoseOkQuits) {
    const auto fillTheDisk = [](Quillo::QL_STEP step) {
        // No newer version is published here, so the updater passes through this step.
        if (step != Quillo::QL_STEP::DoNotUpdateRes) return;
        // The folder is removed before the fault is armed, while file operations still work.
        // Making the folder anew is then what fails.
        files::RemoveFolder(PathConfig::Instance().PersistenPath() + PathConfig::Instance().ResFolderPath());
        FileFaults::FailAt(1, FileFaults::Lasting::ForGood);
    };
    Quillo::Orbek::Inst().RegStepChangeEvent(fillTheDisk, true);
    const auto screen = Open();
    // Were the failure lost, the screen would stay at its tip for loading.
    ASSERT_TRUE(world.StepUntil(
        [&] { return screen->m_MessageBox->IsActive() || screen->m_LblTips->Text() == "Loading the game…"; },
        0.01f));
    const std::string full = "The storage is full. Please free some space and try again.";
    // The wait above also ends at the loading tip, so a lost failure shows up here as a failed
    // check with its texts.
    EXPECT_TRUE(screen->m_MessageBox->IsActive());
    EXPECT_EQ(screen->m_lblMessageTips->Text(), full);
    EXPECT_EQ(screen->m_LblTips->Text(), full);
    SceneObject::Find("MessageBox/OK")->Send("OnClick");
    world.Step();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(StartScreenTest, AScriptWhoseBundleCannotBeLoadedShowsTheBoxWhoseOkQuits) {
    // The loaders look first in the update folder, which the updater has made anew by then.
    const auto damage = [](Quillo::QL_STEP step) {
        if (step != Quillo::QL_STEP::DoNotUpdateRes) return;
        const std::string folder =
            PathConfig::Instance().PersistenPath() + PathConfig::Instance().ResFolderPath();
        // The file must be replaced at this step: earlier, the updater would make the folder anew
        // over it, and later the loaders might have read the good bundle.
        files::Replace(folder + "/" + HashUtil::BundleFileName("Assets/BundleData/dll/hotfix.dll"),
                       "damaged");
    };
    Quillo::Orbek::Inst().RegStepChangeEvent(damage, true);
    const auto screen = Open();
    ASSERT_TRUE(world.StepUntil([&] { return log.Count("The bundle of the script dll/hotfix.dll") == 1; }));
    // The log line comes before the box is up, so the screen gets one more step to show it.
    world.Step();
    EXPECT_TRUE(screen->m_MessageBox->IsActive());
    EXPECT_EQ(screen->m_lblMessageTips->Text(), "The update failed.");
    EXPECT_EQ(screen->m_LblTips->Text(), "The update failed.");
    EXPECT_FALSE(App::IsQuitting());
    SceneObject::Find("MessageBox/OK")->Send("OnClick");
    world.Step();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(StartScreenTest, ADownloadTipThatCannotBeFilledIsShownAsItIs) {
    const std::string tips = files::ReadText(SourcePath("src/app/package/Resources/Tips/UpdateTips.txt"));
    // The tip's own placeholders go up to {3}, so {7} names a value that is not supplied and
    // filling in the text fails. The file has to be in the package before the screen opens.
    world.AddToPackage("Resources/Tips/UpdateTips.txt", text::Replace(tips, "{1:F0} KiB", "{7} KiB"));
    cdn.Publish("update", "1.0.0.2", "new");
    std::string shown;
    const auto screen = Open();
    // The hook reads the screen, so it can be registered only after Open, but still before the
    // world is stepped.
    Quillo::Orbek::Inst().RegStepChangeEvent(
        [&](Quillo::QL_STEP step) {
            if (step == Quillo::QL_STEP::BeginUpdateLocalResLst) shown = screen->m_LblTips_3->Text();
        },
        true);
    ASSERT_TRUE(world.StepUntil([&] { return !shown.empty(); }));
    // The whole text is shown raw, including the placeholders that could have been filled, and the
    // start goes on.
    EXPECT_EQ(shown, "{0:F0} of {7} KiB at {2:F0} KiB/s   ·   version {3}");
}

}  // namespace
