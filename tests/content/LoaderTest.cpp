/*
 * Drives the bundle manager and its loaders: which copy of a bundle is read, in which order
 * dependencies load, and how life times, priorities, failures and stops pass between loaders.
 * Tests put bundles into the shipped, cache or updater folder and let the dependency file describe
 * them. Request only queues a loader and leaves the stepping to the test, while Load and LoadText
 * return when loading has ended. RuntimeDL takes the place of the downloader and has to be set
 * before a load or Init that needs it. Later tests cover damaged start files, the packaging of
 * each edition and the trace log.
 */
#include <chrono>

#include "ContentTest.h"
#include "engine/app/App.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Counts over the whole process, and the test below compares it with 8 outright, so no other test
// may make .slow assets.
int g_slowAssetsMade = 0;

/// An asset that takes 1.2 ms to make, so that the low loading priority's 2 ms have room for two.
const AssetKind kSlow({".slow"}, [](AssetFile) -> AssetMaker {
    return [](const auto&) {
        // Busy waiting keeps closely to the time, while a sleep can last much longer.
        const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(1200);
        while (std::chrono::steady_clock::now() < end) {
        }
        ++g_slowAssetsMade;
        return LoadedAsset{Make<TextData>(Bytes())};
    };
});

class LoaderTest : public ContentTest {
protected:
    // Writes one text as a bundle of its own and leaves the dependency file as it is, so the
    // content can differ from what is listed there.
    void WriteBundle(const std::string& folder, const std::string& name, std::string_view text) {
        files::Replace(world.folder / (folder + "/" + FileOf(name)),
                       BundleWriter::Pack({{name + ".txt", ToBytes(text)}}, {}));
    }
};

TEST_F(LoaderTest, ReadsFromTheBestSource) {
    Ship({{"cached.txt", "shipped"},
          {"same.txt", "shipped"},
          {"newer.txt", "shipped"},
          {"late.txt", "shipped"},
          {"never.txt", "shipped"},
          {"lie.txt", "shipped"},
          {"fallback.txt", "shipped"}});
    // Builds the updater's bundles together with the dependency file loaded below. The files of
    // late, never and lie are then removed, so these are listed but have to be asked for.
    BuildBundles(world.folder / "updater", {{"BundleData/cached.txt", "shipped"},
                                            {"BundleData/same.txt", "shipped"},
                                            {"BundleData/newer.txt", "updater"},
                                            {"BundleData/late.txt", ""},
                                            {"BundleData/never.txt", ""},
                                            {"BundleData/lie.txt", ""},
                                            {"BundleData/fallback.txt", ""}});
    for (const char* name : {"late", "never", "lie"})
        files::Remove(world.folder / ("updater/" + FileOf(name)));
    // The differing texts show which copy was read. The cache wins for cached, while same is
    // listed with the shipped content, so the shipped copy is used although the updater has a file
    // too.
    WriteBundle("cache", "cached", "cache");
    WriteBundle("updater", "same", "updater");
    manager->LoadDepInfo(world.folder / "updater/dep.all", {});

    std::vector<std::string> asked;
    AssetBundleManager::RuntimeDL = [&](const std::string& file, const Callback<void(bool)>& answer) {
        asked.push_back(file);
        if (file == FileOf("late")) WriteBundle("updater", "late", "downloaded");
        // The answer comes in a later step, so file and answer are copied; the references may be
        // gone by then. For lie it is true without a file having arrived, which has to end as a
        // failure.
        manager->CallLater([=] { answer(file != FileOf("never")); }, 0);
    };
    // The list names other content for fallback, yet the shipped copy is taken as long as
    // UseQuillo is off.
    EXPECT_EQ(LoadText("fallback"), "shipped") << "without the package updater";
    manager->UseQuillo = true;
    const std::pair<const char*, const char*> cases[] = {{"cached", "cache"},  {"same", "shipped"},
                                                         {"newer", "updater"}, {"late", "downloaded"},
                                                         {"never", "failed"},  {"lie", "failed"}};
    for (const auto& [name, text] : cases) EXPECT_EQ(LoadText(name), text) << name;
    EXPECT_THAT(asked, ElementsAre("bd_late.ab", "bd_never.ab", "bd_lie.ab"));
    EXPECT_EQ(manager->CountOfRequest(), 0);
}

