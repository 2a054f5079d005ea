#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "pkg/tool/ArgumentParser.h"
#include "support/core/Process.h"
#include "support/web/TestServer.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PkgToolTest : public testing::Test {
protected:
    PkgToolTest() { server.ServeFolder(folder / "site"); }

    Process::Result Run(const std::string& line) const {
        std::vector<std::string> command = {BuildPath("bin/orvalen-pkg")};
        for (const std::string_view word : text::Split(line, ' ')) command.emplace_back(word);
        return Process::Run(command, folder.Path());
    }
    Process::Result Build() const {
        return Run("build ZipDir source PkgFile site/all.pkg PkgInfo site/all.txt --version 1.0.0.7 --url " +
                   server.Url("/all.pkg") + " --order-url http://localhost/order --background-tasks 2");
    }
    std::string Read(std::string_view name) const {
        return std::string(AsText(files::ReadBytes(folder / name)));
    }
    void AlterPackage(std::string_view from, std::string_view to) const {
        folder.Write("site/all.pkg", text::Replace(Read("site/all.pkg"), from, to));
    }

    TempFolder folder;
    TestServer server;
    const std::string unpackers[2] = {"unpack PkgFile site/all.pkg PkgInfo site/all.txt ZipDir out",
                                      "fetch --clean CacheResDir out PkgInfoUrl " + server.Url("/all.txt")};
};

TEST_F(PkgToolTest, WritesTheFormatThatClientsRead) {
    folder.Write("source/deep/é.bin", "abc");
    folder.Write("source/left-out.zip", "zip");
    ASSERT_EQ(Build().exitCode, 0);

    const std::string index =
        R"([{"fn":"\u00e9.bin","md":"900150983CD24FB0D6963F7D28E17F72","size":3,"offset":0}])";
    EXPECT_EQ(Read("site/all.pkg"), "abc" + index);
    EXPECT_EQ(Read("site/files.txt"), "é.bin\n");
    EXPECT_THAT(Read("site/all.txt"), testing::StartsWith("\xEF\xBB\xBF{"));
    const nlohmann::json descriptor = {{"offset", 3},
                                       {"size", index.size()},
                                       {"pkgSize", 3 + index.size()},
                                       {"resCnt", 1},
                                       {"pkgUrl", server.Url("/all.pkg")},
                                       {"crazyTask", 5},
                                       {"useMd5", true},
                                       {"resVer", "1.0.0.7"},
                                       {"dlOrderUrl", "http://localhost/order"},
                                       {"slientTask", 2}};
    EXPECT_EQ(nlohmann::json::parse(Read("site/all.txt")), descriptor);

    folder.Write("source/é.bin", "twin");
    EXPECT_THAT(Build().output, HasSubstr("two files have one name: deep/é.bin and é.bin"));
}

TEST_F(PkgToolTest, UnpacksFromDiskAndOverHttpAllButWhatIsDamaged) {
    const std::map<std::string, std::string> sources = {
        {"big", std::string(3'000'000, 'b')}, {"empty", ""}, {"one", "1"}, {"victim", "intact"}};
    for (const auto& [name, content] : sources) folder.Write("source/" + name, content);
    ASSERT_EQ(Build().exitCode, 0);
    for (const std::string& line : unpackers) {
        EXPECT_EQ(Run(line).exitCode, 0) << line;
        for (const auto& [name, content] : sources)
            EXPECT_TRUE(Read("out/" + name) == content) << line << name;
    }

    AlterPackage("intact", "broken");
    for (const std::string& line : unpackers) {
        const auto [exitCode, output] = Run(line);
        EXPECT_EQ(exitCode, 1) << line;
        EXPECT_THAT(output, HasSubstr("victim"));
        EXPECT_FALSE(files::Exists(folder / "out/victim"));
        EXPECT_EQ(Read("out/one"), "1");
    }

    AlterPackage("victim", "../out");
    for (const std::string& line : unpackers) {
        const auto [exitCode, output] = Run(line);
        EXPECT_EQ(exitCode, 1) << line;
        EXPECT_THAT(output, HasSubstr("no plain file name"));
    }
}

TEST_F(PkgToolTest, SaysWhatIsWrongAndDestroysNothing) {
    EXPECT_THAT(Build().output, HasSubstr("there is no folder source"));
    folder.Write("source/a", "a");
    ASSERT_EQ(Build().exitCode, 0);
    const std::pair<std::string, int> cases[] = {
        {"--help", 0},
        {"build-update ZipDir source PkgFile p PkgInfo i --version 7 --url http://localhost/p", 2},
        {"build-update ZipDir missing PkgFile p PkgInfo i --version 1.0.0.7 --url http://localhost/p", 2},
        {"unpack PkgFile site/all.pkg PkgInfo site/all.txt", 2},
        {"unpack PkgFile site/all.pkg PkgInfo site/all.txt ZipDir .", 1},
        {"fetch UpRespDir out UpPkgInfoUrl " + server.Url("/missing"), 1},
    };
    for (const auto& [line, exitCode] : cases) EXPECT_EQ(Run(line).exitCode, exitCode) << line;
    EXPECT_THAT(files::ListBelow(folder / "site"), ElementsAre("all.pkg", "all.txt", "files.txt"));
}

TEST(ArgumentParserTest, ReadsKeysByNameAndByNumber) {
    using enum Quillo::PargmaType;
    Quillo::ArgumentParser keys;
    keys.Init({"PkgFile", "PkgInfo", "x.txt\r\n", "UpRespDir", "True", "3", "true", "ZipDir", "5"});
    EXPECT_TRUE(keys.HasKey(PkgFile));
    EXPECT_EQ(keys.GetValue(PkgFile), "");
    EXPECT_EQ(keys.GetValue(PkgInfo), "x.txt");
    EXPECT_EQ(keys.GetValue(ZipDir), "5");
    EXPECT_TRUE(keys.HasKey(UpPkgInfoUrl));
    EXPECT_FALSE(keys.HasKey(PkgInfoUrl));
    EXPECT_FALSE(keys.IsTrue(UpRespDir));
    EXPECT_TRUE(keys.IsTrue(CacheResDir));
}

}  // namespace
