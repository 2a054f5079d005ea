#include "update/cdn/DownloadHelper.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/PathConfig.h"
#include "update/cdn/URLConfig.h"

using namespace vantor;

namespace {

constexpr float kFirstTryTimeout = 10;
constexpr int kMostFilesInFlight = 20;

// This one bundle counts for so many bytes fewer than it has.
constexpr std::string_view kDiscountedFile = "972afe5c3861538901ce554291893904ac64c2c9.ab";
constexpr std::int64_t kDiscountedBytes = 2'000'000;

RoutineOf<std::shared_ptr<WebRequest>> Attempt(std::string address, std::string savePath, float timeout,
                                               std::int64_t& bytesSoFar) {
    const auto request = WebRequest::GetToFile(address, savePath, timeout);
    do {
        co_await EndOfFrame();
        bytesSoFar = request->DownloadedBytes();
    } while (!request->IsDone());
    bytesSoFar = 0;
    co_return request;
}

}  // namespace

std::string DownloadHelper::AddTimestampToUrl(const std::string& url) {
    return fmt::format("{}?{}", url, Clock::LocalNow().Ticks());
}

Routine DownloadHelper::GetCDNWWW(std::string url, RequestCallback retWWW, bool bRemote, bool bByChannel) {
    return GetCDNWWW_File(std::move(url), "", std::move(retWWW), bRemote, bByChannel);
}

Routine DownloadHelper::GetCDNWWW_File(std::string url, std::string savePath, RequestCallback retWWW,
                                       bool bRemote, bool bByChannel) {
    const URLConfig& urls = URLConfig::Instance();
    m_downloadingSize = 0;
    std::string address = bRemote ? urls.GetURLCDN(AddTimestampToUrl(url), bByChannel) : url;
    auto request = co_await Attempt(address, savePath, kFirstTryTimeout, m_downloadingSize);
    if (request->HasFailed()) {
        Log::Error("### request url error: {} {}", address, request->ErrorText());
        if (bRemote) address = urls.GetURLCDN2(AddTimestampToUrl(url), bByChannel);
        request = co_await Attempt(address, savePath, 0, m_downloadingSize);
        if (request->HasFailed()) Log::Error("### request url second: {}", address);
    }
    retWWW(request);
}

std::shared_ptr<DownloadHelper> DownloadHelper::StartDownload(Ref<Component> host, std::string url,
                                                              bool bRemote, std::string fileSavePath,
                                                              DelegateDownloadFinish delFun, bool bChannel) {
    return StartDownload(host, {std::move(url)}, bRemote, {std::move(fileSavePath)}, delFun, nullptr,
                         bChannel);
}

std::shared_ptr<DownloadHelper> DownloadHelper::StartDownload(Ref<Component> host,
                                                              std::vector<std::string> urlList, bool bRemote,
                                                              std::vector<std::string> fileSavePathList,
                                                              DelegateDownloadFinish delFun,
                                                              DelegateDownloadFaileHandler delFun2,
                                                              bool /*bChannel*/) {
    const auto list = std::make_shared<DownloadHelper>();
    list->m_curUrlArray = std::move(urlList);
    list->m_curFilePathArray = std::move(fileSavePathList);
    list->m_curDelFun = std::move(delFun);
    list->m_DelegateDownloadFaileHandler = std::move(delFun2);
    list->m_bIsRemote = bRemote;
    host->StartRoutine(DownloadFile(list, host));
    return list;
}

Routine DownloadHelper::DownloadFile(std::shared_ptr<DownloadHelper> self, Ref<Component> host) {
    const auto makeCache = [] { files::MakeFolders(PathConfig::Instance().DownLoadCachePath() + "/Res"); };
    const size_t count = self->m_curUrlArray.size();
    if (count != self->m_curFilePathArray.size() || !Guarded("### DownloadFileError", makeCache)) {
        self->m_curDelFun(false);
        co_return;
    }

    for (size_t next = 0; !self->m_bStop;) {
        if (next == count && self->m_filesInFlight == 0) {
            self->m_curDelFun(!self->m_hasFailures);
            co_return;
        }
        if (next < count && self->m_filesInFlight < kMostFilesInFlight) {
            const size_t index = next++;
            const std::string& path = self->m_curFilePathArray[index];
            // A file that fails must not leave an older one to be taken for it.
            Guarded("### DownloadFile", [&] { files::Remove(path); });
            ++self->m_filesInFlight;
            const auto onDone = [self, index](const auto& request) { self->OnFileDone(index, *request); };
            host->StartRoutine(
                GetCDNWWW_File(self->m_curUrlArray[index], path, onDone, self->m_bIsRemote, false));
        }
        co_await EndOfFrame();
    }
}

void DownloadHelper::OnFileDone(size_t index, const WebRequest& request) {
    --m_filesInFlight;
    if (request.HasFailed()) {
        m_hasFailures = true;
        Log::Error("### DownloadFileError: {} {}", m_curUrlArray[index], request.ErrorText());
        return m_DelegateDownloadFaileHandler(request.Url(), request.ErrorText());
    }
    m_alreadyDownloadSize += request.DownloadedBytes();
    if (m_curFilePathArray[index].find(kDiscountedFile) != std::string::npos) {
        m_alreadyDownloadSize -= kDiscountedBytes;
    }
}

float DownloadHelper::AlreadyDownloadSize() const {
    return static_cast<float>(m_alreadyDownloadSize + m_downloadingSize) / 1024;
}

void DownloadHelper::UsehttpClient(std::string url, std::string savePath,
                                   Callback<void(int, std::int64_t)> onCallBack) {
    const auto request = WebRequest::Send({.url = url, .savePath = std::move(savePath), .isHttpOnly = true});
    request->WhenDone([url, onCallBack, &done = *request] {
        if (!done.HasFailed()) return onCallBack(done.ResponseCode(), done.DownloadedBytes());
        Log::Error("UsehttpClient {}, {}", url, done.ErrorText());
        onCallBack(500, 0);
    });
}

void DownloadHelper::Describe(Type<DownloadHelper>& type) {
    using Texts = std::vector<std::string>;
    VANTOR_MEMBERS(type, AddTimestampToUrl, Stop);
    VANTOR_GETTERS(type, AlreadyDownloadSize);
    type.Member("GetCDNWWW", &GetCDNWWW, "url, retWWW, bRemote, bByChannel");
    type.Member("GetCDNWWW_File", &GetCDNWWW_File, "url, savePath, retWWW, bRemote, bByChannel");
    type.Member("StartDownload",
                Overload<Ref<Component>, std::string, bool, std::string, DelegateDownloadFinish, bool>(
                    &StartDownload),
                "host, url, bRemote, fileSavePath, delFun, bChannel");
    type.Member("StartDownload",
                Overload<Ref<Component>, Texts, bool, Texts, DelegateDownloadFinish,
                         DelegateDownloadFaileHandler, bool>(&StartDownload),
                "host, urlList, bRemote, fileSavePathList, delFun, delFun2, bChannel");
    type.Member("UsehttpClient", &UsehttpClient, "url, savePath, OnCallBack");
}

VANTOR_TYPE(DownloadHelper);
