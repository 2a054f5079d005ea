/*
 * Estimates the server's clock from the device's and answers the game's date questions with it.
 * UpdateTime stores a server time and the local time that belongs to it, and CurServerTime adds
 * the local time that has passed since. GetCurDateTime turns the result into a date, on which the
 * opening windows, refresh keys and day gaps rest. Both bases start at 0, so answers given before
 * the first UpdateTime follow the device. The state is static and has no lock. Describe hands the
 * functions to the scripts, partly under names that exist only there.
 */
#include "net/clock/ServerTimeHelperScriptMain.h"

#include <cmath>
#include <limits>

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/ui/widgets/Label.h"

using namespace vantor;
using Self = ServerTimeHelperScriptMain;
using Ticks = Self::Ticks;

namespace {

// The order fixes the numbers 0 to 4 that callers pass as `eType`, so a new kind belongs at the
// end.
enum RefreshKind { kDailyAtFive, kWeekly, kWeeklyAtFive, kHalfDaily, kDailyAtMidnight };

// Gives a - b. Extreme tick counts from a script could overflow, which is undefined for signed
// integers, so that case becomes an Error naming b as the start and a as the end.
Ticks Difference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) throw Error("the span from {} to {} is too long", b, a);
    return difference;
}

DateTime DateOf(std::int64_t milliseconds) {
    Ticks ticks = 0;
    // A millisecond is 10,000 ticks, so a large value can overflow before DateTime gets to see it.
    if (__builtin_mul_overflow(milliseconds, DateTime::kTicksPerMillisecond, &ticks))
        throw Error("{} ms lie outside the calendar", milliseconds);
    return DateTime(ticks);
}

// Counts full 24-hour spans, cut toward zero, and not the midnights between: from 23:00 to 01:00
// on the next day is 0. It is negative when `to` is a day or more earlier.
int DaysBetween(DateTime from, DateTime to) {
    return static_cast<int>((to.Ticks() - from.Ticks()) / DateTime::kTicksPerDay);
}

int YYYYMMDD(DateTime date) {
    return date.Year() * 10'000 + date.Month() * 100 + date.Day();
}

// Drops the century: 20240305 becomes 240305.
int YYMMDD(DateTime date) {
    return YYYYMMDD(date) % 1'000'000;
}

/// Now, written as the bounds of a daily, weekly or fixed window are.
int WindowValue(ETimeType type) {
    // Server time, read once so that day, hour and minute belong to the same moment.
    const DateTime now = Self::GetCurDateTime();
    // Stays 0 for daily windows and text tips, so 14:30 is 1430.
    int day = 0;
    // DayOfWeek gives Sunday as 0, but weekly bounds end the week with it as 7. Wednesday 14:30 is
    // 31430.
    if (type == ETimeType::EEveryWeek) day = now.DayOfWeek() == 0 ? 7 : now.DayOfWeek();
    // 5 March 14:30 is 305 * 10,000 + 1430 = 3051430.
    if (type == ETimeType::EFixedTime) day = now.Month() * 100 + now.Day();
    return day * 10'000 + now.Hour() * 100 + now.Minute();
}

// The key names the next refresh, with the hour from the device and the day from the server. On 5
// March 2024 it is 24030512 before noon, 24030518 until 18:00 and 24030612 after that. The next
// morning gives 24030612 again, so midnight alone causes no refresh while both clocks show the
// same date.
int HalfDayKey(DateTime serverNow) {
    const int hour = Clock::LocalNow().Hour();
    if (hour >= 18) return YYMMDD(serverNow.AddDays(1)) * 100 + 12;
    return YYMMDD(serverNow) * 100 + (hour < 12 ? 12 : 18);
}

/// Gives the script one part of a date: of now, where `ofNow` names it, and of a tick count.
template <int (DateTime::*kPart)() const>
void DescribePart(Type<Self>& type, const char* ofNow, const char* ofTicks) {
    // A null name leaves out the form for now, as Describe does for year and month.
    if (ofNow)
        type.Extension(
            ofNow, +[](Self&) { return (Self::GetCurDateTime().*kPart)(); });
    type.Extension(
        ofTicks, +[](Self&, Ticks ticks) { return (DateTime(ticks).*kPart)(); }, "ticks");
}

}  // namespace

std::int64_t Self::CurLocalTime() {
    return Clock::LocalNow().Ticks() / DateTime::kTicksPerMillisecond;
}

