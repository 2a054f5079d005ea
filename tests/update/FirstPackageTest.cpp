/*
 * Follows the choice of what goes into the first package, from the recorder in the engine to the
 * command-line tool. RecordRes and FlushResToFile write collect_editor_res.txt; "split" combines
 * it with the hand-kept lists and the level threshold, and writes the bundles that are kept and
 * those left out. "small" and "missing" make lists from the built bundles. The steps meet only in
 * files with fixed names in the project folder, which is therefore both the tool's working
 * directory and the test's own.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Json.h"
#include "platform/ChanConnector.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"
#include "update/firstpackage/ResTool.h"

using namespace vantor;
using testing::HasSubstr;
using testing::Not;

namespace {

// The form of the tool's lists: each line with its prefix in front and a newline behind, the last
// one included.
std::string Lines(const std::vector<std::string>& lines, std::string_view prefix = "") {
    std::string text;
    for (const std::string& line : lines) text.append(prefix).append(line).append("\n");
    return text;
}

/// An editor that records, in a project whose bundles were built by the real tool.
class FirstPackageTest : public EngineTest {
protected:
    // Login refers to the Common atlas and Shop to the Shop atlas, while the icon stands alone.
    // With five assets in five bundles, a list shows at once whether a dependency was drawn in.
    FirstPackageTest() {
        TestBuildFlags().IsVantor_Editor = true;
        TestBuildFlags().IsCollectEditorRes = true;
        world.folder.Write("content/BundleData/UI/Login.template",
                           R"({"sprite": "@Assets/BundleData/Atlas/Common"})");
        world.folder.Write("content/BundleData/UI/Shop.template",
                           R"({"sprite": "@Assets/BundleData/Atlas/Shop"})");
        world.folder.Write("content/BundleData/Atlas/Common.material", "{}");
        world.folder.Write("content/BundleData/Atlas/Shop.material", "{}");
        world.folder.Write("content/BundleData/Icon/1001.png", "png");
        Tool({"build", "content", "StreamingAssets/AssetBundles"});
        // The recorder and the file checks use relative names, so they have to start from the
        // folder in which the tool runs.
        std::filesystem::current_path(world.folder.Path());
    }

    // Puts the program in front and, except for a build, which ends with its output folder, adds
    // the bundle folder behind: {"split"} runs as "split --data StreamingAssets/AssetBundles". It
    // expects success, so runs that should fail must call Process::Run themselves.
    Process::Result Tool(std::vector<std::string> line) const {
        line.insert(line.begin(), BuildPath("bin/orvalen-bundle"));
        if (line.back() != "StreamingAssets/AssetBundles") line.insert(line.end(), {"--data", kBundles});
        auto result = Process::Run(line, world.folder.Path());
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result;
    }

    static constexpr const char* kBundles = "StreamingAssets/AssetBundles";
};

TEST_F(FirstPackageTest, SplitsARecordedRunAtTheLevelThreshold) {
    ChanConnector::CacheRoleLevel = "1";
    ResTool::RecordRes("Assets/BundleData/UI/Login.template");
    ChanConnector::CacheRoleLevel = "12";
    ResTool::RecordRes("Assets/BundleData/UI/Shop.template");
    // The same asset as the first, with other slashes and at a higher level. It must add no entry,
    // and Login keeps level 1.
    ResTool::RecordRes("Assets\\BundleData\\UI\\Login.template");
    ResTool::FlushResToFile();
    const Json record = ParseJson(files::ReadText("collect_editor_res.txt"), "record");
    ASSERT_EQ(record["InApkRes"].size(), 2u);
    EXPECT_EQ(record["InApkRes"][0]["src"], "Assets\\BundleData\\UI\\Login.template");
    EXPECT_EQ(record["InApkRes"][0]["ab"], "bd_ui_login.ab");
    EXPECT_EQ(record["InApkRes"][0]["lv"], "1");

    // The hand-kept list may hold comment lines, blanks around a path and Windows line ends.
    world.folder.Write("lb_pkg_res.txt", "#! kept by hand\r\n  Assets\\BundleData\\Icon\\1001.png \r\n");
    world.folder.Write("lb_in_pkg_small_res.txt", "");
    // Login's atlas is left out: a kept asset keeps only its own bundle.
    const struct {
        const char* threshold;
        std::vector<std::string> kept;
        std::vector<std::string> leftOut;
    } cases[] = {
        {"10",
         {"bd_icon_1001.png.ab", "bd_ui_login.ab"},
         {"bd_atlas_common.ab", "bd_atlas_shop.ab", "bd_ui_shop.ab"}},
        {" 12 ",
         {"bd_icon_1001.png.ab", "bd_ui_login.ab", "bd_ui_shop.ab"},
         {"bd_atlas_common.ab", "bd_atlas_shop.ab"}},
    };
    // Login was recorded at level 1 and Shop at 12. A threshold of 10 leaves Shop out and 12 takes
    // it in, so the limit itself counts as inside, and blanks around the number are allowed. The
    // icon was never recorded and is kept through the list above.
    for (const auto& [threshold, kept, leftOut] : cases) {
        world.folder.Write("lb_inapkres_level.txt", threshold);
        EXPECT_THAT(Tool({"split"}).output,
                    HasSubstr("paltform:ios Lv:" + std::string(text::Trim(threshold))));
        EXPECT_EQ(files::ReadText("lb_inapk_ab.txt"), Lines(kept)) << threshold;
        EXPECT_EQ(files::ReadText("lb_origin_cfg_android_.txt"), Lines(leftOut, "assets/AssetBundles/"))
            << threshold;
    }
}

// Each source keeps something: the record Login, the package list Shop and the icon, and the small
// list the Common atlas, even though it is written in lower case. That leaves one bundle, whose
// name gets another folder in front for each platform. No threshold file is written here.
TEST_F(FirstPackageTest, PrefixesTheLeftOutBundlesPerPlatform) {
    ResTool::RecordRes("Assets/BundleData/UI/Login.template");
    ResTool::FlushResToFile();
    world.folder.Write("lb_pkg_res.txt",
                       "Assets\\BundleData\\UI\\Shop.template\nAssets\\BundleData\\Icon\\1001.png");
    world.folder.Write("lb_in_pkg_small_res.txt", "assets\\bundledata\\atlas\\common.material\r\n");
    Tool({"split"});
    EXPECT_EQ(files::ReadText("lb_origin_cfg_android_.txt"), "assets/AssetBundles/bd_atlas_shop.ab\n");
    EXPECT_EQ(files::ReadText("lb_origin_cfg_ios_.txt"), "Data/Raw/AssetBundles/bd_atlas_shop.ab\n");
}

TEST_F(FirstPackageTest, CollectsBundlesBelowThirtyKibibytes) {
    // 30 KiB are 30720 bytes. One byte less is collected, and exactly 30720 is not.
    files::Replace(std::string(kBundles) + "/bd_atlas_common.ab", std::string(30719, 'x'));
    files::Replace(std::string(kBundles) + "/bd_atlas_shop.ab", std::string(30720, 'x'));
    Tool({"small"});
    const std::string bundles(AsText(files::ReadBytes("lb_in_pkg_small_ab.txt")));
    // The list begins with the UTF-8 byte order mark.
    EXPECT_TRUE(bundles.starts_with("\xEF\xBB\xBF"));
    EXPECT_THAT(bundles, HasSubstr("bd_atlas_common.ab\n"));
    EXPECT_THAT(bundles, Not(HasSubstr("bd_atlas_shop.ab")));
    // The assets are listed in lower case with backslashes, a form that "split" accepts as its
    // small list.
    EXPECT_THAT(files::ReadText("lb_in_pkg_small_res.txt"),
                HasSubstr("assets\\bundledata\\atlas\\common.material\n"));
}

// A bundle that is in no record is named in the output but does not fail the run, and the asset of
// the known one is still written.
TEST_F(FirstPackageTest, NamesTheAssetsOfMissingBundles) {
    world.folder.Write("lb_downloadMissing.txt", "bd_ui_shop.ab\nbd_nothing.ab\n");
    EXPECT_THAT(Tool({"missing"}).output, HasSubstr("bd_nothing.ab 在abdetail中找不到"));
    EXPECT_EQ(files::ReadText("lb_downloadMissing_debug.txt"), "Assets\\BundleData\\UI\\Shop.template\n");
}

TEST_F(FirstPackageTest, AMalformedInputNamesItsLineAndChangesNoOutput) {
    world.folder.Write("collect_editor_res.txt",
                       R"({"InApkRes": [{"src": "a", "ab": "a.ab", "lv": "1", "frameCnt": "1"}]})");
    world.folder.Write("lb_pkg_res.txt", "");
    world.folder.Write("lb_in_pkg_small_res.txt", "");
    // Stands for an earlier result, which a failed run has to leave as it was.
    world.folder.Write("lb_inapk_ab.txt", "old");
    const struct {
        const char* file;
        const char* content;
        const char* error;
    } cases[] = {
        {"StreamingAssets/AssetBundles/abdetail.info", "ABDTL\na\na.ab\nx\ny\n3\n2\nb",
         "abdetail.info:9: the record ends early"},
        {"StreamingAssets/AssetBundles/abdetail.info", "ABDTL\na\na.ab\nx\ny\nmany\n",
         "abdetail.info:6: \"many\" is not a whole number"},
        {"collect_editor_res.txt", R"({"InApkRes": [{"src": "a"}]})",
         "collect_editor_res.txt:1: entry 1 has no text \"ab\""},
        {"collect_editor_res.txt", R"({"InApkRes": [)", "collect_editor_res.txt"},
    };
    for (const auto& [file, content, error] : cases) {
        const std::string saved = files::ReadText(file);
        world.folder.Write(file, content);
        const auto [exitCode, output] =
            Process::Run({BuildPath("bin/orvalen-bundle"), "split", "--data", kBundles}, world.folder.Path());
        EXPECT_EQ(exitCode, 1) << file;
        EXPECT_THAT(output, HasSubstr(error));
        EXPECT_EQ(files::ReadText("lb_inapk_ab.txt"), "old");
        world.folder.Write(file, saved);
    }
}

// Comes straight from EngineTest, so the flags that switch the recording on are not set here.
class RecordingOffTest : public EngineTest {};

TEST_F(RecordingOffTest, TouchesNoFileInTheDefaultConfiguration) {
    // The recorder would write to a relative name, so the check has to look from the same folder.
    std::filesystem::current_path(world.folder.Path());
    ResTool::RecordRes("Assets/BundleData/UI/Login.template");
    ResTool::FlushResToFile();
    EXPECT_FALSE(files::Exists("collect_editor_res.txt"));
}

}  // namespace
