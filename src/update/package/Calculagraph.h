#pragma once

#include "engine/meta/Any.h"
#include "engine/meta/Callback.h"

namespace Quillo {

/// A time-out that fires once, on Clock::RealTime. The package updater's pump advances the listed ones.
/// Main thread only.
class Calculagraph {
public:
    /// A new timer that is listed for as long as it has TimeOver handlers.
    static std::shared_ptr<Calculagraph> GetTimer(vantor::Any userData);
    static void TimerUpdate();
    static int ListedCount();

    explicit Calculagraph(vantor::Any userData);
    Calculagraph(const Calculagraph&) = delete;
    Calculagraph& operator=(const Calculagraph&) = delete;

    /// Called with the user data, and then dropped.
    vantor::Callback<void(vantor::Any)> TimeOver;

    int Timeout() const { return m_timeout; }
    /// Seconds; 0 or less is ignored.
    void SetTimeout(int seconds);
    bool HasStarted() const { return m_hasStarted; }

    void Start();
    void Reset();
    void Stop() { m_hasStarted = false; }
    void Update();

private:
    void OnTimeOver(const vantor::Any&) { Stop(); }

    vantor::Any m_userData;
    double m_startTime = 0;
    int m_timeout = 10;
    bool m_hasStarted = false;
};

}  // namespace Quillo
