#include "engine/base/Clock.h"
#include "engine/ui/widgets/Label.h"
#include "net/clock/ServerTimeHelperScriptMain.h"
#include "support/EngineTest.h"

using namespace vantor;
using Time = ServerTimeHelperScriptMain;

namespace {

struct Zone {
    const char* name;
    int minutesAhead;  ///< Of universal time, in May 2024.
    int minutesAheadIn1970;
};

/// The device's clock stands at 02:00 universal time on 1 May 2024.
struct ServerTimeTest : testing::TestWithParam<Zone> {
    ServerTimeTest() {
        setenv("TZ", GetParam().name, 1);
        tzset();
        Clock::Freeze(kStart);
    }
    static void ServerSays(DateTime date) { Time::UpdateTime(Time::CurLocalTime(), date.Ticks() / 10'000); }

    const DateTime kStart{2024, 5, 1, 2};
    Time time;
};

INSTANTIATE_TEST_SUITE_P(Zones, ServerTimeTest,
                         testing::Values(Zone{"UTC", 0, 0}, Zone{"Asia/Kolkata", 330, 330},
                                         Zone{"America/New_York", -240, -300}));

TEST_P(ServerTimeTest, FollowsTheLocalClockUntilAPongAndSmoothsTheLatency) {
    const DateTime local = kStart.AddSeconds(GetParam().minutesAhead * 60);
    EXPECT_EQ(Time::CurServerTime(), local.Ticks() / 10'000);
    EXPECT_EQ(time.getStrTime(), local.ToText("HH:mm"));
    EXPECT_EQ(Time::TicksSinceEpoch(local.Ticks()) / DateTime::kTicksPerSecond,
              1'714'528'800 + (GetParam().minutesAhead - GetParam().minutesAheadIn1970) * 60);

    Time::UpdateTime(Time::CurLocalTime() - 200, 5000);
    EXPECT_EQ(Time::CurServerTime(), 5100);
    Time::UpdateTime(static_cast<std::int32_t>(Time::CurLocalTime() - 400), 9000);
    EXPECT_EQ(Time::GetPingTime(0), 150);
    EXPECT_THAT([] { Time::UpdateTime(0, INT64_MAX); }, FailsWith("outside the calendar"));
    Clock::Advance(2);
    EXPECT_EQ(Time::CurServerTime(), 11'150);
    EXPECT_EQ(time.GetDiffSecond(9151), -1);
}

TEST_P(ServerTimeTest, OnlyDailyWindowsIncludeTheirLastMinute) {
    using enum ETimeType;
    ServerSays({2024, 5, 5, 9, 5, 59});  // A Sunday.
    const struct {
        ETimeType type;
        int start, end;
        bool hasBegun, isBeforeEnd, isOpen;
    } cases[] = {
        {EEveryDay, 905, 905, true, true, true},          {EEveryDay, 800, 904, true, false, false},
        {EEveryDay, 906, 1000, false, true, false},       {ETxtTips, 906, 905, false, true, true},
        {EEveryWeek, 70905, 70906, true, true, true},     {EEveryWeek, 10000, 70905, true, false, false},
        {EFixedTime, 5050905, 5050906, true, true, true}, {EFixedTime, 5050906, 5050905, false, false, false},
        {EDayOfWeek, 0, 70000, true, false, true},        {EDayOfWeek, 70000, 0, false, false, true},
        {EForever, 0, 9999, false, false, true},
    };
    for (const auto& [type, start, end, hasBegun, isBeforeEnd, isOpen] : cases) {
        const int kind = static_cast<int>(type);
        SCOPED_TRACE(fmt::format("type {} from {} to {}", kind, start, end));
        EXPECT_EQ(time.IsTrigger_BeginTime(kind, start), hasBegun);
        EXPECT_EQ(time.IsTrigger_EndTime(kind, end), isBeforeEnd);
        EXPECT_EQ(time.IsInOpenTime(kind, start, end), isOpen);
    }
}

TEST_P(ServerTimeTest, RefreshKeysTurnAtTheirHours) {
    const std::tuple<DateTime, int, int> cases[] = {
        {{2024, 3, 1, 4, 59}, 0, 240229}, {{2024, 3, 1, 5}, 0, 240301},
        {{1980, 1, 13, 23, 59}, 1, 0},    {{1980, 1, 14}, 1, 1},
        {{1980, 1, 14, 4, 59}, 2, 0},     {{1980, 1, 14, 5}, 2, 1},
        {{2024, 3, 1}, 4, 240301},        {{2024, 3, 1}, 5, 77},
    };
    for (const auto& [now, kind, key] : cases) {
        ServerSays(now);
        EXPECT_EQ(time.CheckRefreshTime(77, kind), key) << now.ToText() << " kind " << kind;
    }
    for (const auto& [deviceHour, key] : {std::pair{11, 24123112}, {12, 24123118}, {18, 25010112}}) {
        Clock::Freeze(DateTime(2024, 5, 1, deviceHour).AddSeconds(-GetParam().minutesAhead * 60));
        ServerSays({2024, 12, 31, 3});
        EXPECT_EQ(time.CheckRefreshTime(0, 3), key);
    }
}

TEST_P(ServerTimeTest, DatesAreTheServers) {
    ServerSays({2023, 12, 31, 23, 30});
    EXPECT_EQ(time.GetYYYYMMDDHH(0), 2023123123);
    EXPECT_EQ(time.GetDataTimeTicks(8, 0, 1, true, -1, 1, -1), DateTime(2023, 1, 31, 8, 0, 1).Ticks());
    EXPECT_THAT([&] { time.GetDataTimeTicks(8, 0, 1, false, -1, 1, -1); }, FailsWith("not in the calendar"));
    EXPECT_EQ(time.GetDaysGapToNow(2023, 12, 29), 2);
    EXPECT_EQ(time.GetDaysGapToNow(2024, 1, 2), -1);
}

TEST_F(EngineTest, CountdownTextsChangeFormAtTheirBounds) {
    const Time time;
    const std::pair<double, const char*> cases[] = {{-5, "0s"},       {59.9, "59s"},   {125, "2m05s"},
                                                    {3600, "60m00s"}, {3601, "1h00m"}, {86'400, "24h00m"},
                                                    {86'401, "24h"},  {90'000, "25h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(time.FormatTime(seconds), text);
    for (const auto& [seconds, text] : {std::pair{-1, "0:00"}, {65, "1:05"}, {3600, "60:00"}})
        EXPECT_EQ(time.GetFormatTimeSFM(seconds), text);

    const auto label = SceneObject::Create("Countdown")->Add<Label>();
    time.SetLabelWithMinuteAndSecond(label, 3723 * DateTime::kTicksPerSecond + 5, 5);
    EXPECT_EQ(label->Text(), "02:03");
    time.SetLabelWithMinuteAndSecond(label, 0, 61 * DateTime::kTicksPerSecond);
    EXPECT_EQ(label->Text(), "00:00");
}

}  // namespace
