/*
 * Checks how the script library is found, loaded and started, and what happens when that goes
 * wrong. LoadingTest prepares every place the library can come from, then lets GameLoadBase choose
 * a load logic by flags and settings. The remaining tests call LoadInterpreter directly, with
 * damaged or unsuitable libraries or with the debugger turned on or off. Flags and settings are
 * put in place before the loading in each case, since that is when they are read.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "engine/app/Settings.h"
#include "engine/script/ScriptDomain.h"
#include "host/GfxLogicBrige.h"
#include "script/GameLoadBase.h"
#include "script/cases/ScriptTest.h"
#include "support/content/TestContent.h"
#include "support/web/TestServer.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;
using Mode = ScriptDomain::Mode;

namespace {

// The pointer is taken by value so that the routine itself keeps the logic alive while it is
// suspended; the caller passes a temporary. The assembly can be loaded only once its bytes are
// there, hence the order.
Routine Load(std::shared_ptr<GameLoadBase> logic) {
    co_await logic->LoadDll();
    co_await logic->LoadAssembly();
}

// One way of loading: isEditor, setting and usesReflection are what the test sets, logged and mode
// are what it expects from them.
struct Road {
    const char* name;
    bool isEditor;
    const char* setting;
    bool usesReflection;
    const char* logged;
    Mode mode;
};

class LoadingTest : public ScriptTest, public testing::WithParamInterface<Road> {};

TEST_P(LoadingTest, StartsTheScriptWhoseErrorEndsOnlyItsRoutine) {
    const Road& road = GetParam();
    const std::string library(AsText(Built("Entry.dll")));
    // The same library goes into a bundle and into the package as a loose file, so each road finds
    // it where it looks. What tells the roads apart is the logged line, not the content.
    BuildBundles(ShippedFolder(world), {{"BundleData/dll/hotfix.dll.bytes", library}});
    world.AddToPackage("BundleData/dll/hotfix.dll.bytes", library);
    world.AddToPackage("BundleData/dll/hotfix.pdb.bytes", AsText(Built("Entry.dll.mdb")));
    GfxLogicBrige::Instance().ABManager = AddBundleManager(world);
    InitBundleManager(world, GfxLogicBrige::Instance().ABManager);
    GfxLogicBrige::Instance().UseAsemblyRelect = road.usesReflection;
    TestBuildFlags().IsVantor_Editor = road.isEditor;
    Settings::Override("script.load", road.setting);

    // Drops what the preparation logged, so that the counts below belong to the loading alone.
    log.Clear();
    world.StartRoutine(Load(GameLoadBase::CreateLoadLogic()));
    ASSERT_TRUE(world.StepUntil([&] { return log.Count("started") > 0 || !log.Errors().empty(); }));
    // Gives the failing routine time to throw and the other one time to log that it goes on.
    world.StepFor(2);

    // Symbols are expected only where a development build interprets. There the error names the
    // source line, elsewhere just the method.
    const bool hasSymbols = road.isEditor && road.mode == Mode::Interpret;
    EXPECT_EQ(log.Count(road.logged), 1);
    EXPECT_EQ(ScriptDomain::Current()->GetMode(), road.mode);
    // The bool stands for a count: once when the library is compiled on demand, not at all when it
    // is interpreted.
    EXPECT_EQ(log.Count("constructed"), road.mode == Mode::CompileOnDemand);
    EXPECT_EQ(log.Count("started\n  at HotFixStart.Start"), hasSymbols)
        << "only development builds trace the log";
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("broken routine"),
                                                HasSubstr(hasSymbols ? "Entry.cs:17" : "Failing"))));
    EXPECT_EQ(log.Count("still going"), 1);
}

// The first road has the setting Editor but ends in iOSGameLoad, which shows that the setting has
// no say outside the editor. The full-width stop in the last expected line is part of the text to
// match.
const Road kRoads[] = {
    {"Interpreter", false, "Editor", false, "### iOSGameLoad.LoadAssembly", Mode::Interpret},
    {"Reflection", false, "Bundle", true, "### AndroidGameLoad.OnDllLoad", Mode::CompileOnDemand},
    {"ProjectFiles", true, "HotFixEditor", false, "### HotFixEditorGameLoad.LoadAssembly", Mode::Interpret},
    {"ProjectFileByReflection", true, "Editor", false, "### EditorGameLoad。LoadAssembly",
     Mode::CompileOnDemand},
};
INSTANTIATE_TEST_SUITE_P(Script, LoadingTest, testing::ValuesIn(kRoads),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScriptTest, ABadLibraryIsOneClearErrorAndTheProcessLives) {
    const Bytes sound = Built("Entry.dll");
    // An empty library, plain text and a real one cut off after 600 bytes. Each must fail with a
    // catchable error that leaves the process able to load the next.
    for (const Bytes& bytes :
         {Bytes(), ToBytes("not a library"), Bytes(sound.begin(), sound.begin() + 600)}) {
        EXPECT_THAT([&] { GameLoadBase::LoadInterpreter(bytes); }, FailsWith("is not a managed library"));
    }
    EXPECT_THAT([] { GameLoadBase::LoadInterpreter(Built("NoEntry.dll")); },
                FailsWith("no class HotFixStart"));
    // The domain outlives the failed start, so a call into it still gets as far as looking for the
    // method.
    EXPECT_THAT([] { ScriptDomain::Current()->InvokeStatic("Unrelated", "Start"); },
                FailsWith("no method Start"));
}

TEST_F(ScriptTest, TheHostLibraryOfAnotherProgramIsRefused) {
    Settings::Override("script.host", BuildPath("script/Orvalen.Host.dll"));
    EXPECT_THAT([] { GameLoadBase::LoadInterpreter(Built("Entry.dll")); },
                FailsWith("not generated for this program"));
}

class DebuggerTest : public ScriptTest, public testing::WithParamInterface<bool> {};

TEST_P(DebuggerTest, ListensAndAnnouncesItselfOnlyWhenTurnedOn) {
    int port = 0;
    // Listening once yields a free port number, and closing the socket frees it for the debugger
    // to listen on.
    close(ListenOnLoopback(port));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const auto* where = reinterpret_cast<const sockaddr*>(&address);
    // The notices come by UDP and the debugger listens on TCP, so both can use the same port
    // number. The socket is bound before the loading so that an early announcement is not lost.
    const int notices = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_EQ(bind(notices, where, sizeof address), 0);
    Settings::Override("script.debugAddress", fmt::format("127.0.0.1:{}", port));
    if (GetParam()) Settings::Override("script.debug", "true");
    GameLoadBase::LoadInterpreter(Built("Crossing.dll"));
    world.Step();

    char text[64] = {};
    // When the debugger is on, recv waits for the notice. When it is off none will come, so
    // MSG_DONTWAIT makes recv return -1 at once and the test does not hang.
    EXPECT_EQ(recv(notices, text, sizeof text, GetParam() ? 0 : MSG_DONTWAIT) > 0, GetParam());
    const int debugger = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(debugger, where, sizeof address) == 0, GetParam());
    if (!GetParam()) return;
    const std::string_view greeting = "DWP-Handshake";
    // TCP may deliver the 13 characters in pieces; MSG_WAITALL collects them before the
    // comparison.
    recv(debugger, text, greeting.size(), MSG_WAITALL);
    EXPECT_EQ(std::string_view(text, greeting.size()), greeting);
}

INSTANTIATE_TEST_SUITE_P(Script, DebuggerTest, testing::Bool());

}  // namespace
