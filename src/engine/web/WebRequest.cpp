/*
 * Brings the results of background transfers to the main thread. Creating a request starts its
 * transfer, and a shared list holds the request until it is done. PollAll visits the list in the
 * input phase of each frame; there Poll runs the progress callback, watches the time limits and,
 * once the transfer is done, takes over its result and finishes. At shutdown the remaining
 * requests are aborted and the HTTP thread is stopped.
 */
#include "engine/web/WebRequest.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "engine/web/HttpThread.h"
#include "engine/web/WebTransfer.h"

namespace vantor {
namespace {

auto& Running() {
    return Forever<std::vector<std::shared_ptr<WebRequest>>>();
}

// The list is emptied first, so these requests are not polled again. Cancelling before Stop lets
// their transfers record Aborted as the reason.
void AbortAll() {
    for (const auto& request : std::exchange(Running(), {})) request->Abort();
    HttpThread::Stop();
}

const FrameLoop::System kPoll(Phase::Input, "web requests", WebRequest::PollAll);
const FrameLoop::System kClose(Phase::Shutdown, "web requests", AbortAll);

}  // namespace

// The address is copied before `options` is moved from, which relies on m_url being declared ahead
// of m_transfer.
WebRequest::WebRequest(WebOptions options)
    : m_url(options.url), m_transfer(WebTransfer::Start(std::move(options))) {}

std::shared_ptr<WebRequest> WebRequest::Send(WebOptions options) {
    // The constructor is private, so std::make_shared cannot be used.
    return Running().emplace_back(new WebRequest(std::move(options)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeout) {
    return Send({.url = std::move(url), .timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(std::string url, std::string savePath, float timeout) {
    return Send({.url = std::move(url), .savePath = std::move(savePath), .timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url, float timeout) {
    return Send({.url = std::move(url), .isHead = true, .timeout = timeout});
}

// With 50 of 200 bytes it is 0.25. An unknown (-1) or zero length gives 0 until the request is
// done.
float WebRequest::Progress() const {
    if (IsDone()) return 1;
    const std::int64_t length = ContentLength();
    return length > 0 ? std::min(1.0f, static_cast<float>(DownloadedBytes()) / length) : 0;
}

std::int64_t WebRequest::DownloadedBytes() const {
    return m_transfer->Received();
}

std::int64_t WebRequest::ContentLength() const {
    return m_transfer->Announced();
}

void WebRequest::Abort() {
    m_transfer->Cancel(WebFailure::Aborted);
}

std::string WebRequest::Text() const {
    return text::Decode(m_body);
}

void WebRequest::PollAll() {
    // By index, since a callback may send more; those wait for the next frame.
    auto& running = Running();
    for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->Poll();
    // Erased only after the loop, so that the indices hold while callbacks run.
    std::erase_if(running, [](const auto& request) { return request->IsDone(); });
}

void WebRequest::Poll() {
    // Read before Watch: if the transfer is done by now, Watch sees its final byte count, so the
    // last progress call comes before the finish. One that ends in between waits for the next
    // frame.
    const bool isDone = m_transfer->IsDone();
    if (m_transfer->Watch()) Guarded("the progress of a web request", onProgress);
    if (!isDone) return;

    WebResult result = m_transfer->TakeResult();
    m_url = std::move(result.url);
    m_failure = result.failure;
    m_error = std::move(result.error);
    m_status = result.status;
    m_body = std::move(result.body);
    // Lets go of whatever the callback holds, which may be this very request.
    onProgress = nullptr;
    // Comes last, so that whoever waited finds the results in place.
    Finish();
}

void WebRequest::Describe(Type<WebRequest>& type) {
    type.Base<Operation>();
    type.Member("Get", &WebRequest::Get, "url, timeout = 0");
    type.Member("GetToFile", &WebRequest::GetToFile, "url, savePath, timeout = 0");
    type.Member("Head", &WebRequest::Head, "url, timeout = 0");
    VANTOR_MEMBERS(type, onProgress, Abort);
    VANTOR_GETTERS(type, DownloadedBytes, ContentLength, Url, HasFailed, Failure, ErrorText, ResponseCode,
                   Data, Text);
}

VANTOR_TYPE(WebRequest);
VANTOR_ENUM(WebFailure, None, Network, Status, Length, Digest, Storage, TimedOut, Aborted);

}  // namespace vantor
