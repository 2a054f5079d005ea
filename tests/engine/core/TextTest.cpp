/*
 * Compares formatting, parsing, decoding and calendar arithmetic with exact expected results. Most
 * tests run a table of cases through one loop, with malformed input beside the valid: formatting
 * and dates answer it with an exception, parsing with an empty optional, decoding with replacement
 * characters.
 */
#include "engine/base/Text.h"

#include "engine/base/DateTime.h"
#include "support/EngineTest.h"

using namespace vantor;

TEST(Text, FormatsFieldsWithStyles) {
    // Rounding goes by the decimal digits, halves away from zero: the double 2.675 lies slightly
    // below its written value and still gives 2.68. A result that rounds to zero loses its minus
    // sign. Padding counts characters, not bytes, so "中文" gets two blanks to reach 4.
    const std::pair<std::string, const char*> cases[] = {
        {text::Format("{1}{0} {{{0}}}", 7, "a"), "a7 {7}"},
        {text::Format("{0} {1} {2}", true, false, 0.1f), "True False 0.1"},
        {text::Format("{0:N2}", 1234567.891), "1,234,567.89"},
        {text::Format("{0:N2}", 999.995), "1,000.00"},
        {text::Format("{0:F2} {1:F0}", 2.675, -2.5f), "2.68 -3"},
        {text::Format("{0:F1}", -0.04), "0.0"},
        {text::Format("{0:D3} {1:X2} {2:N0}", -5, 255, -123456), "-005 FF -123,456"},
        {text::Format("{0:0.0#} {1:00} {2:0%}", 1.5, 7, 0.256), "1.5 07 26%"},
        {text::Format("[{0,4}][{0,-4}]", "中文"), "[  中文][中文  ]"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    for (const char* format : {"{1}", "{0", "}", "{x}", "{0:Q}"}) {
        EXPECT_THROW(text::Format(format, 1), FormatError) << format;
    }
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(text::TryParse<int>(" \t-42\r"), -42);
    EXPECT_EQ(text::TryParse<int>("+7"), 7);
    EXPECT_EQ(text::TryParse<float>("-.5e1"), -5);
    EXPECT_EQ(text::TryParse<bool>(" tRUE "), true);
    // The last case is one more than the largest int.
    for (const char* bad : {"", " ", "-", "+-1", "1 2", "1.0", "0x10", "2147483648"}) {
        EXPECT_EQ(text::TryParse<int>(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(text::TryParse<float>("nan"), std::nullopt);
}

TEST(Text, DecodesByByteOrderMarkAndSurvivesMalformedInput) {
    using namespace std::string_view_literals;
    EXPECT_EQ(text::Decode(AsBytes("\xEF\xBB\xBF中")), "中");
    // The suffix sv keeps the zero byte, at which a plain literal would end. After the
    // little-endian mark, 3D D8 00 DE is the surrogate pair D83D DE00.
    EXPECT_EQ(text::Decode(AsBytes("\xFF\xFE\x2D\x4E\x3D\xD8\x00\xDE"sv)), "中😀");
    EXPECT_EQ(text::Decode(AsBytes("\xFE\xFF\x4E\x2D")), "中");
    EXPECT_EQ(text::ToUtf16("中😀"), u"中😀");
    // A cut-off sequence becomes one replacement character and does not swallow the z after it.
    EXPECT_EQ(text::ToUtf32("\xE4\xB8z\xC0\x80"), U"\uFFFDz\uFFFD");
}

TEST(DateTime, CountsTicksFromYearOne) {
    // 719,162 days of 864,000,000,000 ticks, a tick being 100 nanoseconds.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 5, 9).AddDays(1);
    EXPECT_EQ(leapDay.ToText("yyyy-MM-dd HH-mm-ss"), "2024-02-29 23-05-09");
    // Thursday, counted from Sunday as 0.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_THROW(DateTime(2023, 2, 29), Error);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), Error);
}

TEST(DateTime, FollowsTheDevicesTimeZone) {
    setenv("TZ", "America/New_York", 1);
    EXPECT_EQ(DateTime(2024, 1, 1, 12).ToLocal(), DateTime(2024, 1, 1, 7));
    // The clocks changed at 07:00 UTC, so the offset is already -4 hours and not -5.
    EXPECT_EQ(DateTime(2024, 3, 10, 8).ToLocal(), DateTime(2024, 3, 10, 4)) << "just after the clocks change";
}
