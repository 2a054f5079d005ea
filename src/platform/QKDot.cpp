#include "platform/QKDot.h"

#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "engine/web/WebRequest.h"
#include "host/EnvUtils.h"
#include "host/StartCoroutineManager.h"

using namespace vantor;

namespace {

constexpr float kRetryDelay = 5;

const Setting<std::string> quickDotURL("funnel.url");

/// So that no value can add a key to the query, or end it.
std::string Escaped(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const bool isPlain = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ||
                             std::string_view("-._~").find(c) != std::string_view::npos;
        escaped += isPlain ? std::string(1, c) : "%" + text::ToHex(AsBytes({&c, 1}));
    }
    return escaped;
}

}  // namespace

void QKEvent::Init() {
#define ORVALEN_FUNNEL_ID(name, code, id) {code, id},
    EventNameToID = {ORVALEN_FUNNEL_EVENTS(ORVALEN_FUNNEL_ID)};
}

QKDot& QKDot::Instance() {
    return Forever<QKDot>();
}

void QKDot::Init(const SdkText& openId, const SdkText& deviceId, const SdkText& channelCode) {
    QKEvent::Init();
    m_openId = openId;
    m_deviceId = deviceId.value_or("");
    m_channelCode = channelCode.value_or("");
    m_failures.clear();
    if (!openId.value_or("").empty() || !m_deviceId.empty()) mIsInit = true;
    Log::Info(text::Format("QKDot.Init init:{0} openid:{1}", mIsInit, openId));
}

void QKDot::RecordDot(const std::string& eventCode) {
    if (mIsInit && nOfEndRecord < 2 && !quickDotURL->empty())
        StartCoroutineManager::inst->ProcessFun(Report(eventCode));
}

void QKDot::Update() {
    const auto due = std::ranges::find_if(m_failures, [](const QKEventReport& failure) {
        return !failure.InReporting && Clock::Time() - failure.ReportTIme > kRetryDelay;
    });
    if (due == m_failures.end()) return;
    due->ReportTIme = Clock::Time();
    due->InReporting = true;
    RecordDot(due->code);
}

Routine QKDot::Report(std::string eventCode) {
    const auto id = QKEvent::EventNameToID.find(eventCode);
    if (id == QKEvent::EventNameToID.end()) throw Error("\"{}\" is not a funnel event", eventCode);
    const std::string url =
        text::Format("{0}?channelId={1}&deviceId={2}&openId={3}&eventType={4}&eventId={5}", *quickDotURL,
                     Escaped(m_channelCode), Escaped(m_deviceId), Escaped(m_openId.value_or("")),
                     Escaped(eventCode), id->second);
    const auto request = WebRequest::Get(url);
    co_await request;

    const bool isLogged = EnvUtils::IsDevelopmentOrEditor() || EnvUtils::IsCustomAccout();
    const auto failure = std::ranges::find(m_failures, eventCode, &QKEventReport::code);
    if (request->HasFailed()) {
        (failure == m_failures.end() ? m_failures.emplace_back(QKEventReport{eventCode, Clock::Time()})
                                     : *failure)
            .InReporting = false;
        if (isLogged) Log::Error("### QKDot {},{}, {}", eventCode, request->ErrorText(), url);
        co_return;
    }
    if (failure != m_failures.end()) m_failures.erase(failure);
    if (isLogged) Log::Error("<color=green>### QKDot upload {}</color>", eventCode);
    if (eventCode == QKEvent::EVENT_MAIN_UI_LOADED || eventCode == QKEvent::EVENT_ENTER_GAME) ++nOfEndRecord;
}

#define ORVALEN_FUNNEL_MEMBER(name, code, id) type.Constant(#name, code);

VANTOR_TYPE(QKEvent, [](Type<QKEvent>& type) {
    ORVALEN_FUNNEL_EVENTS(ORVALEN_FUNNEL_MEMBER)
    VANTOR_MEMBERS(type, Init, EventNameToID);
});

VANTOR_TYPE(QKDot, [](Type<QKDot>& type) {
    VANTOR_GETTERS(type, Instance, openId);
    VANTOR_MEMBERS(type, RecordDot, Update);
    type.Member("Init", &QKDot::Init, "openId, deviceId, channelCode");
});
