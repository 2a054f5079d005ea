#include <zip.h>

#include <atomic>
#include <filesystem>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "host/PathConfig.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"
#include "update/filelist/MyZipTool.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

class ZipToolTest : public EngineTest {
protected:
    using Report = std::pair<float, UnZipStep>;

    /// An archive made by the zip program from files, with its other options.
    std::string Zip(const std::string& name, const std::map<std::string, std::string>& contents,
                    std::vector<std::string> options = {}) {
        const std::string stage = world.folder / ("stage-" + name);
        for (const auto& [path, content] : contents)
            world.folder.Write("stage-" + name + "/" + path, content);
        const std::string archive = PathConfig::Instance().DownLoadCachePath() + "/" + name;
        files::MakeFolders(files::FolderOf(archive));
        std::vector<std::string> line = {"zip", "-q", "-r"};
        line.insert(line.end(), options.begin(), options.end());
        line.insert(line.end(), {archive, "."});
        const auto [exitCode, output] = Process::Run(line, stage);
        if (exitCode != 0) throw Error(output);
        return archive;
    }

    void Unzip(Routine routine) {
        const auto running = world.StartRoutine(std::move(routine));
        ASSERT_TRUE(world.StepUntil([&] { return !running->IsRunning(); }, 0.15f));
    }
    Routine OneArchive(const std::string& archive, const std::string& password = "") {
        return MyZipTool::UnZipFileCo(archive, out, password, onProgress, onSpeed);
    }
    Routine List(const std::vector<std::string>& names, const std::string& password = "") {
        std::vector<Patch> patches;
        for (const std::string& name : names) patches.push_back({name});
        return MyZipTool::UnZipFileCo(patches, out, password, onProgress, onSpeed);
    }
    std::string Failure() const {
        for (const auto& [step, text] : texts) {
            if (step == UnZipStep::Fail) return text;
        }
        return "";
    }

    const std::string out = world.folder / "out";
    std::vector<Report> reports;
    std::vector<std::pair<UnZipStep, std::string>> texts;
    int speedReports = 0;
    MyZipTool::OnProgressChange onProgress = [this](float progress, UnZipStep step, const std::string& text) {
        reports.emplace_back(progress, step);
        texts.emplace_back(step, text);
    };
    MyZipTool::OnUnzipSpdChange onSpeed = [this](std::int64_t) { ++speedReports; };
};

TEST_F(ZipToolTest, ASecondRunKeepsWhatIsThereAndReportsTheListsProgressOfAllArchives) {
    const std::string archive =
        Zip("two.zip", {{"a.bin", std::string(1000, 'a')}, {"b.bin", std::string(1000, 'b')}}, {"-0"});
    Unzip(OneArchive(archive));
    // The clock stands still, so only the first buffer, which follows no speed report, reports one.
    EXPECT_THAT(reports, ElementsAre(Pair(0, UnZipStep::Begin), Pair(1, UnZipStep::Finish)));
    EXPECT_EQ(speedReports, 1);
    EXPECT_EQ(files::ReadText(out + "/b.bin"), std::string(1000, 'b'));

    reports.clear();
    files::Replace(out + "/a.bin", std::string(1000, 'x'));
    Unzip(List({"two.zip"}));
    EXPECT_THAT(reports, ElementsAre(Pair(0, UnZipStep::Begin), Pair(0.5f, UnZipStep::Progress),
                                     Pair(1, UnZipStep::Finish)));
    EXPECT_EQ(files::ReadText(out + "/a.bin"), std::string(1000, 'x')) << "of the right length, so kept";
    EXPECT_EQ(speedReports, 2);

    reports.clear();
    Unzip(List({}));
    EXPECT_THAT(reports, ElementsAre(Pair(1, UnZipStep::Finish)));
}

TEST_F(ZipToolTest, OnlyTheListMakesMissingFoldersAndAPasswordMustFit) {
    const std::string archive =
        Zip("flat.zip", {{"x/y/z.txt", "deep"}, {"empty", ""}}, {"-D", "-P", "secret"});
    Unzip(OneArchive(archive, "secret"));
    EXPECT_THAT(Failure(), HasSubstr("z.txt"));
    texts.clear();
    Unzip(List({"flat.zip"}, "wrong"));
    EXPECT_THAT(Failure(), HasSubstr("flat.zip"));
    EXPECT_FALSE(files::Exists(out + "/x/y/z.txt"));
    EXPECT_THAT(files::ListBelow(out), testing::Each(testing::Not(HasSubstr("~"))));

    texts.clear();
    Unzip(List({"flat.zip"}, "secret"));
    EXPECT_EQ(Failure(), "");
    EXPECT_EQ(files::ReadText(out + "/x/y/z.txt"), "deep");
    EXPECT_EQ(files::SizeOf(out + "/empty"), 0u);
}