void Self::UpdateTime(std::int64_t pingTime, std::int64_t pongTime) {
    DateOf(pongTime);  // An answer outside the calendar must not replace a good estimate.
    // Both bases must describe the same moment, the arrival of the answer. If a first ping left at
    // 1,000 and its answer, stamped 5,000, arrives at 1,080, the round trip is 80 and the latency
    // 40, so local 1,080 is paired with server 5,040.
    m_LocalBaseTime = CurLocalTime();
    // Only the low 32 bits count, so a ping time that travelled as an int still serves.
    const auto roundTrip = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_LocalBaseTime) -
                                                     static_cast<std::uint32_t>(pingTime));
    const int sample = roundTrip / 2;
    // Each new sample weighs half: a latency of 40 and a sample of 60 give 50. Zero stands for no
    // estimate yet, so the next sample is then taken whole.
    m_Latency = m_Latency == 0 ? sample : (m_Latency + sample) / 2;
    m_ServerBaseTime = pongTime + m_Latency;
}

DateTime Self::GetCurDateTime() {
    return DateOf(CurServerTime());
}

Ticks Self::GetCurDataTimeTicks() const {
    return Clock::LocalNow().Ticks();
}

Ticks Self::GetDataTimeTicks(int hours, int minutes, int seconds, bool isSameDay, int year, int month,
                             int day) const {
    if (isSameDay) {
        // Read once, so that a midnight between the three lines cannot mix two dates.
        const DateTime now = GetCurDateTime();
        if (year == -1) year = now.Year();
        if (month == -1) month = now.Month();
        if (day == -1) day = now.Day();
    }
    return DateTime(year, month, day, hours, minutes, seconds).Ticks();
}

Ticks Self::AddMinutesToTicks(Ticks ticks, float minutes) {
    // Goes through seconds in double, which keeps fractions of a minute: 1.5 adds 90 seconds.
    return DateTime(ticks).AddSeconds(minutes * 60.0).Ticks();
}

Ticks Self::TicksSinceEpoch(Ticks ticks) {
    return DateTime(ticks).Ticks() - DateTime(DateTime::kUnixEpochTicks).ToLocal().Ticks();
}

int Self::GetYYYYMMDD(Ticks ticks) const {
    return YYYYMMDD(DateTime(ticks));
}

int Self::GetYYYYMMDDHH(Ticks ticks) const {
    const DateTime date = ticks > 0 ? DateTime(ticks) : GetCurDateTime();
    // Computed in 64 bits because the key outgrows an int: 2147123123, the last hour of 2147,
    // still fits, while 2148010100 does not and is refused below.
    const std::int64_t key = std::int64_t{YYYYMMDD(date)} * 100 + date.Hour();
    if (key > std::numeric_limits<int>::max()) throw Error("{} does not fit an int", key);
    return static_cast<int>(key);
}

int Self::GetDaysGapToNow(Ticks ticks) const {
    return DaysBetween(DateTime(ticks), GetCurDateTime());
}

// Counts from midnight of the given day, so yesterday is 1 and today 0. Once today's midnight has
// passed, tomorrow is 0 as well, since the part of a day is cut toward zero.
int Self::GetDaysGapToNow(int year, int month, int day) const {
    return DaysBetween(DateTime(year, month, day), GetCurDateTime());
}

// Negative once the moment has passed by a second or more: 1,500 ms ahead gives 1, and 999 ms ago
// gives 0.
std::int64_t Self::GetDiffSecond(std::int64_t milliseconds) const {
    return Difference(milliseconds, CurServerTime()) / 1000;
}

// The minute within the hour, not the total. Division and remainder both cut toward zero, so a
// span of -125 seconds gives -2 here and -5 from GetTimeSpanBy2Ticks2Seconds.
int Self::GetTimeSpanBy2Ticks2Minute(Ticks tick1, Ticks tick2) const {
    return static_cast<int>(Difference(tick1, tick2) / DateTime::kTicksPerMinute % 60);
}

int Self::GetTimeSpanBy2Ticks2Seconds(Ticks tick1, Ticks tick2) const {
    return static_cast<int>(GetTimeSpanBy2Ticks2Totalseconds(tick1, tick2) % 60);
}

int Self::GetTimeSpanBy2Ticks2Milliseconds(Ticks tick1, Ticks tick2) const {
    return static_cast<int>(Difference(tick1, tick2) / DateTime::kTicksPerMillisecond % 1000);
}

