// The server clock in the script's own dates and spans. Native code takes and gives them as ticks.

using System;

partial class ServerTimeHelperScriptMain {
    public DateTime GetCurDateTime() => new DateTime(CurServerTime * TimeSpan.TicksPerMillisecond);
    public DateTime GetNewDateTime(long ticks) => new DateTime(ticks);
    public TimeSpan GetTimeSpanBy2Ticks(long tick1, long tick2) => new TimeSpan(checked(tick1 - tick2));

    public int GetHourWithDateTime(DateTime time) => time.Hour;
    public int GetMinuteWithDateTime(DateTime time) => time.Minute;
    public int GetSecondWithDateTime(DateTime time) => time.Second;
    public int GetMillisecondWithDateTime(DateTime time) => time.Millisecond;

    public static DateTime GeDateTimeAddMintes(long ticks, float minutes) => new DateTime(AddMinutesToTicks(ticks, minutes));
    public static int CalcWeekData(DateTime time) => WeekOfTicks(time.Ticks);

    /// <summary>Seconds since the Unix epoch.</summary>
    public static double ConvertDateTimeInt(DateTime time) => (double)TicksSinceEpoch(time.Ticks) / TimeSpan.TicksPerSecond;
    /// <summary>Milliseconds since the Unix epoch.</summary>
    public long ConvertDataTimeToLong(DateTime time) => TicksSinceEpoch(time.Ticks) / TimeSpan.TicksPerMillisecond;
}
