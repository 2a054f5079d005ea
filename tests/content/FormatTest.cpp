/*
 * Checks the bundle formats from both ends: bundle names, the dependency file in its binary and
 * text forms, the scrambling of files, and the command-line tool that builds and packs bundles.
 * ReadEntries and PathsIn read results back, and RunTool runs the built tool as a process of its
 * own. Tests that need files work in a temporary folder. Damaged input has to end in an error, and
 * a failed build must leave no files behind.
 */
#include <nlohmann/json.hpp>

#include "ContentTest.h"
#include "content/format/EncryUtil.h"
#include "engine/bundle/BundleFile.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"

using namespace vantor;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// The result is null for a file of another kind and has an empty infoMap for one without entries.
// A damaged file throws FormatError.
auto ReadEntries(std::string_view file) {
    return AssetBundleDataReader::ReadEitherForm(AsBytes(file));
}

std::vector<std::string> PathsIn(ByteView bundle) {
    std::vector<std::string> paths;
    for (const AssetFile& file : bundle_file::Unpack(bundle)) paths.push_back(file.path);
    return paths;
}

Process::Result RunTool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuildPath("bin/orvalen-bundle"));
    return Process::Run(arguments);
}

TEST(BundleNameTest, FollowsTheRule) {
    // Separators and spaces become underscores, letters become lower case, and known folders
    // shrink to short prefixes: "Assets/Scene/Map01" gives "s_map01".
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/BundleData/dll/hotfix.dll", "bd_dll_hotfix.dll"},
        {"Assets/BundleData/Packs/UI/Main", "bdp_ui_main"},
        {"Assets\\Scene\\Scene\\A B", "ss_a_b"},
        {"Assets/Scene/Map01", "s_map01"},
        {"Assets/BundleData/Assets_x/y", "bd_ua_x_y"},
        {"Assets/(Temporary)/Assets/ResMS/Assets/Resources/a", "tp_rs_rs2_a"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(HashUtil::ConvertToABName(path), name);
    // The expected digits are the well-known SHA-1 of "abc" in lower-case hexadecimal.
    EXPECT_EQ(HashUtil::Get(ToBytes("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(DependencyFileTest, ReadsBothForms) {
    // The literal is split after \x08 because the hexadecimal escape would otherwise take in the
    // "a" that follows, and the final s keeps the zero bytes. Entries refer to the two names by
    // index: Main is name 1, a.dll.ab, and depends on name 0, b.ab.
    const std::string binary =
        "ABDB\2\0\0\0\4b.ab\x08"
        "a.dll.ab"
        "\3old\1\0\0\0\1X\0\0\0\0"
        "\4Main\1\0\0\0\2C1\1\0\0\0\0\0\0\0"s;
    // The same entries as lines, with both kinds of line ending. The blank line ends the list, so
    // "lost" is not read. In both forms, Main comes after "old" for the same bundle and replaces
    // it.
    const std::string text =
        "ABDT\r\nold\na.dll.ab\nX\n0\nMain\r\na.dll.ab\r\nC1\r\n1\r\nb.ab\r\n\r\nlost\nc.ab\nC\n0\n";
    for (const std::string& file : {binary, text}) {
        const auto reader = ReadEntries(file);
        ASSERT_EQ(reader->infoMap.size(), 1u);
        const AssetBundleData& entry = *reader->GetAssetBundleInfo("a.dll.ab");
        EXPECT_EQ(entry.debugName, "Main");
        // The name is cut at its first dot before the hash is added: a.dll.ab with C1 gives
        // a_C1.ab.
        EXPECT_EQ(entry.fullNameWithHash, "a_C1.ab");
        EXPECT_THAT(entry.dependencies, ElementsAre("b.ab"));
    }
}

TEST(DependencyFileTest, TellsForeignEmptyAndDamagedFilesApart) {
    for (const char* foreign : {"", "ABDB", "XBDB12345"}) EXPECT_FALSE(ReadEntries(foreign)) << foreign;
    // An unknown fourth letter after "ABD" gives an empty reader, not null.
    for (const auto& empty : {"ABDX12345"s, "ABDB\0\0\0\0"s, "ABDT\r\n"s})
        EXPECT_TRUE(ReadEntries(empty)->infoMap.empty());
    const std::string damaged[] = {
        "ABDB\xFF\xFF\xFF\x7F"s,                           // More names than bytes.
        "ABDB\1\0\0\0\xFF\xFF\xFF\xFF\x07"s,               // A name longer than the file.
        "ABDB\1\0\0\0\1a\1m\1\0\0\0\1c\0\0\0\0"s,          // An index outside the table.
        "ABDB\1\0\0\0\1a\1m\0\0\0\0\1c\xFF\xFF\xFF\xFF"s,  // A negative count.
        "ABDT\r\nm\na.ab\nc\nmany\n",
        "ABDT\r\nm\na.ab\nc\n2000000000\nb.ab\n",
    };
    for (const std::string& file : damaged) EXPECT_THROW(ReadEntries(file), FormatError);
}

TEST(ScramblingTest, ScramblesAFolderAndReadsItBack) {
    const TempFolder folder;
    folder.Write("plain/deep/a.ab", "abc");
    folder.Write("plain/dep.all", "left out");
    folder.Write("out/stale.ab", "");
    EncryUtil::EncryDir(folder / "plain", folder / "out");
    // The output is flat, so deep/a.ab lands as a.ab. The stale file is gone, and dep.all was not
    // taken over.
    EXPECT_THAT(files::ListBelow(folder / "out"), ElementsAre("a.ab"));
    EXPECT_EQ(files::ReadBytes(folder / "out/a.ab")[0], 'a' ^ MyStream::KEY());

    Bytes array = ToBytes("......");
    // Asks for 5 bytes at offset 1, but the file holds 3, so 3 is returned and the dots around
    // them stay.
    EXPECT_EQ(EncryUtil::DecryFile(folder / "out/a.ab")->Read(array, 1, 5), 3);
    EXPECT_EQ(AsText(array), ".abc..");

    // Scrambling clears the output folder, so an output that contains the input must be refused
    // before a file is lost.
    EXPECT_THAT([&] { EncryUtil::EncryDir(folder / "plain/deep", folder / "plain"); },
                FailsWith("would delete"));
    EXPECT_TRUE(files::Exists(folder / "plain/deep/a.ab"));
}

TEST(BundleToolTest, BuildsATreeTheSameEachTime) {
    const TempFolder folder;
    folder.Write("in/BundleData/UI/Main.material", R"({"texture": "@Assets/BundleData/Icon/1 a.png#part"})");
    // Main.material goes into the same bundle as this template, so the reference to it adds no
    // dependency, and neither does "@Fonts/Plain". The reference to hotfix.dll finds
    // hotfix.dll.bytes.
    folder.Write(
        "in/BundleData/UI/Main.template",
        R"({"a": ["@Assets/BundleData/dll/hotfix.dll", "@Fonts/Plain", "@Assets/BundleData/UI/Main.material"]})");
    folder.Write("in/BundleData/Icon/1 a.png", "pixels");
    folder.Write("in/BundleData/dll/hotfix.dll.bytes", "MZ");
    folder.Write("in/BundleData/Tables_korea/Client/Atlas.txt", "");
    // Text files are not searched for references, or this one would break the build.
    folder.Write("in/BundleData/Tables_korea/PrefabLangInfo.txt", R"({"text": "@Assets/no reference"})");
    folder.Write("in/.hidden", "");
    for (const char* out : {"one", "two"})
        ASSERT_EQ(RunTool({"build", folder / "in", folder / out}).exitCode, 0);
    ASSERT_EQ(RunTool({"build", folder / "in", folder / "text", "--text"}).exitCode, 0);

    const auto names = files::ListBelow(folder / "one");
    EXPECT_THAT(names, ElementsAre("abdetail.info", "bd_dll_hotfix.dll.ab", "bd_icon_1_a.png.ab",
                                   "bd_tables_korea_pack.ab", "bd_ui_main.ab", "client.txt", "dep.all"));
    for (const std::string& name : names)
        EXPECT_EQ(files::ReadBytes(folder / ("one/" + name)), files::ReadBytes(folder / ("two/" + name)));

    const Bytes view = files::ReadBytes(folder / "one/bd_ui_main.ab");
    const std::string md5 = Digest::Of(Digest::Kind::Md5, view);
    EXPECT_THAT(PathsIn(view),
                ElementsAre("Assets/BundleData/UI/Main.template", "Assets/BundleData/UI/Main.material"));
    EXPECT_EQ(Json::parse(files::ReadText(folder / "one/client.txt")).back(),
              Json({{"fn", "bd_ui_main.ab"}, {"md", md5}, {"size", view.size()}}));
    for (const auto& [out, magic] : {std::pair{"one", "ABDB"}, {"text", "ABDT\r\n"}}) {
        const Bytes file = files::ReadBytes(folder / (out + "/dep.all"s));
        EXPECT_TRUE(AsText(file).starts_with(magic));
        const auto entry = ReadEntries(AsText(file))->GetAssetBundleInfo("bd_ui_main.ab");
        EXPECT_EQ(entry->crc, md5);
        EXPECT_EQ(entry->debugName, "Main");
        EXPECT_THAT(entry->dependencies, ElementsAre("bd_dll_hotfix.dll.ab", "bd_icon_1_a.png.ab"));
    }
}

TEST(BundleToolTest, PacksAndScramblesFiles) {
    const TempFolder folder;
    const auto result = RunTool({"pack", folder / "out.ab", folder.Write("b.txt", ""),
                                 folder.Write("Assets/UI/a.txt", ""), "--scramble", "--key", "7"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Bytes bytes = files::ReadBytes(folder / "out.ab");
    // Scrambling again with the same key restores the bytes. The paths keep the order of the
    // arguments, and the second is stored from "Assets" on.
    EncryUtil::Scramble(bytes, 7);
    EXPECT_THAT(PathsIn(bytes), ElementsAre("b.txt", "Assets/UI/a.txt"));
}

TEST(BundleToolTest, WritesNothingForABrokenTreeOrCommandLine) {
    // A reference to nothing, a cycle, two paths that fold to one bundle name, and a scene that is
    // not valid JSON.
    const std::pair<SourceFiles, const char*> trees[] = {
        {{{"A.template", R"({"x": "@Assets/Gone"})"}}, "Assets/Gone, which is not there"},
        {{{"A.template", R"({"x": "@Assets/B"})"}, {"B.template", R"({"x": "@Assets/A"})"}},
         "ua_a.ab -> ua_b.ab -> ua_a.ab"},
        {{{"a b.txt", ""}, {"a/b.txt", ""}}, "would both be ua_a_b.ab"},
        {{{"A.scene", "{"}}, "Assets/A.scene"},
    };
    const TempFolder folder;
    for (const auto& [files, complaint] : trees)
        EXPECT_THAT([&] { BuildBundles(folder / "out", files); }, FailsWith(complaint));

    // No command, an input file that does not exist, an input folder that does not exist, and an
    // output folder below its own input.
    const std::vector<std::string> lines[] = {{},
                                              {"pack", folder / "out", folder / "none"},
                                              {"build", folder / "none", folder / "out"},
                                              {"build", folder.Path(), folder / "out"}};
    for (const auto& line : lines) {
        const auto result = RunTool(line);
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
    EXPECT_TRUE(files::ListBelow(folder.Path()).empty());
}

}  // namespace
