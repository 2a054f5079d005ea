/*
 * Takes one answer from the network or a local file into memory or a saved file, and checks it on
 * the way. Network bytes enter through Accept, on the HTTP thread; those for a file pass through a
 * backlog that one pool job at a time writes out. Local files are read and stored within a single
 * pool job. Each route ends in Conclude, which commits or cleans up and then marks the transfer
 * done. The first failure is kept, and it stops further storing.
 */
#include "engine/web/WebTransfer.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"
#include "engine/io/Files.h"
#include "engine/web/HttpThread.h"

namespace vantor {
namespace {

// The size at which the network is paused. The backlog can exceed it by one piece, since it is
// checked before a piece is added.
constexpr size_t kMostBacklog = 512 << 10;

}  // namespace

bool IsHttpAddress(std::string_view url) {
    const std::string start = text::ToLower(url.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

WebTransfer::WebTransfer(WebOptions options)
    : m_options(std::move(options)),
      m_startTime(Clock::RealTime()),
      m_progressTime(m_startTime),
      m_dueSize(m_options.expectedSize) {}

std::shared_ptr<WebTransfer> WebTransfer::Start(WebOptions options) {
    auto transfer = std::make_shared<WebTransfer>(std::move(options));
    // A range such as 100 to 99 holds no bytes, and HTTP cannot ask for that. It ends at once
    // without a request, as an empty answer.
    if (const auto& range = transfer->m_options.range; range && range->last == range->first - 1) {
        transfer->End(transfer->m_options.url);
    } else if (IsHttpAddress(transfer->m_options.url)) {
        HttpThread::Add(transfer);
    } else {
        ThreadPool::Run([transfer] { transfer->ReadLocalFile(); });
    }
    return transfer;
}

// Blocks the caller. It wakes every 100 ms to call Watch, since the time limits are checked
// nowhere else; the signal ends the wait sooner.
WebResult WebTransfer::Fetch(WebOptions options) {
    const auto transfer = Start(std::move(options));
    const auto isDone = [&] { return transfer->IsDone(); };
    while (true) {
        transfer->Watch();
        std::unique_lock lock(transfer->m_mutex);
        if (transfer->m_doneSignal.wait_for(lock, std::chrono::milliseconds(100), isDone)) break;
    }
    return transfer->TakeResult();
}

// Compares the byte count with that of the previous call, so it has to be called regularly for the
// limits to work. A full backlog also returns true, even without new bytes.
bool WebTransfer::Watch() {
    const double now = Clock::RealTime();
    const std::int64_t received = m_received;
    // Waiting for the storage is no stall of the network.
    const bool hasProgressed = std::exchange(m_watchedBytes, received) != received || IsBacklogged();
    if (hasProgressed) m_progressTime = now;

    const auto isOver = [now](double since, double limit) {
        // The small tolerance absorbs rounding: with a limit of 5, an elapsed 4.9999995 is over.
        return limit > 0 && now - since >= limit - 1e-6;
    };
    if (isOver(m_startTime, m_options.timeout) || isOver(m_progressTime, m_options.stallTimeout)) {
        Cancel(WebFailure::TimedOut);
    }
    return hasProgressed;
}

// Only records the reason; the HTTP thread or the local read loop notices it and ends the
// transfer. The first reason stays.
void WebTransfer::Cancel(WebFailure reason) {
    WebFailure none = WebFailure::None;
    if (m_cancelReason.compare_exchange_strong(none, reason)) HttpThread::Wake();
}

void WebTransfer::ReadLocalFile() {
    try {
        if (m_options.isHttpOnly || m_options.range) throw Error("the address is neither http nor https");
        const auto file = InputFile::Open(m_options.url);
        BeginAnswer(200, static_cast<std::int64_t>(file->Size()), "");
        // From 4 KiB to 256 KiB: a file of 100 bytes gets 4096. It is never empty, even for an
        // empty file, so a count of 0 below means the end.
        Bytes buffer(std::clamp<std::uint64_t>(file->Size(), 4 << 10, 256 << 10));
        while (!m_options.isHead && !m_hasFailed) {
            if (IsCancelled()) throw Error("cancelled");
            const size_t count = file->Read(buffer);
            if (count == 0) break;
            if (const ByteView piece = ByteView(buffer).first(count); Count(piece)) Store(piece);
        }
    } catch (const std::exception& error) {
        // After a cancellation, Fail replaces this text with the recorded reason.
        Fail(WebFailure::Network, error.what());
    }
    m_result.url = m_options.url;
    Conclude();
}

bool WebTransfer::BeginAnswer(int status, std::int64_t length, std::string_view contentRange) {
    m_result.status = status;
    m_announced = length;
    if (status < 200 || status > 299) {
        Fail(WebFailure::Status, fmt::format("HTTP status {}", status));
    } else if (m_options.range) {
        CheckRange(status, contentRange);
    }
    return !m_hasFailed;
}

void WebTransfer::CheckRange(int status, std::string_view contentRange) {
    const ByteRange asked = *m_options.range;
    ByteRange got;
    std::int64_t total = -1;
    const int numbers =
        std::sscanf(std::string(contentRange).c_str(), "bytes %18" SCNd64 "-%18" SCNd64 "/%18" SCNd64,
                    &got.first, &got.last, &total);
    const bool endsWithFile = got.last < asked.last && (numbers == 2 || got.last == total - 1);
    // A status of 200 means that the server ignored the range and is sending the whole file.
    if (status != 206 || numbers < 2 || got.first != asked.first ||
        (got.last != asked.last && !endsWithFile)) {
        return Fail(WebFailure::Length,
                    fmt::format("the answer is not the range {}-{}", asked.first, asked.last));
    }
    if (!m_dueSize) m_dueSize = got.last - got.first + 1;
}

// Refuses a piece before any of it is stored: with 100 bytes due and 90 received, a piece of 20
// fails and the count stays at 90.
bool WebTransfer::Count(ByteView bytes) {
    if (m_dueSize && m_received + std::ssize(bytes) > *m_dueSize) {
        Fail(WebFailure::Length, fmt::format("the answer is longer than {} bytes", *m_dueSize));
    }
    if (m_hasFailed) return false;
    m_received += std::ssize(bytes);
    return true;
}

bool WebTransfer::Accept(ByteView bytes) {
    if (!Count(bytes)) return false;
    // Writing to storage here would hold up the other transfers on the HTTP thread, so bytes for a
    // file go to the pool.
    m_options.savePath.empty() ? Store(bytes) : Enqueue(bytes, false);
    return !m_hasFailed;
}

bool WebTransfer::IsBacklogged() const {
    std::lock_guard lock(m_mutex);
    return m_backlog.size() >= kMostBacklog;
}

void WebTransfer::Enqueue(ByteView bytes, bool isLast) {
    std::lock_guard lock(m_mutex);
    m_backlog.insert(m_backlog.end(), bytes.begin(), bytes.end());
    m_hasEnded = isLast;
    // At most one job runs at a time, which keeps the pieces in order and leaves the draft and the
    // digest to one thread. The job holds a share in the transfer.
    if (!std::exchange(m_isStoring, true))
        ThreadPool::Run([self = shared_from_this()] { self->StoreBacklog(); });
}

void WebTransfer::StoreBacklog() {
    Bytes piece;
    std::unique_lock lock(m_mutex);
    while (!m_backlog.empty()) {
        // The two buffers trade places, so new bytes can gather while this piece is written
        // without the lock. Store may call Fail, which takes the same mutex.
        piece.swap(m_backlog);
        lock.unlock();
        // A full backlog may have paused the network, and the swap has just emptied it.
        if (piece.size() >= kMostBacklog) HttpThread::Wake();
        if (!m_hasFailed) Store(piece);
        piece.clear();
        lock.lock();
    }
    // Cleared under the same lock that found the backlog empty, so a later Enqueue starts a new
    // job and no bytes are left behind.
    m_isStoring = false;
    if (!m_hasEnded) return;
    m_backlog = Bytes();
    // Conclude locks the mutex itself.
    lock.unlock();
    Conclude();
}

void WebTransfer::Store(ByteView bytes) try {
    if (m_options.expectedMd5 || m_options.takesMd5) {
        if (!m_digest) m_digest.emplace(Digest::Kind::Md5);
        m_digest->Add(bytes);
    }
    if (m_options.savePath.empty()) {
        m_result.body.insert(m_result.body.end(), bytes.begin(), bytes.end());
        return;
    }
    // The draft is made with the first bytes, so an answer refused by its status creates no file.
    if (!m_draft) {
        files::MakeFolders(files::FolderOf(m_options.savePath));
        m_draft.emplace(m_options.savePath + WebOptions::kDraftSuffix);
    }
    m_draft->Write(bytes);
    m_draft->BeginSync();
} catch (const std::exception& error) {
    Fail(WebFailure::Storage, error.what());
}

void WebTransfer::Fail(WebFailure failure, std::string error) {
    std::lock_guard lock(m_mutex);
    // Later errors are often just consequences, such as libcurl's write error after Accept has
    // returned false.
    if (m_hasFailed.exchange(true)) return;
    if (const WebFailure reason = m_cancelReason; reason != WebFailure::None) {
        failure = reason;
        error = reason == WebFailure::TimedOut ? "the request timed out" : "the request was cancelled";
    }
    m_result.failure = failure;
    m_result.error = std::move(error);
}

void WebTransfer::End(std::string finalUrl) {
    m_result.url = std::move(finalUrl);
    // The empty last piece makes the storing job conclude after all earlier writes. For a body in
    // memory, Conclude runs on the calling thread.
    m_options.savePath.empty() ? Conclude() : Enqueue({}, true);
}

void WebTransfer::Conclude() {
    try {
        // A HEAD answer has no body to measure or save.
        if (!m_hasFailed && !m_options.isHead) CheckAndCommit();
    } catch (const std::exception& error) {
        Fail(WebFailure::Storage, error.what());
    }
    if (m_hasFailed) {
        m_result.body = Bytes();
        // Not through files::Remove: cleaning up after a failure must not fail in its turn.
        if (m_draft) std::remove(m_draft->Path().c_str());
    }
    // The draft is let go before the transfer is marked done, so whoever waited does not find it
    // still open.
    m_draft.reset();

    std::lock_guard lock(m_mutex);
    // Set under the lock, so that Fetch cannot miss the signal between its check and its wait.
    m_isDone = true;
    m_doneSignal.notify_all();
}

void WebTransfer::CheckAndCommit() {
    if (m_dueSize && m_received != *m_dueSize) {
        return Fail(WebFailure::Length,
                    fmt::format("the answer has {} bytes, not {}", Received(), *m_dueSize));
    }
    // No piece came, so Store has not run yet; this call creates the empty file and the digest of
    // no bytes.
    if (m_received == 0) Store({});
    if (m_digest) m_result.md5 = m_digest->Finish();
    if (m_options.expectedMd5 && m_result.md5 != m_options.expectedMd5) {
        return Fail(WebFailure::Digest,
                    fmt::format("the MD5 is {}, not {}", m_result.md5, *m_options.expectedMd5));
    }
    // Store({}) above may have failed to create the draft.
    if (!m_draft || m_hasFailed) return;
    // Synced before the move, so that the final name does not come to stand for bytes that are not
    // yet on the storage.
    m_draft->Sync();
    files::Move(m_draft->Path(), m_options.savePath);
}

}  // namespace vantor
