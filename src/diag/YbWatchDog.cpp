/*
 * Logs how long a block of work took by the local clock. The constructor takes the start time and
 * Dispose logs the difference; it must be called explicitly, as no destructor does it.
 */
#include "diag/YbWatchDog.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

using namespace vantor;

YbWatchDog::YbWatchDog(std::string desc) : mDesc(std::move(desc)), mStartTime(Clock::LocalNow()) {}

void YbWatchDog::Dispose() const {
    const DateTime now = Clock::LocalNow();
    Log::Info("<color=green>### {0}  StartTime: {1} EndTime:{2} UseTime:{3}</color>", mDesc,
              mStartTime.ToText(), now.ToText(),
              (now.Ticks() - mStartTime.Ticks()) / DateTime::kTicksPerSecond);
}

void YbWatchDog::RecordPorcessTime(const std::string& desc) {
    Log::Info("<color=blue>### {0} {1}</color>", desc, Clock::LocalNow().ToText());
}

VANTOR_TYPE(YbWatchDog, [](Type<YbWatchDog>& type) {
    type.ForAnyThread();
    type.Constructor<std::string>("desc");
    VANTOR_MEMBERS(type, Dispose, RecordPorcessTime);
});
