#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/io/Digest.h"
#include "engine/io/File.h"
#include "engine/web/WebOptions.h"

namespace vantor {

struct WebResult {
    WebFailure failure = WebFailure::None;
    std::string error;  ///< Empty exactly when nothing failed.
    std::string url;    ///< After redirects.
    int status = 0;     ///< 0 when no answer came.
    Bytes body;
    std::string md5;  ///< Only when the options ask for one.
};

/// The part of a request that runs off the main thread. The app uses it through WebRequest; a program
/// without frames uses Fetch. A file's bytes are hashed and written on the pool, so that a slow storage
/// holds up no other transfer.
class WebTransfer : public std::enable_shared_from_this<WebTransfer> {
public:
    static std::shared_ptr<WebTransfer> Start(WebOptions options);
    /// Blocks until the transfer has ended. Any thread.
    static WebResult Fetch(WebOptions options);

    explicit WebTransfer(WebOptions options);

    // For the thread that started it.

    const WebOptions& Options() const { return m_options; }
    std::int64_t Received() const { return m_received; }
    /// The length that the answer announced; -1 when it has not.
    std::int64_t Announced() const { return m_announced; }
    bool IsDone() const { return m_isDone; }
    WebResult TakeResult() { return std::move(m_result); }
    /// Applies the time-outs. True when bytes have arrived since the last call.
    bool Watch();
    /// Asks it to end. One that has all its bytes already still succeeds.
    void Cancel(WebFailure reason);

    // For the thread that carries the bytes.

    bool IsCancelled() const { return m_cancelReason != WebFailure::None; }
    /// `contentRange` is the value of that header. These two give false once the transfer has failed.
    bool BeginAnswer(int status, std::int64_t length, std::string_view contentRange);
    bool Accept(ByteView bytes);
    /// Whether the storage is so far behind that the carrier should hold back. It is woken when that ends.
    bool IsBacklogged() const;
    /// The first failure counts.
    void Fail(WebFailure failure, std::string error);
    /// No more bytes will come. The rest happens on the pool.
    void End(std::string finalUrl);

private:
    void ReadLocalFile();
    void CheckRange(int status, std::string_view contentRange);
    bool Count(ByteView bytes);
    void Enqueue(ByteView bytes, bool isLast);
    void StoreBacklog();
    void Store(ByteView bytes);
    void Conclude();
    void CheckAndCommit();

    const WebOptions m_options;
    std::atomic<std::int64_t> m_received = 0;
    std::atomic<std::int64_t> m_announced = -1;
    std::atomic<WebFailure> m_cancelReason = WebFailure::None;
    std::atomic<bool> m_isDone = false;
    std::atomic<bool> m_hasFailed = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_doneSignal;
    Bytes m_backlog;  ///< Received for a file, and not yet taken by the pool.
    bool m_isStoring = false;
    bool m_hasEnded = false;

    // The starter's.
    double m_startTime;
    double m_progressTime;
    std::int64_t m_watchedBytes = 0;

    // The carrier's and the pool's, until it is done.
    WebResult m_result;
    std::optional<std::int64_t> m_dueSize;
    std::optional<Digest> m_digest;
    std::optional<OutputFile> m_draft;
};

}  // namespace vantor
