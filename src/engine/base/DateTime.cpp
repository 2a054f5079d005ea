/*
 * Converts between one count of ticks and the fields of a calendar date, with std::chrono doing
 * the calendar work. The sums and ToLocal build their results through the constructor that takes
 * ticks, so its range check covers them too. ToText reads the fields back through the getters.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Error.h"

namespace vantor {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kEndTicks = 3'652'059 * DateTime::kTicksPerDay;  // The start of year 10000.
constexpr std::int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// Chrono counts days from 1970, so tick 0 becomes day -719162, which is 1 January of year 1.
chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / DateTime::kTicksPerDay - kUnixEpochDays));
}

/// How far the device's time zone is ahead of universal time at a universal instant.
std::int64_t ZoneOffsetTicks(std::int64_t universalTicks) {
    const std::time_t seconds = (universalTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force at that
    // instant.
    return local.tm_gmtoff * DateTime::kTicksPerSecond;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : m_ticks(ticks) {
    if (ticks < 0 || ticks >= kEndTicks) throw Error("{} ticks lie outside the calendar", ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // Chrono keeps a month or day in a byte, where a large number may look valid, so the plain
    // numbers are tested as well. The test ok() refuses days that the month lacks, such as 30
    // February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw Error("{}-{}-{} {}:{}:{} is not in the calendar", year, month, day, hour, minute, second);
    }
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDays;
    m_ticks =
        days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day()));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // The clamp keeps the sum from overflowing. A clamped amount still leads outside the calendar
    // from any date, so the constructor throws.
    return DateTime(m_ticks + std::clamp(ticks, -kEndTicks, kEndTicks));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN fails this test too, and the bound keeps llround within its range.
    if (!(std::abs(seconds) < kEndTicks / kTicksPerSecond)) {
        throw Error("{} seconds lead outside the calendar", seconds);
    }
    // Rounds to whole milliseconds: 1.2346 s adds 1235 ms.
    return AddTicks(std::llround(seconds * 1000) * kTicksPerMillisecond);
}

DateTime DateTime::ToLocal() const {
    return AddTicks(ZoneOffsetTicks(m_ticks));
}

std::string DateTime::ToText(std::string_view pattern) const {
    std::string result;
    while (!pattern.empty()) {
        // A run is one character repeated, so "MM/dd" has three. The search finds nothing when the
        // run reaches the end, hence the min.
        const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const auto digits = [&](int value) { result += fmt::format("{:0{}}", value, run); };
        switch (pattern.front()) {
            case 'y': digits(run <= 2 ? Year() % 100 : Year()); break;
            case 'M': digits(Month()); break;
            case 'd': digits(Day()); break;
            case 'H': digits(Hour()); break;
            // Hour 0 gives 12, and hour 13 gives 1.
            case 'h': digits((Hour() + 11) % 12 + 1); break;
            case 'm': digits(Minute()); break;
            case 's': digits(Second()); break;
            // The fraction is cut, not rounded: .2345678 under "fff" gives 234.
            case 'f': result += fmt::format("{:07}", m_ticks % kTicksPerSecond).substr(0, run); break;
            default: result += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return result;
}

}  // namespace vantor