TEST_F(ZipToolTest, ALaterArchiveReplacesAnEarlierOnesFileOfTheSameLength) {
    Zip("first.zip", {{"VersionInfo.txt", "1.0.0.1"}, {"only.txt", "first"}});
    Zip("second.zip", {{"VersionInfo.txt", "1.0.0.2"}});
    Unzip(List({"first.zip", "second.zip"}));
    EXPECT_EQ(files::ReadText(out + "/VersionInfo.txt"), "1.0.0.2");
    Unzip(List({"first.zip", "second.zip"}));
    EXPECT_EQ(files::ReadText(out + "/VersionInfo.txt"), "1.0.0.2");
    EXPECT_EQ(files::ReadText(out + "/only.txt"), "first");
}

TEST_F(ZipToolTest, AnArchiveWithALinkAnEntryOutsideOrDamagedDataFailsAndLeavesNoFile) {
    world.folder.Write("stage-link.zip/target.txt", "target");
    std::filesystem::create_symlink("/etc/passwd", world.folder / "stage-link.zip/link");
    Zip("link.zip", {}, {"-y"});
    Unzip(List({"link.zip"}));
    EXPECT_THAT(Failure(), HasSubstr("is a link"));
    EXPECT_FALSE(files::Exists(out + "/target.txt"));

    texts.clear();
    const std::string outside = PathConfig::Instance().DownLoadCachePath() + "/outside.zip";
    // The zip program will not store such a name, so it is written here.
    zip_t* writer = zip_open(outside.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_source_t* evil = zip_source_buffer(writer, "x", 1, 0);
    ASSERT_GE(zip_file_add(writer, "a/../../evil", evil, 0), 0);
    ASSERT_EQ(zip_close(writer), 0);
    Unzip(List({"outside.zip"}));
    EXPECT_THAT(Failure(), HasSubstr("leads outside"));
    EXPECT_FALSE(files::Exists(world.folder / "evil"));

    texts.clear();
    const std::string damaged = Zip("damaged.zip", {{"data.bin", std::string(5000, 'd')}}, {"-0"});
    Bytes bytes = files::ReadBytes(damaged);
    bytes[100] ^= 0xFF;  // In the stored data, after the entry's header.
    files::Replace(damaged, bytes);
    Unzip(List({"damaged.zip"}));
    EXPECT_NE(Failure(), "");
    EXPECT_FALSE(files::Exists(out + "/data.bin"));
    EXPECT_THAT(files::ListBelow(out), testing::IsEmpty());
}

TEST_F(ZipToolTest, TheThreadFormCallsItsHandlersOnItsThread) {
    const std::string archive = Zip("thread.zip", {{"a.txt", "a"}});
    files::MakeFolders(out);
    std::atomic<bool> hasFinished = false;
    MyZipTool::UnZipFile(
        nullptr, archive, out, true, "",
        [&](float, UnZipStep step, const std::string&) { hasFinished = step == UnZipStep::Finish; }, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return hasFinished.load(); }));
    EXPECT_EQ(files::ReadText(out + "/a.txt"), "a");
}

TEST(GZipUtil, ReadsWhatTheGzipProgramWritesAndWritesWhatItReads) {
    const TempFolder folder;
    const std::string text = "Hello 世界 สวัสดี\n";
    folder.Write("text.txt", text);
    const auto [exitCode, output] =
        Process::Run({"sh", "-c", "gzip -c text.txt | base64 -w 0"}, folder.Path());
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(GZipUtil::Compress(output, false), text);
    EXPECT_EQ(GZipUtil::Compress(GZipUtil::Compress(text, true), false), text);

    const std::string packed = GZipUtil::Compress(text, true);
    folder.Write("packed.b64", packed);
    const auto unpacked = Process::Run({"sh", "-c", "base64 -d packed.b64 | gzip -d"}, folder.Path());
    EXPECT_EQ(unpacked.output, text);

    const Bytes bytes = {0, 1, 2, 255};
    EXPECT_EQ(GZipUtil::Compress(GZipUtil::Compress(bytes, true), false), bytes);
    EXPECT_THAT([] { GZipUtil::Compress("not base64!", false); }, FailsWith("Base64"));
}

}  // namespace
