/*
 * Carries HTTP transfers on one background thread, driven by a libcurl multi handle. Add puts a
 * transfer on a locked waiting list and wakes the thread, which wraps it in an Exchange, feeds the
 * answer to the WebTransfer and ends it when libcurl reports it done, when it is cancelled or when
 * the thread stops. A transfer whose storage lags is paused and resumed on a later round of the
 * loop. The easy handles and the map of running exchanges are used by that thread alone, so they
 * need no lock.
 */
#include "engine/web/HttpThread.h"

#include <curl/curl.h>

#include <map>
#include <thread>
#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/app/Settings.h"
#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/web/WebTransfer.h"

namespace vantor {
namespace {

const Setting<std::string> kCaFile("tls.caFile");

// Reports a wrong path at startup instead of at the first https transfer. An empty setting passes.
void CheckCaFile() {
    if (!kCaFile->empty() && !files::Exists(*kCaFile)) {
        throw UsageError("the setting \"tls.caFile\" names no file: {}", *kCaFile);
    }
}

const FrameLoop::System kCheckSettings(Phase::Startup, "web settings", CheckCaFile);

/// One transfer as libcurl sees it.
class Exchange {
public:
    // libcurl copies the strings given here, so the temporaries may die at once. It keeps the bare
    // pointers to `this` and m_error, so an Exchange must stay at one address while its handle
    // lives.
    explicit Exchange(std::shared_ptr<WebTransfer> transfer) : m_transfer(std::move(transfer)) {
        const WebOptions& options = m_transfer->Options();
        // Only spaces are escaped: "a b" is sent as "a%20b", and a "%20" already there stays as it
        // is.
        Set(CURLOPT_URL, text::Replace(options.url, " ", "%20").c_str());
        // curl_easy_setopt is variadic, so a number must have exactly the type that libcurl reads,
        // here long.
        Set(CURLOPT_NOBODY, long{options.isHead});
        if (options.range) {
            Set(CURLOPT_RANGE, fmt::format("{}-{}", options.range->first, options.range->last).c_str());
        }
        // Both lists are needed: the first covers the address asked for, the second those that
        // redirects lead to.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        // This replaces the system's bundle, but its folder of roots stays trusted.
        if (!kCaFile->empty()) Set(CURLOPT_CAINFO, kCaFile->c_str());
        // A paused HTTP/2 stream would go on gathering in memory.
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        // Without this libcurl may use signals for its timeouts, which does not work in a program
        // of several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TCP_KEEPALIVE, 1L);
        Set(CURLOPT_BUFFERSIZE, 256L << 10);
        Set(CURLOPT_ERRORBUFFER, m_error);
        Set(CURLOPT_PREREQFUNCTION, &OnRequest);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBytes);
        Set(CURLOPT_WRITEDATA, this);
    }
    ~Exchange() { curl_easy_cleanup(m_easy); }

    CURL* Easy() const { return m_easy; }

    /// Resumes it when it may. Anything but CURLE_OK means that it is to end.
    CURLcode Tend() {
        if (m_transfer->IsCancelled()) return CURLE_ABORTED_BY_CALLBACK;
        if (!m_isPaused || m_transfer->IsBacklogged()) return CURLE_OK;
        // Cleared before the call, since curl_easy_pause may deliver the held bytes through
        // OnBytes before it returns, and that may pause the transfer again.
        m_isPaused = false;
        return curl_easy_pause(m_easy, CURLPAUSE_CONT);
    }

    void End(CURLcode code) {
        if (code == CURLE_OK) {
            // An answer without a body, as to a HEAD, never reaches OnBytes, so its status is
            // taken here. After a body this does nothing.
            BeginAnswer();
        } else {
            // If the transfer has already failed, as when OnBytes refused a piece, that earlier
            // reason stands and this one is dropped.
            m_transfer->Fail(WebFailure::Network, *m_error ? m_error : curl_easy_strerror(code));
        }
        // Without a redirect the address comes back just as the caller wrote it, not with its
        // spaces escaped.
        m_transfer->End(Get<long>(CURLINFO_REDIRECT_COUNT) > 0 ? Address() : m_transfer->Options().url);
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_easy, option, value);
    }
    // T must be the type that libcurl writes for `info`, since it gets only an untyped pointer.
    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(m_easy, info, &value);
        return value;
    }
    std::string Address() const {
        const char* address = Get<const char*>(CURLINFO_EFFECTIVE_URL);
        return address ? address : "";
    }

    /// Runs before each request of a chain of redirects.
    static int OnRequest(void* data, char*, char*, int, int) {
        auto& self = *static_cast<Exchange*>(data);
        const bool isSecure = text::ToLower(self.Address()).starts_with("https:");
        // The exchange stores the new scheme and yields the previous one. From http to https to
        // http, the third request finds true stored and is refused; the first request finds false
        // and passes.
        if (std::exchange(self.m_wasSecure, isSecure) && !isSecure) {
            self.m_transfer->Fail(WebFailure::Network, "a redirect leads from https to http");
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    static size_t OnBytes(char* bytes, size_t, size_t count, void* data) {
        auto& self = *static_cast<Exchange*>(data);
        // Asked before anything is counted: libcurl keeps the bytes of a paused call and delivers
        // the same ones again, so taking them here as well would double them.
        self.m_isPaused = self.m_transfer->IsBacklogged();
        if (self.m_isPaused) return CURL_WRITEFUNC_PAUSE;
        const bool goesOn = self.BeginAnswer() && self.m_transfer->Accept(AsBytes({bytes, count}));
        // An error makes libcurl end the transfer, which then comes back through Carrier::Run to
        // End.
        return goesOn ? count : CURL_WRITEFUNC_ERROR;
    }

    // Passes status, length and range on once, before the first body byte. Later calls return true
    // even after a failure, which Accept then reports.
    bool BeginAnswer() {
        if (std::exchange(m_hasAnswer, true)) return true;
        curl_header* range = nullptr;
        // The -1 picks the last request, so headers of earlier redirects do not count.
        const bool hasRange =
            curl_easy_header(m_easy, "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK;
        return m_transfer->BeginAnswer(static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)),
                                       Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T),
                                       hasRange ? range->value : "");
    }

    std::shared_ptr<WebTransfer> m_transfer;
    CURL* m_easy = curl_easy_init();
    char m_error[CURL_ERROR_SIZE] = {};
    bool m_wasSecure = false;
    bool m_hasAnswer = false;
    bool m_isPaused = false;
};