TEST_F(LoaderTest, APreloadMakesTheAssetsOverFramesWithinTheLoadingBudget) {
    std::vector<AssetFile> files;
    for (int i = 0; i < 8; ++i) files.push_back({fmt::format("{}.slow", i), {}});
    BundleWriter writer(ShippedFolder(world));
    writer.Add(FileOf("heavy"), files, {});
    writer.Finish();
    Init();
    App::SetBackgroundLoadingPriority(LoadingPriority::Low);

    const SharedLoader loader = Request("heavy");
    int mostInAFrame = 0, before = 0;
    ASSERT_TRUE(world.StepUntil([&] {
        mostInAFrame = std::max(mostInAFrame, g_slowAssetsMade - before);
        before = g_slowAssetsMade;
        return loader->isComplete();
    }));
    EXPECT_EQ(g_slowAssetsMade, 8);
    // One asset uses 1.2 of the 2 ms, so a second may start; after it 2.4 ms are gone and the
    // third waits for the next frame.
    EXPECT_LE(mostInAFrame, 2);
    EXPECT_EQ(loader->bundleInfo->mainObject()->Name(), "0");
}

TEST_F(LoaderTest, KeysByTheNameWithHashForTheCdn) {
    Ship({{"a.txt", "text"}});
    manager->IsABFromCDN = true;
    const std::string hashed = manager->depInfoReader()->GetAssetBundleInfo("bd_a.ab")->fullNameWithHash;
    // The file now carries its hash in the name. The loader is keyed by that name, while GetAsset
    // still takes the plain one.
    files::Move(ShippedFolder(world) + "/bd_a.ab", ShippedFolder(world) + "/" + hashed);
    EXPECT_EQ(Load("a")->bundleName, hashed);
    EXPECT_TRUE(manager->GetAsset("a", "a", &TypeOf<TextData>()));
}

TEST_F(LoaderTest, QueuesAParentOnceAfterAllItsDependencies) {
    ShipGraph(
        {{"parent", {"missing", "middle", "leaf"}}, {"other", {"leaf"}}, {"middle", {"leaf"}}, {"leaf", {}}});
    std::vector<std::string> ended;
    manager->onProgress = [&](const auto& progress) { ended.push_back(progress->loader->bundleName); };
    Load("parent");
    // The nameless first entry is the loader for missing, for which no bundle was shipped. Leaf is
    // needed by both middle and parent but is loaded once, and parent comes last.
    EXPECT_THAT(ended, ElementsAre("", "bd_leaf.ab", "bd_middle.ab", "bd_parent.ab"));

    Load("other");
    EXPECT_EQ(Record("leaf")->refCount, 3);
    EXPECT_THAT(Record("leaf")->depChildren, ElementsAre("bd_middle.ab", "bd_parent.ab", "bd_other.ab"));
}

TEST_F(LoaderTest, PassesLifeTimesAndPrioritiesToDependencies) {
    ShipGraph({{"parent", {"a", "b", "c", "d"}},
               {"forever", {"c"}},
               {"a", {"deep"}},
               {"b", {}},
               {"c", {}},
               {"d", {}},
               {"deep", {}}});
    const SharedLoader parent = Request("parent", 30);
    const SharedLoader b = Request("b", 5), c = Request("c", 60), d = Request("d", -1);
    // A priority passed down only raises: b keeps its 7 against the parent's 5, and the later 9
    // goes through a down to deep.
    b->SetPrority(7);
    parent->SetPrority(5);
    Finish();
    // The parent's 30 seconds lift b from 5 and leave the longer 60 of c and the endless -1 of d
    // alone. The dependency a, which was not requested itself, stays at 0.
    for (const auto& [name, seconds] : {std::pair{"a", 0}, {"b", 30}, {"c", 60}, {"d", -1}})
        EXPECT_EQ(Record(name)->minLifeTime, seconds) << name;
    EXPECT_EQ(b->prority(), 7);
    parent->SetPrority(9);
    EXPECT_EQ(parent->depLoaders[0]->depLoaders[0]->prority(), 9);

    // Here -1 counts as longer than 60, so c is now kept for good.
    Load("forever", -1);
    EXPECT_EQ(c->MinLifeTime, -1);
}

