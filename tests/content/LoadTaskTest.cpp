/*
 * Follows load tasks from the queue to their callbacks and watches who keeps a bundle in memory. A
 * task's callback runs in a later step, when its bundle has been read, not while the task is being
 * added. Owners and instances raise the count of a bundle and lower it when they go; a bundle
 * without holders is removed after some time, which is why tests let seconds pass. The first
 * number of GetDebugMsg counts the bundles in memory, the second the loaders, including unfinished
 * ones.
 */
#include "ContentTest.h"
#include "content/tasks/AssetLoadTasks.h"
#include "content/tasks/DataLoadTasks.h"
#include "content/tasks/InstanceLoadTasks.h"
#include "content/tasks/PreloadLists.h"
#include "content/tasks/SoundLoadtask.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "support/media/MediaFiles.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class LoadTaskTest : public ContentTest {
protected:
    /// A task that notes its label when it is executed.
    auto AddNoting(const std::string& path, const std::string& label, Ref<SceneObject> taskOwner = nullptr) {
        const auto note = [this, label](const auto&, const auto&) { notes.push_back(label); };
        // An empty taskOwner means the fixture's owner, so a test for a task without an owner has
        // to call Add itself.
        return Add<AssetLoadTask>(path, note, taskOwner ? taskOwner : owner);
    }

    Ref<SceneObject> Instantiate(const std::string& path) {
        Ref<SceneObject> instance;
        Add<PrefabLoadTask>(
            path, [&](Ref<SceneObject> made, auto&&...) { instance = made; }, owner);
        Finish();
        return instance;
    }

    std::vector<std::string> notes;
};

TEST_F(LoadTaskTest, ExecutesTheDueTasksInOrderOfArrival) {
    ShipGraph({{"old", {}}, {"older", {}}, {"slow", {}}});
    Load("old");
    Load("older");
    const auto first = AddNoting("slow", "slow 1");
    // Old and older are in memory, slow is not, so this task runs first. Its exception is logged
    // and must not stop the tasks behind it, and the task it adds waits behind those already due.
    // Both slow tasks follow once their bundle is read, although slow 1 was queued before all
    // others.
    Add<AssetLoadTask>(
        "old",
        [&](auto&&...) {
            AddNoting("older", "added meanwhile");
            throw Error("oops");
        },
        owner);
    AddNoting("older", "older");
    AddNoting("slow", "slow 2");
    AddNoting("old", "old");
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(first->Path, "Assets/BundleData/slow");

    Finish();
    EXPECT_THAT(notes, ElementsAre("older", "old", "added meanwhile", "slow 1", "slow 2"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("oops")));
    EXPECT_FALSE(first->Path || first->ABLoader);
}

TEST_F(LoadTaskTest, DropsWhatCannotOrNeedNotRunAndTriesAFailedBundleAgain) {
    ShipGraph({{"a", {}}, {"late", {}}});
    // The bundle stays listed while its file is away, so this is a failed read and not an unknown
    // name.
    files::Move(ShippedFolder(world) + "/bd_late.ab", world.folder / "late.ab");
    const auto gone = SceneObject::Create("Gone");
    AddNoting("a", "owner gone", gone);
    AddNoting("unlisted", "unlisted");
    AddNoting("late", "no file");
    AddNoting("", "no path");
    Add<AssetLoadTask>(
        "a", [](auto&&...) { ADD_FAILURE(); }, nullptr);
    // The owner goes after its task was queued, so the task is dropped when its turn comes. Only
    // the task with the null owner is reported as needing one.
    DestroyNow(gone);
    Finish();
    EXPECT_EQ(log.Count("needs an owner"), 1);

    files::Move(world.folder / "late.ab", ShippedFolder(world) + "/bd_late.ab");
    // A failed read must not be remembered, or this request would fail although the file is back.
    AddNoting("late", "second try");
    Finish();
    EXPECT_THAT(notes, ElementsAre("second try"));
}

TEST_F(LoadTaskTest, AnOwnerGivesBackExactlyWhatItTook) {
    ShipGraph({{"a", {}}});
    const auto twice = SceneObject::Create("Twice"), early = SceneObject::Create("Early");
    for (const auto taskOwner : {owner, twice, twice, early}) AddNoting("a", "", taskOwner);
    // Early goes before delivery and so has taken nothing. Twice goes after its two tasks have
    // run; if it gave back more or less than it took, the count would not be the 1 of the
    // remaining owner.
    DestroyNow(early);
    Finish();
    DestroyNow(twice);
    world.StepFor(10);
    ASSERT_TRUE(Record("a"));
    EXPECT_EQ(Record("a")->refCount, 1);

    manager->OnOwerDestory(owner);
    EXPECT_EQ(Record("a")->refCount, 0);
}

