/*
 * Sends web requests and turns the end of each into one call of the handler for its kind. Send
 * ties the client, a WebRequest and a Calculagraph timer together, and their handlers keep the
 * client alive. A success, or any end of a file transfer, goes to OnCompleted; other failures are
 * left to the timer, which calls OnTimeOver. A handler is emptied when it is called, so it must be
 * set again for the next request.
 */
#include "update/package/DWKWebClient.h"

#include "engine/meta/Type.h"

using namespace vantor;

namespace Quillo {
namespace {

// The handler is emptied before it runs, so one that sets a new handler for the next request does
// not lose it afterwards.
template <class Handlers, class... Arguments>
void CallOnce(Handlers& handlers, const Arguments&... arguments) {
    std::exchange(handlers, nullptr)(arguments...);
}

using BodyHandler = Callback<void(DWKWebClient::Body)>;
using BytesHandler = Callback<void(Bytes)>;

/// The script takes a body as bytes, which are empty where native code sees none.
template <BodyHandler DWKWebClient::*kHandlers>
void DescribeBodyHandlers(Type<DWKWebClient>& type, const char* name) {
    type.Property(
        name,
        +[](DWKWebClient& self) {
            // An unset handler comes back empty, since a wrapper around it would look set to the
            // script.
            if (!(self.*kHandlers)) return BytesHandler();
            return BytesHandler([handlers = self.*kHandlers](const Bytes& body) {
                handlers(std::make_shared<const Bytes>(body));
            });
        },
        +[](DWKWebClient& self, BytesHandler handlers) {
            BodyHandler& stored = self.*kHandlers;
            stored = nullptr;
            if (handlers)
                stored = [handlers](const DWKWebClient::Body& body) { handlers(body ? *body : Bytes()); };
        });
}

}  // namespace

DWKWebClient::DWKWebClient(std::int64_t from, std::int64_t to, int timeout) : m_timerSeconds(timeout) {
    demands.isHttpOnly = true;
    // 0 to 99 asks for 100 bytes; the default 0, 0 sets no range.
    if (from < to) demands.range = ByteRange{from, to};
    SetTimeout(timeout);
}

DWKWebClient::Task DWKWebClient::DownloadFileTaskAsyncTimeout(std::string address, std::string path) {
    return Send(Kind::File, std::move(address), std::move(path));
}

DWKWebClient::Task DWKWebClient::Send(Kind kind, std::string address, std::string path) {
    url = address;
    if (kind == Kind::File) savePath = path;
    WebOptions options = demands;
    options.url = std::move(address);
    options.savePath = std::move(path);
    const Task request = WebRequest::Send(std::move(options));

    const auto self = shared_from_this();
    const auto timer = Calculagraph::GetTimer(self);
    // The timer ignores 0 or less and stays at its own 10, which equals defaultTimeout.
    timer->SetTimeout(m_timerSeconds);
    // Weak, because the request's own handlers hold the timer, and a strong pointer would close a
    // circle.
    timer->TimeOver += [self, weak = std::weak_ptr(request)](const Any&) { self->OnTimeOver(weak.lock()); };
    timer->Start();

    request->onProgress = [timer] { timer->Reset(); };
    request->WhenDone([self, kind, timer, &done = *request] {
        // The timer runs on after this return. With a time-out of 10, a string request that fails
        // 2 seconds after its last progress gets its empty text some 8 seconds later.
        if (done.HasFailed() && kind != Kind::File) return;
        timer->TimeOver = nullptr;  // Which takes it off the list.
        self->OnCompleted(kind, done);
    });
    return request;
}

void DWKWebClient::OnCompleted(Kind kind, WebRequest& request) {
    const auto takeBody = [&] { return Body(std::make_shared<Bytes>(request.TakeData())); };
    switch (kind) {
        case Kind::File: return CallOnce(OnFinishCallBack);
        case Kind::Text: return CallOnce(OnDLStringFinishCallBack, request.Text());
        case Kind::Data: return CallOnce(OnDLDataFinishCallBack, takeBody());
        case Kind::Stream: return CallOnce(OnOpenReadFinishCallBack, takeBody());
    }
}

// The kind is not known here, so every handler still set gets its empty value. The request is null
// if it has already gone.
void DWKWebClient::OnTimeOver(const Task& request) {
    if (request) request->Abort();
    CallOnce(OnFinishCallBack);
    CallOnce(OnDLStringFinishCallBack, std::string());
    CallOnce(OnDLDataFinishCallBack, Body());
    CallOnce(OnOpenReadFinishCallBack, Body());
}

VANTOR_TYPE(DWKWebClient, [](Type<DWKWebClient>& type) {
    // The 10 is text here, so it must change together with defaultTimeout.
    type.Constructor<std::int64_t, std::int64_t, int>("from = 0, to = 0, timeout = 10");
    VANTOR_CONSTANTS(type, defaultTimeout);
    VANTOR_PROPERTIES(type, Timeout);
    VANTOR_MEMBERS(type, OnFinishCallBack, OnDLStringFinishCallBack, url, savePath,
                   DownloadStringAsyncTimeout, DownloadDataAsyncTimeout, OpenReadTaskAsyncTimeout);
    type.Member("DownloadFileTaskAsyncTimeout", &DWKWebClient::DownloadFileTaskAsyncTimeout, "url, path");
    DescribeBodyHandlers<&DWKWebClient::OnDLDataFinishCallBack>(type, "OnDLDataFinishCallBack");
    DescribeBodyHandlers<&DWKWebClient::OnOpenReadFinishCallBack>(type, "OnOpenReadFinishCallBack");
});

}  // namespace Quillo
