#pragma once

#include "engine/base/DateTime.h"
#include "engine/meta/Object.h"

namespace vantor {
class Label;
}

/// The kinds of opening window. Their bounds are written HHMM (daily), DHHMM with Monday 1 and Sunday 7
/// (weekly), MMDDHHMM (fixed), or D0000 with Sunday 0 (day of the week).
enum class ETimeType {
    EForever = -1,
    EEveryDay,
    EEveryWeek,
    EFixedTime,
    EIntervalMinutes,
    ETimeBucket,
    EDayOfWeek,
    ETxtTips,
    EDailyAtFive,
};

/// An estimate of the game server's clock, and the date rules of the game. Clock values are milliseconds
/// since the start of year 1 in the device's time zone; ticks are 100 ns on the same scale. A date
/// outside the calendar is an Error. Scripts rely on its spellings. Main thread only.
///
/// The members that take or give the script's own dates are in src/script/managed/ServerTime.cs.
class ServerTimeHelperScriptMain {
public:
    using Ticks = std::int64_t;

    static void Describe(vantor::Type<ServerTimeHelperScriptMain>& type);

    // The clock.

    static std::int64_t CurLocalTime();
    /// The local clock, until the first UpdateTime.
    static std::int64_t CurServerTime() { return CurLocalTime() + m_ServerBaseTime - m_LocalBaseTime; }
    /// `pingTime` is the local clock when the request left, `pongTime` the server's in its answer.
    static void UpdateTime(std::int64_t pingTime, std::int64_t pongTime);
    /// The smoothed one-way latency.
    static int GetPingTime(std::int64_t /*pingTime*/) { return m_Latency; }

    // Dates. "Now" is the server's unless it says otherwise.

    static vantor::DateTime GetCurDateTime();
    /// The device's date.
    Ticks GetCurDataTimeTicks() const;
    /// With `isSameDay`, a year, month or day of -1 is today's.
    Ticks GetDataTimeTicks(int hours, int minutes, int seconds, bool isSameDay, int year, int month,
                           int day) const;
    static Ticks AddMinutesToTicks(Ticks ticks, float minutes);
    /// From the Unix epoch as the device's zone showed it then, so summer time counts as an hour more.
    static Ticks TicksSinceEpoch(Ticks ticks);
    int GetYYYYMMDD(Ticks ticks) const;
    /// 0 or less is now.
    int GetYYYYMMDDHH(Ticks ticks) const;
    int GetDaysGapToNow(Ticks ticks) const;
    int GetDaysGapToNow(int year, int month, int day) const;
    /// Whole seconds from now until a value of the server's clock.
    std::int64_t GetDiffSecond(std::int64_t milliseconds) const;

    // The parts of the span `tick1 - tick2`, which keep its sign.

    int GetTimeSpanBy2Ticks2Minute(Ticks tick1, Ticks tick2) const;
    int GetTimeSpanBy2Ticks2Seconds(Ticks tick1, Ticks tick2) const;
    int GetTimeSpanBy2Ticks2Milliseconds(Ticks tick1, Ticks tick2) const;
    std::int64_t GetTimeSpanBy2Ticks2Totalseconds(Ticks tick1, Ticks tick2) const;

    // Game time, in seconds.

    float GetCurTime() const;
    float GetCurFixTime() const;
    float GetCurDeltaTime() const;
    void SetTimeScale(float scale) const;

    // Windows; `nType` is an ETimeType. A daily one includes its last minute and the others do not.

    bool IsTrigger_BeginTime(int nType, int nBeginTime) const;
    bool IsTrigger_EndTime(int nType, int nEndTime) const;
    bool IsInOpenTime(int nType, int nStartTime, int nEndTime) const;

    /// A key that changes when a refresh is due: 0 daily at 05:00, 1 on Mondays, 2 on Mondays at 05:00,
    /// 3 at 12:00 and 18:00 of the device, 4 at midnight. Any other kind gives `nLastRefreshTime`.
    int CheckRefreshTime(int nLastRefreshTime, int eType) const;
    /// Weeks since Monday, 7 January 1980.
    static int WeekOfTicks(Ticks ticks);

    // Texts. A negative duration reads as zero.

    /// "25h", "1h05m", "2m05s" or "45s".
    std::string FormatTime(double seconds) const;
    /// "1:05".
    std::string GetFormatTimeSFM(int nTime) const;
    /// "02:03"; hours are left out.
    void SetLabelWithMinuteAndSecond(vantor::Ref<vantor::Label> label, Ticks endTimeTicks,
                                     Ticks curTimeTicks) const;
    /// The device's time of day: "08:05".
    std::string getStrTime() const;
    std::string SetEnterBtnCoordinate(int x, int z) const;

private:
    static inline std::int64_t m_ServerBaseTime = 0;
    static inline std::int64_t m_LocalBaseTime = 0;
    static inline int m_Latency = 0;  ///< 0 until the first sample.
};
