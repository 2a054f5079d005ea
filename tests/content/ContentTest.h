/*
 * Gives content tests a running world with a bundle manager, and helpers to ship bundles and load
 * them by short names. A test first calls Ship or ShipGraph, which both end in Init so that the
 * manager reads the new files. It then requests loads and lets Finish complete them. Names are
 * relative to "Assets/BundleData", which the helpers put in front.
 */
#pragma once

#include "content/format/HashUtil.h"
#include "engine/scene/Asset.h"
#include "support/EngineTest.h"
#include "support/content/TestContent.h"

/// A running app with a bundle manager.
class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = AddBundleManager(world);
        owner = vantor::SceneObject::Create("Owner");
    }

    /// Ships bundles of files below "Assets/BundleData", and has the manager read of them.
    void Ship(SourceFiles files, BundleWriter::Options options = {}) {
        for (auto& [path, content] : files) path = "BundleData/" + path;
        BuildBundles(ShippedFolder(world), files, options);
        Init();
    }

    /// Ships a bundle of one text for each name, with the dependencies given.
    void ShipGraph(const std::map<std::string, std::vector<std::string>>& graph) {
        BundleWriter writer(ShippedFolder(world));
        // The entry is a copy, so its dependencies can be turned into file names in place while
        // the caller's map stays unchanged. Each bundle holds its own name as its text, so
        // LoadText(name) gives the name back.
        for (auto [name, dependencies] : graph) {
            for (std::string& dependency : dependencies) dependency = FileOf(dependency);
            writer.Add(FileOf(name), {{name + ".txt", vantor::ToBytes(name)}}, dependencies);
        }
        writer.Finish();
        Init();
    }

    void Init() {
        InitBundleManager(world, manager);
        // The errors are copied first and the "### clientres" lines dropped from the copy.
        // Clearing the log comes last, so that a test later finds just the errors made after the
        // start.
        std::erase_if(initErrors = log.Errors(),
                      [](const std::string& line) { return line.starts_with("### clientres"); });
        log.Clear();
    }

    static std::string FileOf(const std::string& name) {
        return HashUtil::BundleFileName("Assets/BundleData/" + name);
    }

    // Does not wait for the load, so a test can act while it is under way. Load makes the same
    // request and then finishes it.
    SharedLoader Request(const std::string& name, int lifeTime = 5,
                         AssetBundleLoader::Completion onComplete = {}) {
        return manager->Load("Assets/BundleData/" + name, 0, true, onComplete, lifeTime);
    }
    SharedLoader Load(const std::string& name, int lifeTime = 5) {
        const SharedLoader loader = Request(name, lifeTime);
        Finish();
        return loader;
    }
    /// The bundle's main asset as a text, or "failed".
    std::string LoadText(const std::string& name) {
        // A load that failed leaves bundleInfo null.
        const auto record = Load(name)->bundleInfo;
        return record ? record->mainObject().As<vantor::TextData>()->Text() : "failed";
    }

    template <class Task, class... Arguments>
    std::shared_ptr<Task> Add(Arguments... arguments) {
        const auto task = std::make_shared<Task>(arguments...);
        manager->AddLoadTask(task);
        return task;
    }
    void Finish() { FinishLoading(world, manager); }

    std::shared_ptr<AssetBundleInfo> Record(const std::string& name) const {
        return manager->GetBundleInfo(HashUtil::ConvertToABName("Assets/BundleData/" + name));
    }

    vantor::Ref<AssetBundleManager> manager;
    vantor::Ref<vantor::SceneObject> owner;
    std::vector<std::string> initErrors;
};
