#pragma once

#include <cstdint>

/// A timer that fires once per period. Times and periods are in the caller's unit.
class MyTimer {
public:
    void BeginTimer(std::int64_t period, std::int64_t now);
    /// True when a period is over. After a stall each call fires once until the timer has caught up.
    /// A timer begun at 0 or below only arms on its first due call.
    bool CountingTimer(std::int64_t now);
    void CleanUp() { *this = {}; }

    bool IsSetTimer() const { return m_bOper; }
    std::int64_t GetTermTime() const { return m_nTickTerm; }
    void SetTermTime(std::int64_t period) { m_nTickTerm = period; }
    /// From the start of the period that ended last to the call that fired for it.
    std::int64_t GetLastInterval() const { return m_nLastInterval; }

    std::int64_t m_nTickOld = 0;  ///< The start of the current period.

private:
    std::int64_t m_nTickTerm = 0;
    std::int64_t m_nLastInterval = 0;
    bool m_bOper = false;
};