std::int64_t Self::GetTimeSpanBy2Ticks2Totalseconds(Ticks tick1, Ticks tick2) const {
    return Difference(tick1, tick2) / DateTime::kTicksPerSecond;
}

float Self::GetCurTime() const {
    return Clock::Time();
}

float Self::GetCurFixTime() const {
    return FrameLoop::FixedTime();
}

float Self::GetCurDeltaTime() const {
    return Clock::Delta();
}

void Self::SetTimeScale(float scale) const {
    Clock::SetScale(scale);
}

bool Self::IsTrigger_BeginTime(int nType, int nBeginTime) const {
    using enum ETimeType;
    switch (const auto type = static_cast<ETimeType>(nType)) {
        case EEveryDay:
        case ETxtTips:
        case EEveryWeek:
        case EFixedTime: return WindowValue(type) >= nBeginTime;
        // The division leaves the day of a D0000 bound: 30000 is Wednesday. Sunday is 0 here, not
        // the 7 of weekly windows, so this kind does not go through WindowValue.
        case EDayOfWeek: return GetCurDateTime().DayOfWeek() == nBeginTime / 10'000;
        default: return false;
    }
}

// True while the end still lies ahead. A daily end of 1800 still holds at 18:00 and fails at
// 18:01; a weekly end of 31800 already fails on Wednesday at 18:00.
bool Self::IsTrigger_EndTime(int nType, int nEndTime) const {
    using enum ETimeType;
    switch (const auto type = static_cast<ETimeType>(nType)) {
        case EEveryDay:
        case ETxtTips: return WindowValue(type) <= nEndTime;
        case EEveryWeek:
        case EFixedTime: return WindowValue(type) < nEndTime;
        default: return false;
    }
}

bool Self::IsInOpenTime(int nType, int nStartTime, int nEndTime) const {
    using enum ETimeType;
    const auto type = static_cast<ETimeType>(nType);
    // The remaining kinds count as open whatever their bounds, including EDayOfWeek and ETxtTips,
    // which IsTrigger_BeginTime does compare.
    if (type != EEveryDay && type != EEveryWeek && type != EFixedTime) return true;
    const int now = WindowValue(type);
    // The start must not be above the end: a daily window from 2200 to 200 matches no minute.
    return nStartTime <= now && (type == EEveryDay ? now <= nEndTime : now < nEndTime);
}

int Self::CheckRefreshTime(int nLastRefreshTime, int eType) const {
    const DateTime now = GetCurDateTime();
    // Moving the clock back five hours puts the change of day at 05:00: on 6 March 2024, 04:59
    // still gives 240305 and 05:00 gives 240306.
    const auto fiveHoursAgo = [&] { return now.AddTicks(-5 * DateTime::kTicksPerHour); };
    switch (eType) {
        case kDailyAtFive: return YYMMDD(fiveHoursAgo());
        case kWeekly: return WeekOfTicks(now.Ticks());
        case kWeeklyAtFive: return WeekOfTicks(fiveHoursAgo().Ticks());
        case kHalfDaily: return HalfDayKey(now);
        case kDailyAtMidnight: return YYMMDD(now);
        // Handing back the caller's own key means that no refresh is due.
        default: return nLastRefreshTime;
    }
}

// The anchor is a Monday, so the number changes as Monday begins: 13 January 1980 is week 0 and
// the 14th is week 1.
int Self::WeekOfTicks(Ticks ticks) {
    return DaysBetween(DateTime(1980, 1, 7), DateTime(ticks)) / 7;
}

std::string Self::FormatTime(double seconds) const {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 too.
    if (!(seconds > 0)) seconds = 0;
    const double hours = seconds / 3600;
    // Handled as a double, before the cast below, so a duration too long for an int never reaches
    // it. Without the floor, 25.7 hours would be rounded to "26h".
    if (hours > 24) return fmt::format("{:.0f}h", std::floor(hours));
    const int whole = static_cast<int>(seconds);
    // The comparisons are strict, so exactly 3600 seconds read "60m00s" and exactly a day reads
    // "24h00m".
    if (hours > 1) return fmt::format("{}h{:02}m", whole / 3600, whole / 60 % 60);
    if (whole >= 60) return fmt::format("{}m{:02}s", whole / 60, whole % 60);
    return fmt::format("{}s", whole);
}

