#pragma once

#include "engine/web/WebRequest.h"
#include "update/package/Calculagraph.h"

namespace Quillo {

/// The package updater's web client: http and https only, one operation at a time, which is cancelled
/// after a time without progress. It is held by std::shared_ptr, and lives on until it has called back.
/// Main thread only.
///
/// Each callback is called once. That of a file is called however the transfer ends; after a failure
/// the others get their empty value only when the time-out has passed, which paces the next try.
class DWKWebClient : public std::enable_shared_from_this<DWKWebClient> {
public:
    using Task = std::shared_ptr<vantor::WebRequest>;
    using Body = std::shared_ptr<const vantor::Bytes>;

    static constexpr int defaultTimeout = 10;  ///< Seconds.

    /// Asks for the bytes `from` to `to`, inclusive, when `from` is the lesser.
    explicit DWKWebClient(std::int64_t from = 0, std::int64_t to = 0, int timeout = defaultTimeout);

    vantor::Action OnFinishCallBack;
    vantor::Callback<void(std::string)> OnDLStringFinishCallBack;
    vantor::Callback<void(Body)> OnDLDataFinishCallBack;
    vantor::Callback<void(Body)> OnOpenReadFinishCallBack;

    /// What its requests start from: the range, and what else an answer must be like.
    vantor::WebOptions demands;
    std::string url;       ///< Of the last request.
    std::string savePath;  ///< Of the last file download.

    int Timeout() const { return static_cast<int>(demands.stallTimeout); }
    /// For later requests, but not for the timer. 0 or less is the default.
    void SetTimeout(int seconds) { demands.stallTimeout = seconds > 0 ? seconds : defaultTimeout; }

    Task DownloadFileTaskAsyncTimeout(std::string address, std::string path);
    Task DownloadStringAsyncTimeout(std::string address) { return Send(Kind::Text, std::move(address)); }
    Task DownloadDataAsyncTimeout(std::string address) { return Send(Kind::Data, std::move(address)); }
    Task OpenReadTaskAsyncTimeout(std::string address) { return Send(Kind::Stream, std::move(address)); }

private:
    enum class Kind { File, Text, Data, Stream };

    Task Send(Kind kind, std::string address, std::string path = "");
    void OnCompleted(Kind kind, vantor::WebRequest& request);
    void OnTimeOver(const Task& request);

    int m_timerSeconds;
};

}  // namespace Quillo
