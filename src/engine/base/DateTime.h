#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

/// A date and time between the years 1 and 9999, as ticks of 100 ns since the start of year 1.
/// It has no time zone. A date outside the calendar is an Error.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;                                                                    ///< 1 to 12.
    int Day() const;                                                                      ///< 1 to 31.
    int DayOfWeek() const { return static_cast<int>((m_ticks / kTicksPerDay + 1) % 7); }  ///< Sunday is 0.
    int Hour() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }

    /// Taking this as a universal time, the same instant in the device's time zone.
    DateTime ToLocal() const;

    /// Runs of y, M, d, H, h, m, s and f in the pattern become digits; all else is copied.
    std::string ToText(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_ticks = 0;
};

}  // namespace vantor
