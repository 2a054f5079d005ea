#pragma once

#include "engine/scene/Component.h"
#include "engine/web/WebRequest.h"

/// Fetches files from the CDN: first from the main root within ten seconds, then once from the second
/// root for as long as it takes. An instance is one download of a list of files. Main thread only.
///
/// A remote name is relative to the roots and gets a cache-buster; any other is requested as it is.
class DownloadHelper {
public:
    using RequestCallback = vantor::Callback<void(std::shared_ptr<vantor::WebRequest>)>;
    using DelegateDownloadFinish = vantor::Callback<void(bool), "DownloadHelper.DelegateDownloadFinish">;
    /// The address of a file's last request, and its error. Scripts rely on the spelling.
    using DelegateDownloadFaileHandler =
        vantor::Callback<void(std::string, std::string), "DownloadHelper.DelegateDownloadFaileHandler">;

    static void Describe(vantor::Type<DownloadHelper>& type);

    /// Appends "?" and the local clock's ticks, even after another "?".
    static std::string AddTimestampToUrl(const std::string& url);

    /// `retWWW` gets the first request when that succeeded, and otherwise the second.
    static vantor::Routine GetCDNWWW(std::string url, RequestCallback retWWW, bool bRemote, bool bByChannel);
    static vantor::Routine GetCDNWWW_File(std::string url, std::string savePath, RequestCallback retWWW,
                                          bool bRemote, bool bByChannel);

    /// The download runs on `host` and ends with it. Whatever `bChannel` says, its addresses have no
    /// channel segment.
    static std::shared_ptr<DownloadHelper> StartDownload(vantor::Ref<vantor::Component> host, std::string url,
                                                         bool bRemote, std::string fileSavePath,
                                                         DelegateDownloadFinish delFun, bool bChannel);
    static std::shared_ptr<DownloadHelper> StartDownload(vantor::Ref<vantor::Component> host,
                                                         std::vector<std::string> urlList, bool bRemote,
                                                         std::vector<std::string> fileSavePathList,
                                                         DelegateDownloadFinish delFun,
                                                         DelegateDownloadFaileHandler delFun2, bool bChannel);

    /// One plain GET into a file. The callback gets the status and the length, or 500 and 0.
    static void UsehttpClient(std::string url, std::string savePath,
                              vantor::Callback<void(int, std::int64_t)> onCallBack);

    /// No further file starts and the end is not reported; files in flight still arrive.
    void Stop() { m_bStop = true; }
    /// Kilobytes. An estimate while files are in flight.
    float AlreadyDownloadSize() const;

private:
    static vantor::Routine DownloadFile(std::shared_ptr<DownloadHelper> self,
                                        vantor::Ref<vantor::Component> host);
    void OnFileDone(size_t index, const vantor::WebRequest& request);

    /// Of whichever running fetch looked last.
    static inline std::int64_t m_downloadingSize = 0;

    std::int64_t m_alreadyDownloadSize = 0;
    std::vector<std::string> m_curUrlArray;
    std::vector<std::string> m_curFilePathArray;
    DelegateDownloadFinish m_curDelFun;
    DelegateDownloadFaileHandler m_DelegateDownloadFaileHandler;
    int m_filesInFlight = 0;
    bool m_hasFailures = false;
    bool m_bIsRemote = false;
    bool m_bStop = false;
};
