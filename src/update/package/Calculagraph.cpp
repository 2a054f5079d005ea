#include "update/package/Calculagraph.h"

#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace Quillo {
namespace {

auto& Listed() {
    return Forever<std::vector<std::shared_ptr<Calculagraph>>>();
}

}  // namespace

std::shared_ptr<Calculagraph> Calculagraph::GetTimer(Any userData) {
    return Listed().emplace_back(std::make_shared<Calculagraph>(std::move(userData)));
}

void Calculagraph::TimerUpdate() {
    // By index, since a handler may list another timer.
    auto& timers = Listed();
    for (size_t i = 0; i < timers.size(); ++i) timers[i]->Update();
    std::erase_if(timers, [](const auto& timer) { return !timer->TimeOver; });
}

int Calculagraph::ListedCount() {
    return static_cast<int>(Listed().size());
}

Calculagraph::Calculagraph(Any userData)
    : TimeOver(this, &Calculagraph::OnTimeOver), m_userData(std::move(userData)) {}

void Calculagraph::SetTimeout(int seconds) {
    if (seconds > 0) m_timeout = seconds;
}

void Calculagraph::Start() {
    Reset();
    m_hasStarted = true;
}

void Calculagraph::Reset() {
    m_startTime = Clock::RealTime();
}

void Calculagraph::Update() {
    if (!m_hasStarted || Clock::RealTime() - m_startTime < m_timeout - 1e-6) return;
    const auto handlers = std::exchange(TimeOver, nullptr);
    Guarded("a time-out handler", [&] { handlers(m_userData); });
    Stop();
}

VANTOR_TYPE(Calculagraph, [](Type<Calculagraph>& type) {
    type.Constructor<Any>("userData");
    VANTOR_MEMBERS(type, GetTimer, TimerUpdate, TimeOver, Start, Reset, Stop, Update);
    VANTOR_PROPERTIES(type, Timeout);
    VANTOR_GETTERS(type, HasStarted);
});

}  // namespace Quillo
