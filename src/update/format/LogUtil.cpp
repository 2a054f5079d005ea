#include "update/format/LogUtil.h"

#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace Quillo {

void LogUtil::RegisterLogHandler(Handler handler) {
    vantor::Forever<Handler>() = std::move(handler);
}

void LogUtil::Relay(std::string_view message, LogType type) {
    const Handler handler = vantor::Forever<Handler>();
    if (!handler) return;
    const std::string line = fmt::format("{} Orbek {}", vantor::Clock::LocalNow().ToText(), message);
    vantor::Guarded("the package updater's log handler", [&] { handler(line, type); });
}

VANTOR_ENUM(LogType, Error, Warning, Log, Exception);

VANTOR_TYPE(LogUtil, [](vantor::Type<LogUtil>& type) {
    VANTOR_MEMBERS(type, RegisterLogHandler, UnRegisterLogHandler, Log, Warning, Error);
});

}  // namespace Quillo