TEST_F(LoaderTest, ADamagedParentFailsAndLetsItsDependenciesGo) {
    ShipGraph({{"parent", {"child"}}, {"child", {}}});
    const std::string path = ShippedFolder(world) + "/bd_parent.ab";
    const Bytes whole = files::ReadBytes(path);
    // One byte short is enough for the bundle to be refused.
    files::Replace(path, ByteView(whole).first(whole.size() - 1));
    EXPECT_EQ(Load("parent")->state, LoadState::State_Error);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("bd_parent.ab")));

    EXPECT_TRUE(Record("child"));
    // The failed parent must not keep its hold on child, which has to be gone after 1.5 seconds.
    world.StepFor(1.5f);
    EXPECT_FALSE(Record("child"));
}

TEST_F(LoaderTest, AReadStoppedWithItsManagerFailsLetsGoAndIsReadAgainNextTime) {
    ShipGraph({{"parent", {"child"}}, {"child", {}}, {"later", {}}});
    const struct {
        const char* stopped;
        bool isChildLoaded;
    } cases[] = {{"the parent's own read", true}, {"the read of the dependency it waits for", false}};
    for (const auto& [stopped, isChildLoaded] : cases) {
        SCOPED_TRACE(stopped);
        // With child in memory the parent's own read is the one under way; otherwise the parent
        // still waits for child.
        if (isChildLoaded) Load("child");
        // The long delay keeps the read open until the manager is stopped.
        manager->LoadDelay = 100'000;
        const SharedLoader parent = Request("parent");
        world.Step(3);
        ASSERT_EQ(parent->state, LoadState::State_Loading);
        const SharedLoader child = parent->depLoaders.at(0);

        manager->Owner()->SetActive(false);
        // Checked without a step in between: the stop itself has to end the loader, or whoever
        // waits for it would wait on.
        EXPECT_EQ(parent->state, LoadState::State_Error);
        EXPECT_FALSE(manager->isCurrentLoading());
        EXPECT_TRUE(child->CanRelease());
        manager->Owner()->SetActive(true);
        manager->LoadDelay = 0;
        EXPECT_EQ(LoadText("later"), "later");
        EXPECT_EQ(LoadText("parent"), "parent") << "a stop is no bad file";
        ASSERT_TRUE(Record("child"));
        EXPECT_EQ(Record("child")->depChildren.size(), 1u) << "the parent holds its dependency";

        // Empties the memory so that the second row really starts without child.
        manager->RemoveAll();
    }
}

TEST_F(LoaderTest, LogsACycleAndStillUnloadsEverything) {
    // The two loops are a to itself, and a over b and c back to a. Each is logged once, and
    // neither may keep the three bundles in memory by letting them hold each other.
    ShipGraph({{"a", {"b", "a"}}, {"b", {"c"}}, {"c", {"a"}}});
    EXPECT_TRUE(Load("a", 0)->bundleInfo);
    EXPECT_EQ(log.Count("cycle"), 2);
    world.StepFor(4);
    EXPECT_EQ(manager->GetDebugMsg(), "0-0-0");
}

TEST_F(LoaderTest, ANameCannotLeadOutsideTheBundleFolders) {
    files::MakeFolders(world.folder / "cache");
    // The bundle lies where cache/../bd_secret.ab leads, so a loader that followed the name would
    // find it and not fail.
    WriteBundle(".", "secret", "secret");
    manager->UseQuillo = true;
    AssetBundleManager::RuntimeDL = [](const std::string& file, const auto&) { ADD_FAILURE() << file; };
    WriteBundle("cache", "a", "fine");
    manager->LoadDepInfo(BundleWriter::DependencyFile({{"bd_a.ab", "a", "", "1", {"../bd_secret.ab"}},
                                                       {"../bd_secret.ab", "secret", "", "2"}},
                                                      BundleWriter::Form::Binary),
                         {});
    EXPECT_EQ(Load("a")->depLoaders[0]->state, LoadState::State_Error);
    EXPECT_EQ(log.Count("leads outside"), 1);
}

