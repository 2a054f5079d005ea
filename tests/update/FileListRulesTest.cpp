/*
 * Checks the rules behind an update without a server or a running engine: comparing versions,
 * reading, merging and comparing file lists, and applying feature bits and the download table.
 * Most tests run a table of cases or small lists written to a temporary folder. Lists hold one
 * JSON object to a line, with a name, an MD5 and a size. The last test works on shared state, so
 * it sets or overwrites what it looks at.
 */
#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "host/GfxLogicBrige.h"
#include "platform/ChanConnector.h"
#include "support/core/Paths.h"
#include "update/filelist/FileListRules.h"
#include "update/filelist/ResDownload.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

TEST(VersionRules, CompareOneComponentEachAndNeverAnUnreadableOne) {
    const struct {
        const char* older;
        const char* newer;
        bool isNewResource;
        bool isNewCode;
    } cases[] = {
        {"1.0.0.4", "1.0.0.5", true, false},  {"1.0.0.9", "1.0.0.10", true, false},
        {"1.0.0.5", "1.0.0.5", false, false}, {"1.0.0", "1.0.0.5", false, false},
        {"1.0.0.5", "1.0.0.x", false, false}, {"", "1.0.0.1", false, false},
        {"2.0.1.0", "1.0.5.0", false, true},  {"1.0.0.0", "1.1.0.0", false, true},
        {"1.2.3.4", "0.9.9.1", false, true},
    };
    for (const auto& [older, newer, isNewResource, isNewCode] : cases) {
        // Index 3 picks the fourth component, counted from 0.
        EXPECT_EQ(ResDownload::VersionCheck(older, newer, 3), isNewResource) << older << " " << newer;
        EXPECT_EQ(ResDownload::IsNewDllVersion(older, newer), isNewCode) << older << " " << newer;
    }
}

// The sizes show what is in the list afterwards, also when the read is refused: entries before the
// bad line stay there, so a caller has to go by the result and not by the list. A size may be a
// number or a text of digits, and 12.5 is read as 0. The junk after the empty line is never looked
// at. Refused are a repeated name, a path that climbs out with "..", an entry without a size and a
// line that is no object.
TEST(FileListRules, AListIsReadUpToItsFirstEmptyLineAndRefusedWhole) {
    const TempFolder folder;
    const struct {
        const char* text;
        bool isRead;
        std::vector<int> sizes;
    } cases[] = {
        {R"({"fn":"a","md":"A","size":1024})"
         "\n"
         R"({"fn":"b","md":"B","size":"1024"})"
         "\n"
         R"({"fn":"c","md":"C","size":12.5})"
         "\n\n"
         "junk\n",
         true,
         {1024, 1024, 0}},
        {R"({"fn":"a","md":"A","size":"abc"})"
         "\r\n"
         R"({"fn":"a","md":"B","size":1})",
         false,
         {0}},
        {R"({"fn":"a","md":"A","size":1})"
         "\n"
         R"({"fn":"a/../../x","md":"B","size":1})",
         false,
         {1}},
        {R"({"fn":"a","md":"A"})", false, {}},
        {R"(["a","A",1])", false, {}},
        {"", true, {}},
    };
    for (const auto& [text, isRead, sizes] : cases) {
        UpdateFileList list;
        EXPECT_EQ(ResDownload::ReadUpdateInfo(folder.Write("list.txt", text), list), isRead) << text;
        std::vector<int> read;
        for (const auto& entry : list) read.push_back(entry.FileSize);
        EXPECT_EQ(read, sizes) << text;
    }
    UpdateFileList list;
    // A missing file is a failure, unlike the empty file above, which is a valid list of nothing.
    EXPECT_FALSE(ResDownload::ReadUpdateInfo(folder / "missing.txt", list));
}

