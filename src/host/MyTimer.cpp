#include "host/MyTimer.h"

#include "engine/meta/Type.h"

void MyTimer::BeginTimer(std::int64_t period, std::int64_t now) {
    m_bOper = true;
    m_nTickTerm = period;
    m_nTickOld = now;
}

bool MyTimer::CountingTimer(std::int64_t now) {
    if (!m_bOper || now - m_nTickOld < m_nTickTerm) return false;
    if (m_nTickOld <= 0) {
        m_nTickOld = now;
        return false;
    }
    m_nLastInterval = now - m_nTickOld;
    m_nTickOld += m_nTickTerm;
    return true;
}

VANTOR_TYPE(MyTimer, [](vantor::Type<MyTimer>& type) {
    type.ForAnyThread();
    type.Constructor<>();
    type.Member("BeginTimer", &MyTimer::BeginTimer, "period, now");
    VANTOR_MEMBERS(type, CountingTimer, CleanUp, IsSetTimer, GetTermTime, SetTermTime, GetLastInterval,
                   m_nTickOld);
});