TEST_F(LoadTaskTest, AnInstanceHoldsItsBundleAndItsDependenciesUntilItIsGone) {
    Ship(
        {{"Hero.template",
          R"({"components": [{"type": "AttributeList", "m_lstGameObj": [null, "@Assets/BundleData/Sword"]}, {"type": "PreloadLst"}]})"},
         {"Sword.template", "{}"}});
    // Taken before the first instance, so that the comparison at the end shows whether everything
    // made since is gone.
    const size_t objects = Object::LiveCount();
    const auto first = Instantiate("Hero"), second = Instantiate("Hero");
    EXPECT_EQ(first->Name(), "Hero");
    EXPECT_THAT(first->Get<PreloadLst>()->m_lstPreload, ElementsAre(Record("Sword")->mainObject()));

    manager->Recycle(first);
    EXPECT_EQ(Record("Hero")->refCount, 1);
    world.StepFor(20);
    EXPECT_FALSE(first);
    Destroy(second);
    // After the last instance the bundle must still be there at 4.9 seconds and, together with
    // Sword, be gone by 8.4.
    world.StepFor(4.9f);
    EXPECT_TRUE(Record("Hero"));
    world.StepFor(3.5f);
    EXPECT_EQ(manager->GetDebugMsg(), "0-0-0");
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(LoadTaskTest, CleansUpTenAtATimeAndOnlyWhenIdleUnlessForced) {
    std::map<std::string, std::vector<std::string>> graph;
    for (int i = 0; i < 26; ++i) graph[std::to_string(i)];
    ShipGraph(graph);
    // A life time of 0 lets a bundle go soon after nobody holds it, while -1 keeps bundle 0 for
    // good. With 25 loaded, the 1.2 seconds stepped below allow one round of ten, which leaves 15.
    for (int i = 1; i < 25; ++i) Request(std::to_string(i), 0);
    Load("0", -1);
    world.Step(4, 0.3f);
    EXPECT_EQ(manager->GetDebugMsg(), "15-15-0");

    // A read held back this long keeps the manager busy, so nothing goes in three seconds: 15
    // bundles and 16 loaders. Forcing then removes 14 within 1.1 seconds, more than the usual ten,
    // and leaves bundle 0 and the unfinished loader.
    manager->LoadDelay = 100'000;
    Request("25");
    world.StepFor(3);
    EXPECT_EQ(manager->GetDebugMsg(), "15-16-0");
    manager->SetForceUnloadUnUseAB(true);
    world.StepFor(1.1f);
    EXPECT_EQ(manager->GetDebugMsg(), "1-2-0");

    manager->PrintBundleAndCacheLoader();
    EXPECT_EQ(log.Count("bd_0.ab\t\t 0\tFalse\t-1\t"), 1);
    EXPECT_EQ(log.Count("\n\n\n######未完成laoder\nbd_25.ab"), 1);
    manager->RemoveAll();
    EXPECT_EQ(LoadText("gone"), "failed");
    EXPECT_EQ(manager->GetDebugMsg(), "0-0-0");
}

TEST_F(LoadTaskTest, ASceneIsLoadableUntilReleasedEvenWhenAskedForAgainMeanwhile) {
    BuildBundles(ShippedFolder(world), {{"Scene/Map01.scene", R"({"objects": [{"name": "Tree"}]})"}});
    Init();
    const auto first = Add<SceneLoadTask>("/Scene/Map01", &Scenes::Load, "Map01");
    Finish();
    EXPECT_TRUE(SceneObject::Find("Tree"));

    // Queued while the first loader still has the scene. The release below drops the bundle at
    // once, and this task must still find it loaded when its callback runs.
    const auto second = Add<SceneLoadTask>(
        "/Scene/Map01", [&](const std::string& name) { notes.push_back(name); }, "Map01");
    first->m_ABLoader->Release();
    EXPECT_FALSE(manager->GetBundleInfo("s_map01"));
    Finish();
    EXPECT_THAT(notes, ElementsAre("Map01"));
    EXPECT_EQ(manager->GetDebugMsg(), "1-1-0");
    second->m_ABLoader->Release();
    EXPECT_EQ(manager->GetDebugMsg(), "0-0-0");
}

TEST_F(LoadTaskTest, ATaskWhoseBundleAnEarlierTaskUnloadsStillRuns) {
    ShipGraph({{"a", {}}});
    SharedLoader loader;
    // The callback reads loader by reference, which works because it runs in Finish, after the
    // assignment. It forces out the very bundle the second task is about to use.
    loader = Add<AssetLoadTask>(
                 "a", [&](auto&&...) { manager->RemoveLoader(loader, true); }, SceneObject::Create("Other"))
                 ->ABLoader;
    AddNoting("a", "second");
    Finish();
    EXPECT_THAT(notes, ElementsAre("second"));
    EXPECT_EQ(Record("a")->refCount, 1);
}

TEST_F(LoadTaskTest, HoldersOfAForcedOutLoadLeaveTheNextLoadAlone) {
    Ship({{"Hero.template", "{}"}});
    const auto old = Instantiate("Hero");
    const auto oldOwner = SceneObject::Create("Old owner");
    AddNoting("Hero", "", oldOwner);
    Finish();
    Ref<SceneObject> fresh;
    const SharedLoader loader = Add<PrefabLoadTask>(
                                    "Hero", [&](Ref<SceneObject> made, auto&&...) { fresh = made; }, owner)
                                    ->ABLoader;
    // Old and oldOwner hold the load that is forced out here, and fresh comes from the next one.
    // If what they give back were taken from the new record, its count of 1 would fall and the
    // bundle would go while fresh still needs it.
    manager->RemoveLoader(loader, true);
    Finish();
    ASSERT_TRUE(fresh);
    manager->Recycle(old);
    manager->OnOwerDestory(oldOwner);
    EXPECT_EQ(Record("Hero")->refCount, 1);
    world.StepFor(10);
    EXPECT_TRUE(Record("Hero"));
}

TEST_F(LoadTaskTest, DeferredTasksWaitUntilNothingLoads) {
    ShipGraph({{"a", {}}, {"b", {}}});
    const auto a = std::make_shared<PreloadRsTask>("a", 40), b = std::make_shared<PreloadRsTask>("b", 1);
    manager->PreLoadTask(a);
    manager->PreLoadTask(b);
    ASSERT_TRUE(world.StepUntil([&] { return a->Finished(); }));
    // The second preload gets no loader while the first is under way. A preloaded bundle has a
    // count of 0 and is kept by its life time, 40 for the first.
    EXPECT_FALSE(b->ABLoader);
    ASSERT_TRUE(world.StepUntil([&] { return b->Finished(); }));
    EXPECT_EQ(a->m_ABLoader->bundleInfo->minLifeTime, 40);
    EXPECT_EQ(a->m_ABLoader->bundleInfo->refCount, 0);
}

TEST_F(LoadTaskTest, EachClassDeliversThroughItsOwnChannel) {
    Ship({{"View.template", "{}"}, {"Thing.template", "{}"}, {"Hero.template", "{}"}, {"Data.txt", ""}});
    const auto note = [&](std::string what, Ref<Object> object) {
        notes.push_back(what + " " + (object ? object->Name() : "-"));
    };
    UILoadTask::_actExecute = [&](const auto& task) { note("view", task->InstGO); };
    StoryAnimationLoadTask::_actExecute = [&](Ref<SceneObject> instance) { note("story", instance); };
    CharModelLoadTask::_actExecute = [&](const auto& task) {
        note(task->m_Param3.template As<std::string>(), task->InstGO);
    };
    SoundLoadtask::_actExecute = [&](const auto& task) {
        note("sound", task->ABLoader->bundleInfo->mainObject());
    };

    // The second request for the same view gets no second instance and is delivered empty.
    for (int i = 0; i < 2; ++i) Add<UILoadTask>("View", nullptr, nullptr, std::vector<Any>());
    Finish();
    Add<StoryAnimationLoadTask>("Thing");
    Add<EffectLoadTask>(
        "Thing", nullptr, "key", nullptr, nullptr, 0, 0,
        [&](const auto& task) { note("effect", task->InstGO); }, owner, nullptr);
    Add<PrefabLoadTask>(
        "Thing", [](auto&&...) {}, owner, 1, "item", 3)
        ->m_delUIItemLoad = [&](Ref<SceneObject> item, const Any& param) {
        note(param.As<std::string>(), item);
    };
    Finish();
    Add<CharModelLoadTask>("Hero", 7, owner, nullptr, 1, 2, "model");
    Finish();
    Add<SoundLoadtask>("Data");
    // Data is a text, so the clip here and the texture below arrive empty, but their callbacks are
    // still called. The one error expected at the end comes from the task with a null callback.
    Add<AnimationLoadTask>(
        "Data",
        [&](auto name, Handle clip, int id, bool, auto path) {
            note(fmt::format("{} {} {}", name, id, path), clip.GetObject());
        },
        "run", 4, owner);
    Add<TextureNotUITextureLoadTask>(
        "Data", [&](Handle texture, auto&&...) { note("light map", texture.GetObject()); }, owner);
    Add<AssetLoadTask>("Data", nullptr, owner);
    Finish();

    EXPECT_THAT(notes, ElementsAre("view View", "view -", "story Thing", "effect Thing", "item Thing",
                                   "model Hero", "sound Data", "run 4 Data -", "light map -"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("callback is not set")));
    EXPECT_EQ(Record("Hero")->minLifeTime, 300);
    // The instances of the story, the effect and the item hold one count each.
    EXPECT_EQ(Record("Thing")->refCount, 3);
    EXPECT_EQ(Record("Data")->refCount, 2) << "the sound's and the owner's";
    EXPECT_FALSE(manager->GetAsset("Thing", "Thing", &TypeOf<SceneObject>()).As<SceneObject>()->IsTemplate());
}

TEST_F(LoadTaskTest, AnimationsAndSoundsArriveAsClipsFromTheirFiles) {
    // The 4800 samples at 48000 a second make the 0.1 seconds expected below. The animation is
    // named Wave by the content of its file, not Hero by its path.
    Ship({{"Animation/Hero.anim", media::HeroGlb()}, {"Sound/Hit.wav", media::Wav(48000, 2, 4800, 1000)}});
    Ref<AnimationClip> animation;
    Ref<AudioClip> sound;
    Add<AnimationLoadTask>(
        "Animation/Hero", [&](auto, Ref<AnimationClip> clip, auto&&...) { animation = clip; }, "run", 1,
        owner);
    SoundLoadtask::_actExecute = [&](const auto& task) {
        sound = task->ABLoader->bundleInfo->mainObject().template As<AudioClip>();
    };
    Add<SoundLoadtask>("Sound/Hit");
    Finish();
    ASSERT_TRUE(animation && sound);
    EXPECT_EQ(animation->Name(), "Wave");
    EXPECT_FLOAT_EQ(animation->Length(), 1);
    EXPECT_FLOAT_EQ(sound->Length(), 0.1f);
}

TEST_F(LoadTaskTest, DeliversTheScriptLibraryAndTheTables) {
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    const std::string library("MZ\0\xFF", 4);
    Ship({{"dll/hotfix.dll.bytes", library},
          {"Tables/Client/Atlas.txt", "first"},
          {"Tables/Public/Atlas.txt", "second"},
          {"Tables/Odd.template", "{}"}});
    Bytes delivered;
    Add<DllLoadTask>("dll/hotfix.dll", [&](const Bytes& bytes) { delivered = bytes; });
    std::shared_ptr<TablesLoadTask> tables;
    TablesLoadTask::LoadWith([&](const auto& task) { tables = task; }, "Tables/Pack");
    Finish();

    EXPECT_EQ(AsText(delivered), library);
    ASSERT_TRUE(tables);
    // Tables are kept by bare file name, so the two Atlas files collide; the first one stays and
    // answers for either path. A template is no text table, and a path that is also in the list
    // passed along yields nothing.
    EXPECT_EQ(tables->ReadTxtTable("Public/Atlas.txt"), "first");
    EXPECT_EQ(tables->ReadTxtTable("Atlas.txt"), "first");
    EXPECT_FALSE(tables->ReadTxtTable("Odd.txt"));
    EXPECT_FALSE(tables->ReadTxtTable("Client/Atlas.txt", {"Client/Atlas.txt"}));
    EXPECT_THAT(log.Errors(), ElementsAre("### index:2 name:Atlas HaveContainsKey:True"));
}

class ProjectFilesTest : public LoadTaskTest {
protected:
    // Set in the constructor, which runs before SetUp, so the flag is in place when the fixture is
    // set up.
    ProjectFilesTest() { TestBuildFlags().IsVantor_Editor = true; }
};

TEST_F(ProjectFilesTest, TheEditorLoadsTemplatesWithoutBundles) {
    world.AddToPackage(
        "BundleData/UI/Main.template",
        R"({"components": [{"type": "AttributeList", "m_lstGameObj": ["@Assets/BundleData/Item"]}]})");
    world.AddToPackage("BundleData/Item.template", "{}");
    manager->IsABMod = false;
    EXPECT_EQ(Instantiate("UI/Main")->Get<AttributeList>()->m_lstGameObj[0]->Name(), "Item");
    EXPECT_FALSE(Instantiate("UI/None"));
}

}  // namespace