std::string Self::GetFormatTimeSFM(int nTime) const {
    const int seconds = std::max(nTime, 0);
    // The minutes are not capped at an hour: 3661 gives "61:01".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void Self::SetLabelWithMinuteAndSecond(Ref<Label> label, Ticks endTimeTicks, Ticks curTimeTicks) const {
    // Once the end has passed, the span becomes zero and the label stays at "00:00" instead of
    // showing negative parts.
    const Ticks end = std::max(endTimeTicks, curTimeTicks);
    label->SetText(fmt::format("{:02}:{:02}", GetTimeSpanBy2Ticks2Minute(end, curTimeTicks),
                               GetTimeSpanBy2Ticks2Seconds(end, curTimeTicks)));
}

std::string Self::getStrTime() const {
    return Clock::LocalNow().ToText("HH:mm");
}

std::string Self::SetEnterBtnCoordinate(int x, int z) const {
    return fmt::format("{}.{}", x, z);
}

void Self::Describe(Type<Self>& type) {
    type.Constructor<>();
    VANTOR_GETTERS(type, CurLocalTime, CurServerTime);
    VANTOR_MEMBERS(type, GetPingTime, GetCurDataTimeTicks, TicksSinceEpoch, GetYYYYMMDD, GetYYYYMMDDHH,
                   GetDiffSecond, GetCurTime, GetCurFixTime, GetCurDeltaTime, SetTimeScale, WeekOfTicks,
                   FormatTime, GetFormatTimeSFM, getStrTime);
    type.Member("UpdateTime", &UpdateTime, "pingTime, pongTime");

    DescribePart<&DateTime::Year>(type, nullptr, "GetYearWithTicks");
    DescribePart<&DateTime::Month>(type, nullptr, "GetMonthWithTicks");
    DescribePart<&DateTime::Day>(type, "GetCurDay", "GetDayWithTicks");
    DescribePart<&DateTime::Hour>(type, "GetCurHour", "GetHourWithTicks");
    DescribePart<&DateTime::Minute>(type, "GetCurMinute", "GetMinuteWithTicks");
    DescribePart<&DateTime::Second>(type, "GetCurSecond", "GetCurSecondWithTicks");
    DescribePart<&DateTime::Millisecond>(type, "GetMillisecond", "GetMillisecondWithTicks");
    type.Member("GetDataTimeTicks", &Self::GetDataTimeTicks,
                "hours, minutes, seconds, isSameDay, year, month, day");
    type.Member("AddMinutesToTicks", &AddMinutesToTicks, "ticks, minutes");
    // Both overloads share one script name, so the parameter types pick the function for each
    // entry.
    type.Member("GetDaysGapToNow", Overload<Ticks>(&Self::GetDaysGapToNow), "ticks");
    type.Member("GetDaysGapToNow", Overload<int, int, int>(&Self::GetDaysGapToNow), "year, month, day");

    const char* const span = "tick1, tick2";
    type.Member("GetTimeSpanBy2Ticks2Minute", &Self::GetTimeSpanBy2Ticks2Minute, span);
    type.Member("GetTimeSpanBy2Ticks2Seconds", &Self::GetTimeSpanBy2Ticks2Seconds, span);
    type.Member("GetTimeSpanBy2Ticks2Milliseconds", &Self::GetTimeSpanBy2Ticks2Milliseconds, span);
    type.Member("GetTimeSpanBy2Ticks2Totalseconds", &Self::GetTimeSpanBy2Ticks2Totalseconds, span);

    type.Member("IsTrigger_BeginTime", &Self::IsTrigger_BeginTime, "nType, nBeginTime");
    type.Member("IsTrigger_EndTime", &Self::IsTrigger_EndTime, "nType, nEndTime");
    type.Member("IsInOpenTime", &Self::IsInOpenTime, "nType, nStartTime, nEndTime");
    type.Member("CheckRefreshTime", &Self::CheckRefreshTime, "nLastRefreshTime, eType");
    type.Member("SetLabelWithMinuteAndSecond", &Self::SetLabelWithMinuteAndSecond,
                "label, endTimeTicks, curTimeTicks");
    type.Member("SetEnterBtnCoordinate", &Self::SetEnterBtnCoordinate, "x, z");
}

VANTOR_TYPE(ServerTimeHelperScriptMain);
// Repeats the enumerators of ETimeType, so the two lists change together.
VANTOR_ENUM(ETimeType, EForever, EEveryDay, EEveryWeek, EFixedTime, EIntervalMinutes, ETimeBucket, EDayOfWeek,
            ETxtTips, EDailyAtFive);
