#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Operation.h"
#include "engine/web/WebOptions.h"

namespace vantor {

class WebTransfer;

/// A GET or HEAD of an http or https address, or a read of any location of InputFile. The work is done
/// off the main thread; the request ends in a later frame, before the components' OnFrame, whether or not
/// anyone still holds it. It never throws: a failure is its ErrorText. Main thread only.
///
///     const auto request = WebRequest::Get(url);
///     co_await request;
///     if (!request->HasFailed()) Use(request->Text());
class WebRequest : public Operation {
public:
    static void Describe(Type<WebRequest>& type);

    static std::shared_ptr<WebRequest> Send(WebOptions options);
    /// `timeout` is in seconds for the whole request; 0 is no limit.
    static std::shared_ptr<WebRequest> Get(std::string url, float timeout = 0);
    static std::shared_ptr<WebRequest> GetToFile(std::string url, std::string savePath, float timeout = 0);
    static std::shared_ptr<WebRequest> Head(std::string url, float timeout = 0);

    /// Called in each frame in which bytes have arrived.
    Action onProgress;

    float Progress() const override;
    std::int64_t DownloadedBytes() const;
    /// As the answer announced it; -1 when it has not.
    std::int64_t ContentLength() const;
    /// The request ends soon after, when it has let go of its file.
    void Abort();

    // What follows is known once the request is done.

    /// The address asked for, and then the one that redirects led to.
    const std::string& Url() const { return m_url; }
    bool HasFailed() const { return m_failure != WebFailure::None; }
    WebFailure Failure() const { return m_failure; }
    /// Empty unless it failed. A status other than 2xx is a failure.
    const std::string& ErrorText() const { return m_error; }
    /// 0 without an answer; 200 for a local file that could be opened.
    int ResponseCode() const { return m_status; }
    /// Empty after a failure, and when the body went to a file.
    const Bytes& Data() const { return m_body; }
    Bytes TakeData() { return std::move(m_body); }
    /// Decoded as by text::Decode.
    std::string Text() const;

    /// Ends the requests whose work is done. The frame loop calls this.
    static void PollAll();

private:
    explicit WebRequest(WebOptions options);
    void Poll();

    std::string m_url;
    std::shared_ptr<WebTransfer> m_transfer;
    WebFailure m_failure = WebFailure::None;
    std::string m_error;
    int m_status = 0;
    Bytes m_body;
};

}  // namespace vantor
