#include "update/cdn/ClientCfg.h"

#include <nlohmann/json.hpp>

#include "diag/OutLog.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "host/StartCoroutineManager.h"
#include "update/cdn/URLConfig.h"
#include "update/format/JsonRecord.h"

using namespace vantor;

namespace {

std::vector<ClientCfg> ReadRecords(std::string_view text) {
    constexpr std::string_view kSource = "the client configuration";
    Json document = ParseJson(text, kSource);
    if (!document.is_object() || !document.contains("clientcfg")) {
        throw FormatError("{} has no \"clientcfg\"", kSource);
    }
    return ReadJsonRecords<std::vector<ClientCfg>>(std::move(document["clientcfg"]), kSource);
}

void TakeAnswer(const std::string& url, const WebRequest& request) try {
    if (request.HasFailed()) return Log::Error("### {} {}", request.ErrorText(), request.Url());

    const std::string platform = URLConfig::Instance().GetPlatform();
    const std::string channel = URLConfig::Instance().GetChannel();
    const std::string& version = GfxLogicBrige::Instance().GameVersion;
    ClientCfg::MyClientCfg = ClientCfg::Choose(request.Text(), platform, channel);
    if (ClientCfg::MyClientCfg) {
        Log::Info("######## MyClientCfg: {} AppVer:{}", ClientCfg::MyClientCfg->ToString(), version);
    } else {
        const std::string line = fmt::format("### platform:{} channel:{} MyClientCfg Is Null. {} {}",
                                             platform, channel, url, version);
        OutLog::Log(OutLog::kShownLevel, {line});
        Log::Warning(line);
    }
} catch (const std::exception& error) {
    Log::Error("#### {} {}", url, error.what());
}

}  // namespace

void ClientCfg::GetClientCfg(Callback<void(bool)> onCallback) {
    const std::string url = URLConfig::Instance().GetClientCfgURL();
    StartCoroutineManager::inst->StartRoutine(Download(url, [=](const std::shared_ptr<WebRequest>& request) {
        TakeAnswer(url, *request);
        onCallback(MyClientCfg != nullptr);
    }));
}

Routine ClientCfg::Download(std::string url, DownloadHelper::RequestCallback callback) {
    const auto request = WebRequest::Get(url);
    co_await request;
    callback(request);
}

std::shared_ptr<ClientCfg> ClientCfg::Choose(std::string_view document, const std::string& platform,
                                             const std::string& channel) {
    const std::vector<ClientCfg> records = ReadRecords(document);
    std::shared_ptr<ClientCfg> fallback;
    for (const ClientCfg& record : records) {
        if (record.platform != platform) continue;
        if (record.channel == channel) return std::make_shared<ClientCfg>(record);
        if (record.channel == "default" || record.channel.empty())
            fallback = std::make_shared<ClientCfg>(record);
    }
    return fallback;
}

bool ClientCfg::IsTiShen() const {
    return text::Trim(App::Version()) == verfortishen;
}

std::string ClientCfg::ToString() const {
    return fmt::format(
        "platform:{},channel:{},fwqlist:{},notice:{},isformal:{},forceudpate:{},verfortishen:{},maintain:{} "
        "respath:{} rescfg:{} numofreq:{} maxnumofreq:{} OpProfileStat:{} OpABProfiler:{}",
        platform, channel, fwqlist, notice, isformal, forceudpate, verfortishen, maintain, respath, rescfg,
        numofautodl, numofrequest, OpProfileStats, OpABProfiler);
}

void ClientCfg::Describe(Type<ClientCfg>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, MyClientCfg, GetClientCfg, ToString, platform, channel, fwqlist, notice, maintain,
                   respath, rescfg, numofautodl, numofrequest, isformal, forceudpate, verfortishen,
                   OpProfileStats, OpABProfiler, pkgInfo, UpdPkgInfo);
    type.Member("Download", &ClientCfg::Download, "url, callback");
    VANTOR_GETTERS(type, IsFormal, IsForceUpdate, IsOpProfileStats, IsOpABProfiler, IsTiShen);
}

VANTOR_TYPE(ClientCfg);