class Carrier {
public:
    Carrier() { curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, 32L); }
    // The flag is set before the wake, so that the loop sees it when its poll returns. The multi
    // handle goes last because Run uses it until the join. The join needs a started thread, which
    // HttpThread::Add ensures by calling Add right after it makes a Carrier.
    ~Carrier() {
        m_isStopping = true;
        Wake();
        m_thread.join();
        curl_multi_cleanup(m_multi);
    }

    void Add(std::shared_ptr<WebTransfer> transfer) {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(transfer));
        // Started by the first transfer; the lock keeps two callers from starting two threads.
        if (!m_thread.joinable()) m_thread = std::thread(&Carrier::Run, this);
        Wake();
    }
    // May be called from any thread. libcurl remembers a wakeup that comes while nobody polls, and
    // the next poll then returns at once.
    void Wake() { curl_multi_wakeup(m_multi); }

private:
    void Run() {
        while (!m_isStopping) {
            TakeWaiting();
            TendAll();
            int count = 0;
            curl_multi_perform(m_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
                // End removes the handle, which invalidates `message`; both of its values are
                // copied into the arguments first.
                if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
            }
            // Returns early on socket activity or a wakeup; otherwise the loop looks again after a
            // second.
            curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers that were added but not yet begun are taken in too, so that they end and
        // nobody waits for them forever.
        TakeWaiting();
        while (!m_running.empty()) End(m_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

    void TakeWaiting() {
        std::vector<std::shared_ptr<WebTransfer>> waiting;
        {
            std::lock_guard lock(m_mutex);
            // Swapped out so that the handles are set up without holding up Add.
            waiting.swap(m_waiting);
        }
        for (auto& transfer : waiting) {
            auto exchange = std::make_unique<Exchange>(std::move(transfer));
            CURL* const easy = exchange->Easy();
            if (curl_multi_add_handle(m_multi, easy) == CURLM_OK) {
                m_running.emplace(easy, std::move(exchange));
            } else {
                exchange->End(CURLE_FAILED_INIT);
            }
        }
    }

    void TendAll() {
        for (auto next = m_running.begin(); next != m_running.end();) {
            // Advanced first, because End takes this element out of the map; iterators to the
            // others stay valid.
            const auto& [easy, exchange] = *next++;
            if (const CURLcode code = exchange->Tend(); code != CURLE_OK) End(easy, code);
        }
    }

    void End(CURL* easy, CURLcode code) {
        curl_multi_remove_handle(m_multi, easy);
        // The extracted node keeps the Exchange alive through its End and destroys it after, by
        // when its easy handle has left the multi handle.
        m_running.extract(easy).mapped()->End(code);
    }

    CURLM* m_multi = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Exchange>> m_running;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<WebTransfer>> m_waiting;
    std::atomic<bool> m_isStopping = false;
    std::thread m_thread;
};

struct State {
    std::mutex mutex;
    std::unique_ptr<Carrier> carrier;
};

}  // namespace

void HttpThread::Add(std::shared_ptr<WebTransfer> transfer) {
    auto& state = Forever<State>();
    std::lock_guard lock(state.mutex);
    // Runs once, under the lock and before the first Carrier makes a handle.
    [[maybe_unused]] static const CURLcode kSetUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!state.carrier) state.carrier = std::make_unique<Carrier>();
    state.carrier->Add(std::move(transfer));
}

void HttpThread::Wake() {
    auto& state = Forever<State>();
    std::lock_guard lock(state.mutex);
    if (state.carrier) state.carrier->Wake();
}

// Joins the thread while holding the mutex, so nothing that runs on that thread may call
// HttpThread, or both would wait for each other.
void HttpThread::Stop() {
    auto& state = Forever<State>();
    std::lock_guard lock(state.mutex);
    state.carrier.reset();
}

}  // namespace vantor