TEST_F(LoaderTest, HoldsReadsToTheSlotsAndTheDelay) {
    std::map<std::string, std::vector<std::string>> graph;
    for (int i = 0; i < 130; ++i) graph[std::to_string(i)];
    ShipGraph(graph);
    // With a delay of 500 ms nothing has ended after 0.4 seconds: 100 reads fill the slots, and 30
    // of the 130 loaders wait for one.
    manager->LoadDelay = 500;
    for (const auto& [name, none] : graph) Request(name);
    world.StepFor(0.4f);
    EXPECT_EQ(manager->CountOfRequest(), 100);
    EXPECT_EQ(manager->GetDebugMsg(), "0-130-0");

    manager->LoadDelay = 0;
    world.StepFor(0.2f);
    Finish();
    EXPECT_EQ(manager->GetDebugMsg(), "130-130-0");
    EXPECT_EQ(manager->CountOfRequest(), 0);
}

TEST_F(LoaderTest, InitCallsBackWhateverBecomesOfTheDependencyFile) {
    Init();
    EXPECT_THAT(initErrors, testing::UnorderedElementsAre(HasSubstr("client.txt not exist!"),
                                                          HasSubstr("dep.all not exist!")));
    WriteBundle("cache", "a", "unlisted");
    EXPECT_EQ(LoadText("a"), "unlisted") << "a loader without an entry";

    Ship({{"a.txt", ""}});
    ASSERT_TRUE(manager->depInfoReader());
    world.AddToPackage("StreamingAssets/AssetBundles/client.txt", "[]");
    // The cache comes before the package: the damaged file there leaves the manager without a
    // reader, although a good one is shipped.
    world.folder.Write("cache/dep.all", "ABDB\xFF\xFF\xFF\x7F");
    Init();
    EXPECT_THAT(initErrors, ElementsAre(HasSubstr("dependency file")));
    EXPECT_FALSE(manager->depInfoReader());

    files::Remove(world.folder / "cache/dep.all");
    manager->UseQuillo = true;
    // The answer is given from within the request itself here, which has to work as well as a late
    // one.
    AssetBundleManager::RuntimeDL = [](const auto&, const auto& answer) { answer(false); };
    Init();
    EXPECT_THAT(initErrors, ElementsAre("dep.all,从Pkg中获取失败"));

    AssetBundleManager::RuntimeDL = [&](const std::string& file, const auto& answer) {
        files::Copy(ShippedFolder(world) + "/" + file, world.folder / ("updater/" + file));
        answer(true);
    };
    Init();
    EXPECT_TRUE(manager->depInfoReader());

    // Deactivating the manager while the file is on its way stops the reading, which calls back all the same.
    files::Remove(world.folder / "updater/dep.all");
    Callback<void(bool)> lateAnswer;
    AssetBundleManager::RuntimeDL = [&](const auto&, const auto& answer) { lateAnswer = answer; };
    int calls = 0;
    manager->Init([&] { ++calls; });
    world.Step(3);
    ASSERT_TRUE(lateAnswer);
    manager->Owner()->SetActive(false);
    EXPECT_EQ(calls, 1);
    manager->Owner()->SetActive(true);
    // This answer belongs to a reading that was already given up and must not call back a second
    // time.
    lateAnswer(true);
    world.Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoaderTest, KeepsTheShippedListUpToItsFirstFault) {
    // The repeated a ends the reading: AB stays, CD is not taken and b is not reached. Hash texts
    // are compared with their case, so ab is not AB.
    world.AddToPackage("StreamingAssets/AssetBundles/client.txt",
                       R"([{"fn": "a", "md": "AB"}, {"fn": "a", "md": "CD"}, {"fn": "b", "md": ""}])");
    InitBundleManager(world, manager);
    EXPECT_TRUE(manager->IsPackAsset("a", "AB"));
    EXPECT_FALSE(manager->IsPackAsset("a", "ab"));
    EXPECT_FALSE(manager->IsPackAsset("b"));
    EXPECT_EQ(log.Count("LoadClientRes Exception "), 1);
    EXPECT_EQ(log.Count("### clientres:1"), 1);
}

