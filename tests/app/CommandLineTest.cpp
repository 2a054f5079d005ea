/*
 * Runs the built client programs and a source-checking script as child processes and judges them
 * by exit code and output. The fixture writes an app package to a temporary folder, and `Client`
 * turns a few words into a full command line for it, so each case names just the options that it
 * is about.
 */
#include "support/EngineTest.h"
#include "support/core/Process.h"

using testing::HasSubstr;
using Words = std::vector<std::string>;

namespace {

class CommandLineTest : public testing::Test {
protected:
    // The smallest scene that loads, for the default `--scene Empty`.
    CommandLineTest() { world.AddToPackage("Scenes/Empty.scene", "{}"); }

    /// The client's command line; `words` replace the defaults that they name.
    Words Client(const Words& words, const std::string& program = "orvalen") const {
        Words line = {BuildPath("bin/" + program), "--no-draw"};
        const std::pair<std::string, std::string> defaults[] = {{"--app", world.folder / "app"},
                                                                {"--data", world.folder / "data"},
                                                                {"--scene", "Empty"},
                                                                {"--frames", "2"}};
        // A default is left out when the words name its option, so no option is given twice:
        // {"--scene", "Bad"} keeps the default app, data folder and frame count, and ends with
        // `--scene Bad`.
        for (const auto& [option, value] : defaults) {
            if (std::ranges::count(words, option) == 0) line.insert(line.end(), {option, value});
        }
        line.insert(line.end(), words.begin(), words.end());
        return line;
    }

    TestWorld world;
};

TEST_F(CommandLineTest, EveryEditionRunsASceneFromAFolderOrAZip) {
    const std::string zip = world.folder / "app.zip";
    // Zipped from within the folder, so that the entries' paths start at the package's root and
    // not with "app/".
    ASSERT_EQ(Process::Run({"zip", "-r", zip, "."}, world.folder / "app").exitCode, 0);
    for (const char* program : {"orvalen", "orvalen-filelist", "orvalen-editor"}) {
        for (const Words& words : {Words{}, {"--app", zip, "--device", "android"}, {"--help"}}) {
            const auto [exitCode, output] = Process::Run(Client(words, program));
            EXPECT_EQ(exitCode, 0) << program << ": " << output;
        }
    }
}

TEST_F(CommandLineTest, BadInputIsOneLineAndExitCodeTwo) {
    world.folder.Write("typo/settings.json", R"({"app": {"verison": "1"}})");
    world.folder.Write("broken/settings.json", "{\n,");
    world.AddToPackage("Scenes/Bad.scene", R"({"objects": 1})");
    // Each message must name the culprit: the option, the setting, the path or the place in the
    // file. No folder can be made under /dev/null, as it is a device, which makes the data folder
    // fail for any user.
    const std::pair<Words, const char*> cases[] = {
        {{"--loud"}, "--loud"},
        {{"--size", "640"}, "--size"},
        {{"--device", "toaster"}, "toaster"},
        {{"--set", "app.colour=red"}, "there is no setting \"app.colour\""},
        {{"--set", "scenes=7"}, "the setting \"scenes\": expected a list"},
        {{"--app", "/nowhere"}, "there is no app package at /nowhere"},
        {{"--app", world.folder / "typo"}, "typo/settings.json: app.verison: unknown setting"},
        {{"--app", world.folder / "broken"}, "broken/settings.json: parse error at line 2"},
        {{"--app", world.folder.Write("not.zip", "text"), "--device", "android"}, "not a readable ZIP"},
        {{"--data", "/dev/null/data"}, "/dev/null/data"},
        {{"--scene", "Nowhere"}, "there is no scene \"Nowhere\""},
        {{"--scene", "Bad"}, "Scenes/Bad.scene: objects: expected a list"},
    };
    for (const auto& [words, message] : cases) {
        const auto [exitCode, output] = Process::Run(Client(words));
        EXPECT_EQ(exitCode, 2) << message;
        EXPECT_THAT(output, HasSubstr(message));
        // Exactly one line break: the message ends its line and nothing follows it.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(Floors, AnIncludeThatPointsUpOrSidewaysIsRefused) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"update/A.h", "\"host/B.h\"", true},   {"engine/A.cpp", "<zip.h>", true},
        {"host/A.h", "\"content/B.h\"", false}, {"net/A.cpp", "\"update/B.h\"", false},
        {"engine/A.h", "<zip.h>", false},       {"host/A.h", "\"host/../app/B.h\"", false},
    };
    for (const auto& [file, header, isAllowed] : cases) {
        // A new tree for each case, so that a file from an earlier one cannot decide the result.
        const TempFolder tree;
        tree.Write(file, fmt::format("#include {}\n", header));
        // Any exit code but 0 counts as a refusal. The allowed cases therefore also prove that the
        // script runs at all.
        EXPECT_EQ(Process::Run({SourcePath("tools/scripts/check-floors"), tree.Path()}).exitCode == 0,
                  isAllowed)
            << file << " includes " << header;
    }
}

}  // namespace
