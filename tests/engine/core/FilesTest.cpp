/*
 * Tests what reaches the disk and comes back: replacing a file whole, joining names below a
 * folder, reading from folders and zip archives by several forms of location, and the preferences
 * kept in a JSON file. Each test that writes does so in its own TempFolder. Faults are injected
 * through FileFaults, and damaged or out-of-range preferences must lead to the caller's fallback.
 */
#include "engine/io/Files.h"

#include "engine/app/Preferences.h"
#include "engine/io/Digest.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"

using namespace vantor;
using testing::ElementsAre;

TEST(Files, ReplacingLeavesTheOldOrTheNewFileWhicheverOperationFails) {
    const TempFolder folder;
    // Fails the first file operation, then the second and so on, until nth exceeds what Replace
    // needs and the call gets through.
    for (int nth = 1;; ++nth) {
        // Written before the fault is armed, so that this write is neither counted nor hit.
        const std::string path = folder.Write("state", "old");
        FileFaults::FailAt(nth);
        const bool hasSucceeded = Guarded("replacing", [&] { files::Replace(path, "new"); });
        const bool hasStruck = FileFaults::Clear();

        EXPECT_NE(hasSucceeded, hasStruck);
        // A fault after the swap may leave the new content; without a fault it has to be the new
        // one.
        EXPECT_THAT(files::ReadText(path), testing::AnyOf("new", hasStruck ? "old" : "new"));
        // No temporary file may remain, whichever operation failed.
        EXPECT_THAT(files::ListBelow(folder.Path()), ElementsAre("state"));
        if (hasStruck) continue;
        // At least operations 1 to 3 were struck, so the loop did not end because faults never
        // took hold.
        EXPECT_GT(nth, 3);
        break;
    }
}

TEST(Files, JoinsOnlyNamesThatStayInside) {
    EXPECT_EQ(files::JoinInside("/res", "a\\b..c/d"), "/res/a/b..c/d");
    // The last name has its length given, since a plain literal would end at the zero byte.
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "a/../../b", "..\\b", "/etc", "\\etc", "C:b", {"a\0b", 3}}) {
        EXPECT_THROW(files::JoinInside("/res", name), FormatError) << name;
    }
}

TEST(Files, ReadsThePackageByEveryFormOfLocation) {
    const TempFolder folder;
    // The folder's name contains a "!", which also separates an archive from its entry, so a plain
    // path must not be split there.
    const std::string plain = folder.Write("a!b/assets/x.txt", "abc");
    folder.Write("app/StreamingAssets/x.txt", "abc");
    const std::string zip = folder / "app.zip";
    ASSERT_EQ(Process::Run({"zip", "-r", zip, "assets"}, folder / "a!b").exitCode, 0);

    // The last form has no archive behind it: "app!assets/x.txt" is read from
    // app/StreamingAssets/x.txt.
    for (const std::string& location :
         {plain, "file://" + plain, zip + "!assets/x.txt", "jar:file://" + zip + "!/assets/x.txt",
          folder / "app!assets/x.txt"}) {
        EXPECT_EQ(Digest::OfFile(Digest::Kind::Md5, location), "900150983CD24FB0D6963F7D28E17F72")
            << location;
        EXPECT_FALSE(files::Exists(location + "y"));
        EXPECT_THAT([&] { files::ReadBytes(location + "y"); }, FailsWith("x.txty"));
    }
    EXPECT_EQ(Digest::Of(Digest::Kind::Sha1, AsBytes("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(Preferences, KeepValuesAndTheirTypesBetweenRuns) {
    const TempFolder folder;
    Preferences::Open(folder / "p.json");
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetText("text", "中\n\"");
    Preferences::Save();

    // Opening again drops the values in memory and reads the file.
    Preferences::Open(folder / "p.json");
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetText("text"), "中\n\"");
    // The 2 was stored as a float and stays one, so asking for an int gives the fallback.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    const TempFolder folder;
    const LogCapture log;
    Preferences::Open(folder.Write("p.json", R"({"int": 1, "te)"));
    EXPECT_EQ(Preferences::GetInt("int", 9), 9);
    EXPECT_EQ(log.Errors().size(), 1);
    // The unreadable file is renamed, so its content is kept.
    EXPECT_THAT(files::ListBelow(folder.Path()), ElementsAre("p.json.damaged"));
}

TEST(Preferences, ANumberBeyondItsTypeGivesTheFallback) {
    const TempFolder folder;
    // Covers the largest int and its neighbours beyond either end. 1e39 lies above the largest
    // float, about 3.4e38.
    Preferences::Open(folder.Write("p.json", R"({"int": 2147483647, "above": 2147483648, "below": -2147483649,
                                                 "unsigned": 18446744073709551615, "float": 3.4e38, "huge": 1e39})"));
    EXPECT_EQ(Preferences::GetInt("int", 9), 2147483647);
    for (const char* key : {"above", "below", "unsigned"}) EXPECT_EQ(Preferences::GetInt(key, 9), 9) << key;
    EXPECT_FLOAT_EQ(Preferences::GetFloat("float", 9), 3.4e38f);
    EXPECT_EQ(Preferences::GetFloat("huge", 9), 9);
}
