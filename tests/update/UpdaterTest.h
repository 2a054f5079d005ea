#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/ThreadPool.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/web/HttpThread.h"
#include "host/StartCoroutineManager.h"
#include "support/EngineTest.h"
#include "support/web/TestServer.h"
#include "update/format/LogUtil.h"
#include "update/package/Orbek.h"

/// A device, a CDN and a package updater between them that can be started again like a new process.
class UpdaterTest : public EngineTest {
protected:
    using Files = std::map<std::string, std::string>;
    using Json = nlohmann::json;
    using Reply = TestServer::Reply;
    using Step = Quillo::QL_STEP;

    void SetUp() override {
        world.Start();
        vantor::SceneObject::Create("GameManagerObject")->Add<StartCoroutineManager>();
        Quillo::LogUtil::RegisterLogHandler(
            [](const std::string& line, Quillo::LogType) { vantor::Log::Info(line); });
        server.Serve("/order", "");
        Publish("update", "1.0.0.0", {});
    }
    void TearDown() override { Kill(); }

    static std::string Md5(const std::string& content) {
        return vantor::Digest::Of(vantor::Digest::Kind::Md5, vantor::AsBytes(content));
    }

    /// Serves "/NAME.pkg" and "/NAME.txt"; the names are "package" and "update". `more` overrides members
    /// of the descriptor.
    void Publish(const std::string& name, const std::string& version, const Files& files,
                 const Json& more = Json::object()) {
        std::string bytes;
        Json index = Json::array();
        for (const auto& [fn, content] : files) {
            index.push_back(
                {{"fn", fn}, {"md", Md5(content)}, {"size", content.size()}, {"offset", bytes.size()}});
            bytes += content;
        }
        PublishRaw(name, version, bytes, index, more);
    }
    void PublishRaw(const std::string& name, const std::string& version, const std::string& bytes,
                    const Json& index, const Json& more = Json::object()) {
        const std::string text = index.dump();
        Json descriptor = {{"offset", bytes.size()},
                           {"size", text.size()},
                           {"pkgSize", bytes.size() + text.size()},
                           {"resCnt", index.size()},
                           {"resVer", version},
                           {"pkgUrl", server.Url("/" + name + ".pkg")},
                           {"dlOrderUrl", server.Url("/order")}};
        descriptor.update(more);
        server.Serve("/" + name + ".pkg", bytes + text);
        server.Serve("/" + name + ".txt", "\xEF\xBB\xBF" + descriptor.dump());
    }

    /// Ends all that the updater has running.
    void Kill() {
        StartCoroutineManager::inst->StopAllMyCoroutines();
        orbek.reset();
        vantor::HttpThread::Stop();
        vantor::ThreadPool::Drain();
        world.Step(1, 0);
    }
    void BeginInit() {
        Kill();
        steps.clear();
        fractions.clear();
        orbek = std::make_unique<Quillo::Orbek>();
        orbek->RegStepChangeEvent([this](Step step) { steps.push_back(static_cast<int>(step)); }, true);
        orbek->RegProgressChangeEvent([this](float fraction) { fractions.push_back(fraction); }, true);
        orbek->SetPackAssetAction(
            [](const std::string& name, const std::string&) { return name == "shipped"; });
        orbek->Init(cdn + "/update.txt", updateFolder, cdn + "/package.txt", packageFolder);
    }
    /// False when initialisation fails.
    bool Init() {
        BeginInit();
        PumpUntil([&] { return HasInitEnded(); });
        return orbek->IsInit();
    }
    bool HasInitEnded() const { return orbek->IsInit() || orbek->GetStep() == Step::InitFail; }

    /// The clock stands still meanwhile.
    void PumpUntil(const std::function<bool()>& isDone) {
        if (!world.StepUntil([&] { return isDone() || (orbek->Update(), isDone()); })) {
            throw vantor::Error("the updater hangs at step {}", steps.back());
        }
    }
    void PumpUntil(Step step) {
        PumpUntil([&] { return orbek->GetStep() == step; });
    }
    void PumpFor(float seconds, float delta = 0.25f) {
        for (; seconds > 0; seconds -= delta) {
            world.Step(1, delta);
            orbek->Update();
        }
    }
    /// Initialises, updates and fills the package folder, as start-up would.
    void RunToTheEnd() {
        ASSERT_TRUE(Init()) << testing::PrintToString(log.Lines());
        if (orbek->GetStep() == Step::NeeUpdateRes) {
            orbek->StartUpdateResDL();
            PumpUntil(Step::ResUpdateSuccess);
        }
        orbek->StartBgDL();
        PumpUntil(Step::BgDownloadFinish);
    }

    static Files FilesIn(const std::string& folder) {
        Files found;
        if (!vantor::files::IsFolder(folder)) return found;
        for (const std::string& name : vantor::files::ListBelow(folder)) {
            found[name] = vantor::files::ReadText(folder + "/" + name);
        }
        return found;
    }
    std::string Stored(const std::string& name) const { return vantor::files::ReadText(world.folder / name); }
    bool IsStored(const std::string& name) const { return vantor::files::Exists(world.folder / name); }
    /// The ranges asked of a package since the last call.
    std::vector<std::string> NewRanges(const std::string& name = "package") {
        const auto requests = server.Requests("/" + name + ".pkg");
        std::vector<std::string> ranges;
        for (size_t& next = m_rangesSeen[name]; next < requests.size(); ++next)
            ranges.push_back(requests[next].range);
        return ranges;
    }

    TestServer server;
    std::string cdn = server.Url();
    const std::string packageFolder = world.folder / "PkgRes/Res";
    const std::string updateFolder = world.folder / "Res/Res";
    std::unique_ptr<Quillo::Orbek> orbek;
    std::vector<int> steps;
    std::vector<float> fractions;

private:
    std::map<std::string, size_t> m_rangesSeen;
};
