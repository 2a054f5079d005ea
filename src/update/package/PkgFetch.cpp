#include "update/package/PkgFetch.h"

#include <unordered_set>

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/scene/PoolWork.h"
#include "update/format/LogUtil.h"
#include "update/format/VersionText.h"
#include "update/package/DWKWebClient.h"

using namespace vantor;

namespace Quillo::fetch {
namespace {

constexpr int kTries = 4;

template <class T>
struct Fetch {
    std::string url;
    std::optional<ByteRange> range;
    std::string failedTryPrefix;
    std::string givingUp;
    std::function<T(std::string_view)> parse;  ///< Runs on the pool.
};

template <class T>
RoutineOf<T> Run(Fetch<T> fetch) {
    const double startTime = Clock::RealTime();
    const auto logFailedTry = [&](std::string_view error) {
        const int seconds = static_cast<int>(Clock::RealTime() - startTime);
        LogUtil::Error(fmt::format("{}:{} {}, {}", fetch.failedTryPrefix, seconds, fetch.url, error));
    };

    for (int tries = 0; tries < kTries; ++tries) {
        const auto answer = std::make_shared<std::optional<DWKWebClient::Body>>();
        const auto client = std::make_shared<DWKWebClient>();
        client->demands.range = fetch.range;
        client->OnDLDataFinishCallBack = [answer](const DWKWebClient::Body& body) { *answer = body; };
        const auto request = client->DownloadDataAsyncTimeout(fetch.url);
        co_await request;

        if (request->HasFailed()) logFailedTry(request->ErrorText());
        while (!answer->has_value()) co_await RealSeconds(1);
        if (!**answer) continue;

        const auto parsing =
            OnPool([parse = fetch.parse, body = **answer] { return parse(text::Decode(*body)); });
        try {
            co_return co_await parsing;
        } catch (const FormatError& error) {
            logFailedTry(error.what());
        }
    }
    throw Error(fetch.givingUp);
}

template <class T>
RoutineOf<T> GetText(std::string name, std::string url, std::function<T(std::string_view)> parse) {
    return Run<T>({.url = std::move(url),
                   .failedTryPrefix = name + " UseTime",
                   .givingUp = name + " 多次获取信息失败 nCnt:-1 IsNull:True",
                   .parse = std::move(parse)});
}

PkgInfo ParseDescriptor(std::string_view json) {
    PkgInfo package = ReadDescriptor(json, "the descriptor");
    // The version decides what is installed, and nothing else would notice a damaged one.
    if (!IsVersionText(package.resVer))
        throw FormatError("the descriptor: the version \"{}\" is not four dotted numbers", package.resVer);
    return package;
}

std::vector<std::string> ParseOrder(std::string_view list) {
    const std::string plain = text::Replace(list, "\r", "");
    const auto names = text::Split(plain, '\n');
    return {names.begin(), names.end()};
}

std::vector<DLResInfo> LastOfEachName(std::vector<DLResInfo> entries) {
    std::unordered_set<std::string> seen(entries.size());
    const auto isRepeat = [&](const DLResInfo& entry) { return !seen.insert(entry.fn).second; };
    entries.erase(entries.begin(), std::remove_if(entries.rbegin(), entries.rend(), isRepeat).base());
    return entries;
}

}  // namespace

RoutineOf<PkgInfo> GetWholePkgInfo(std::string url) {
    return GetText<PkgInfo>("GetWholePkgInfo", std::move(url), ParseDescriptor);
}

RoutineOf<PkgInfo> GetUpdatePkgInfo(std::string url) {
    return GetText<PkgInfo>("GetUpdatePkgInfo", std::move(url), ParseDescriptor);
}

RoutineOf<std::vector<DLResInfo>> GetPkgResInfo(UpdatePkgInfo package) {
    // The range ends one byte beyond the index, and so beyond the file; servers cut it short.
    return Run<std::vector<DLResInfo>>({.url = package.pkgUrl,
                                        .range = ByteRange{package.offset, package.offset + package.size},
                                        .failedTryPrefix = "GetPkgResInfo Usetime",
                                        .givingUp = "GetPkgResInfo  Faild -1 pkgUrl:" + package.pkgUrl,
                                        .parse = [package](std::string_view json) {
                                            return LastOfEachName(ReadIndex(json, package, "the index"));
                                        }});
}

RoutineOf<std::vector<std::string>> GetDLResOrder(std::string url) {
    return GetText<std::vector<std::string>>("GetDLResOrder", std::move(url), ParseOrder);
}

}  // namespace Quillo::fetch