// The second file is the one rewritten, and its order is kept. "a" is replaced because its MD5
// differs in case alone, "b" because its size went from 2 to 5, "k" stays since the text "3"
// equals the number 3, and the new "c" goes to the end.
TEST(FileListRules, MergingReplacesInPlaceWhatDiffersInMd5OrSizeAndAppendsTheRest) {
    const TempFolder folder;
    const std::string installed = folder.Write("installed.txt", R"({"fn":"a","md":"AA","size":1})"
                                                                "\n"
                                                                R"({"fn":"b","md":"BB","size":2})"
                                                                "\n"
                                                                R"({"fn":"k","md":"KK","size":3})"
                                                                "\n");
    const std::string downloaded = folder.Write("downloaded.txt", R"({"fn":"c","md":"CC","size":4})"
                                                                  "\n"
                                                                  R"({"fn":"b","md":"BB","size":5})"
                                                                  "\n"
                                                                  R"({"fn":"a","md":"aa","size":1})"
                                                                  "\n"
                                                                  R"({"fn":"k","md":"KK","size":"3"})"
                                                                  "\n");
    MergeUpdateInfo(downloaded, installed);
    EXPECT_EQ(files::ReadText(installed), R"({"fn":"a","md":"aa","size":1})"
                                          "\n"
                                          R"({"fn":"b","md":"BB","size":5})"
                                          "\n"
                                          R"({"fn":"k","md":"KK","size":3})"
                                          "\n"
                                          R"({"fn":"c","md":"CC","size":4})"
                                          "\n");

    // Here the order is that of the newer list: "c" and "k" are missing from the older one, and
    // "a" has another MD5. "b" is left out although its size went from 9 to 5, because the MD5 is
    // the same.
    UpdateFileList older, newer;
    ResDownload::ReadUpdateInfo(downloaded, newer);
    ResDownload::ReadUpdateInfo(folder.Write("old.txt", R"({"fn":"b","md":"BB","size":9})"
                                                        "\n"
                                                        R"({"fn":"a","md":"AA","size":1})"),
                                older);
    std::vector<std::string> changed;
    for (const auto& entry : ChangedEntries(older, newer)) changed.push_back(entry.FileName);
    EXPECT_THAT(changed, ElementsAre("c", "a", "k")) << "sizes are not compared, and MD5s exactly";
}

TEST(FileListRules, FeatureBitsSetTheirFlagsAndTheDownloadTableTheFirstMatch) {
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    // Both start as true, to show that a bit that is not set clears its flag and does not just
    // leave it alone.
    shared.IsUseThread = shared.UseAsemblyRelect = true;
    // 21 is 16 + 4 + 1, so three bits are set, one for each flag expected below. The blanks around
    // the number must not stop it from being read.
    ApplyFeatureBits(*text::TryParse<int>(" 21 "), shared);
    EXPECT_TRUE(shared.IsAutoShowGongGao && shared.IsShowGM && shared.IsJITOnDemand);
    EXPECT_FALSE(shared.IsUseThread || shared.UseAsemblyRelect);

    // Two rows share the id "7" and the version "1.0" but differ in "force" and "url", which tells
    // the first match from the last. The third has no "url".
    const auto table =
        ReadDownloadTable(R"({"channelInfo": [{"id": "7", "appVer": "1.0", "force": "false", "url": "a"},
        {"id": "7", "appVer": "1.0", "force": "true", "url": "b"}, {"id": "8", "appVer": "1.1", "force": "true"}]})",
                          "the table");
    MatchDownloadTable(table, "7", "1.0");
    EXPECT_EQ(ChanConnector::AppDownloadUrl, "a");
    EXPECT_FALSE(ChanConnector::IsForceUpdateApp);
    MatchDownloadTable(table, "8", "1.1");
    EXPECT_TRUE(ChanConnector::IsForceUpdateApp);
    // The address of the earlier match may not linger: a row without one empties it.
    EXPECT_EQ(ChanConnector::AppDownloadUrl, "");
}

}  // namespace
