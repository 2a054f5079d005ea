/*
 * Each test lays its input files into the persistent folder, loads one and the same script library
 * and calls a static method of it. The first lets the script download part of a file from a test
 * server, the second lets it unpack a real zip archive on a thread. Both then step the world and
 * judge the script by what it logged, by the request the server saw or by the unpacked file.
 */
#include "engine/app/App.h"
#include "engine/io/Files.h"
#include "engine/script/ScriptDomain.h"
#include "script/GameLoadBase.h"
#include "script/cases/ScriptTest.h"
#include "support/core/Process.h"
#include "support/web/TestServer.h"

using namespace vantor;

namespace {

// scripts/ReachUpdateNet.cs compiles only when every member it names is there; this runs what it checks.
TEST_F(ScriptTest, TheUpdatersConnectionAndChannelAnswerTheScriptUnderTheirNames) {
    TestServer server;
    server.Serve("/body", "abcde");
    files::Replace(App::PersistentFolder() + "/reach.txt", server.Url("/body"));
    files::Replace(App::PersistentFolder() + "/list.txt", R"({"fn":"a","md":"A","size":"7"})"
                                                          "\n\n"
                                                          R"({"fn":"b"})");
    world.folder.Write("stage/a.txt", "zipped");
    const std::string archive = App::PersistentFolder() + "/reach.zip";
    ASSERT_EQ(Process::Run({"zip", "-q", archive, "a.txt"}, world.folder / "stage").exitCode, 0);
    GameLoadBase::LoadInterpreter(Built("ReachUpdateNet.dll"));

    ScriptDomain::Current()->InvokeStatic("ReachUpdateNet", "Run");
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(log.Count("reached"), 1);
    // Run returns before the bytes are there, so frames go on until the script logs them.
    ASSERT_TRUE(world.StepUntil([&] { return log.Count("bytes ") > 0; }));
    EXPECT_EQ(log.Count("bytes bcd"), 1) << "the range asked for";
    // Byte ranges count from 0 and include both ends, so 1-3 of abcde is bcd.
    EXPECT_EQ(server.Requests("/body").at(0).range, "1-3");
}

TEST_F(ScriptTest, TheScriptsHandlersOfAThreadedUnzipRunOnTheMainThreadAndMayFail) {
    world.folder.Write("stage/a.txt", "zipped");
    ASSERT_EQ(
        Process::Run({"zip", "-q", App::PersistentFolder() + "/reach.zip", "a.txt"}, world.folder / "stage")
            .exitCode,
        0);
    GameLoadBase::LoadInterpreter(Built("ReachUpdateNet.dll"));

    ScriptDomain::Current()->InvokeStatic("ReachUpdateNet", "UnzipOnThread");
    ASSERT_TRUE(world.StepUntil([&] { return log.Count("threaded step Finish") == 1; }));
    EXPECT_EQ(log.Count("threaded step Begin"), 1);
    // The handler's failure is logged once and stops nothing: Finish was still reported, and the
    // file is whole.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("a handler that fails")));
    EXPECT_EQ(files::ReadText(App::PersistentFolder() + "/threaded/a.txt"), "zipped");
}

}  // namespace