TEST(ShippedListTest, RefusesAnItemOfTheWrongShapeAndKeepsTheOnesBefore) {
    const std::pair<std::string_view, std::string_view> kLists[] = {
        {R"([{"fn": "a", "md": "AB"}, ["b"]])", "item 1 has no file name"},
        {R"([{"fn": "a", "md": "AB"}, {"md": "CD"}])", "item 1 has no file name"},
        {R"([{"fn": "a", "md": "AB"}, {"fn": 2, "md": "CD"}])", "item 1 has no file name"},
        {R"([{"fn": "a", "md": "AB"}, {"fn": "b", "md": 7}])", "the hash text \"md\" of b is no text"},
    };
    for (const auto& [list, fault] : kLists) {
        std::unordered_map<std::string, std::string> hashTexts;
        // Items count from zero, so item 1 is the second one. The map is filled while the list is
        // read, which is why a is still there after the exception.
        EXPECT_THAT([&] { AssetBundleManager::ReadShippedList(ToBytes(list), hashTexts); },
                    testing::ThrowsMessage<FormatError>(HasSubstr(fault)))
            << list;
        EXPECT_THAT(hashTexts, ElementsAre(testing::Pair("a", "AB"))) << list;
    }
}

struct Edition {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    DeviceProfile device;
    bool isScrambled = false;
    bool isEditor = false;
};

class EditionTest : public ContentTest, public testing::WithParamInterface<Edition> {
    void SetUp() override {
        const Edition& edition = GetParam();
        TestBuildFlags().IsEncryAB = edition.isScrambled;
        TestBuildFlags().IsVantor_Editor = edition.isEditor;
        world.options.device = edition.device;
        world.options.settings = {"bundles.key=33"};

        const SourceFiles files = {{"BundleData/shipped.txt", "shipped"},
                                   {"BundleData/cached.txt", "cached"}};
        // The key has to match bundles.key above; an edition that is not scrambled is packed
        // without one.
        const BundleWriter::Options options{.key = edition.isScrambled ? std::optional<std::uint8_t>(33)
                                                                       : std::nullopt};
        const bool isZip = edition.device == DeviceProfile::Android;
        const std::string folder =
            isZip ? world.folder / "app/assets/AssetBundles"
                  : ShippedFolder(world) + (edition.isEditor && edition.isScrambled ? "Encry" : "");
        BuildBundles(folder, files, options);
        files::MakeFolders(world.folder / "cache");
        // Moved before the zip is made, so this bundle can only come from the cache.
        files::Move(folder + "/bd_cached.ab", world.folder / "cache/bd_cached.ab");
        if (isZip) {
            // The command runs inside app, so that the entries start with assets/. A failure here
            // leaves SetUp, and the test body is then not run.
            ASSERT_EQ(Process::Run({"zip", "-qr", "../app.zip", "."}, world.folder / "app").exitCode, 0);
            world.options.appPackage = world.folder / "app.zip";
        }
        // Comes last, so that the world starts with the files, flags and options prepared above.
        ContentTest::SetUp();
    }
};

TEST_P(EditionTest, ReadsThePackageAndTheCache) {
    Init();
    EXPECT_TRUE(manager->depInfoReader());
    EXPECT_EQ(LoadText("shipped"), "shipped");
    EXPECT_EQ(LoadText("cached"), "cached");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, EditionTest,
                         testing::Values(Edition{"Android", DeviceProfile::Android},
                                         Edition{"AndroidScrambled", DeviceProfile::Android, true},
                                         Edition{"Ios", DeviceProfile::Ios},
                                         Edition{"IosScrambled", DeviceProfile::Ios, true},
                                         Edition{"Editor", DeviceProfile::Desktop, false, true},
                                         Edition{"EditorScrambled", DeviceProfile::Desktop, true, true}),
                         [](const auto& info) { return info.param.name; });

class TraceTest : public ContentTest {
protected:
    TraceTest() {
        TestBuildFlags().IsCustomAccout = true;
        world.options.settings = {"bundles.trace.every=bd_a.ab", "bundles.trace.main=bd_b.ab"};
    }
};

TEST_F(TraceTest, FollowsTheTwoNamedBundles) {
    ShipGraph({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}});
    Load("a");
    // The settings name a and b. The bundle c is loaded as well, as a dependency of b, but no line
    // may mention it.
    for (const char* line : {"###D add depLoaders : bd_b.ab", "###D bundleManager.Enqueue: bd_b.ab b",
                             "###D complete depLoaders : bd_b.ab", "###D LoadBundle bundle: bd_a.ab"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    EXPECT_EQ(log.Count("bd_c.ab"), 0);
}

}  // namespace
