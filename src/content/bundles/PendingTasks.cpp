#include "content/bundles/PendingTasks.h"

void PendingTasks::Add(std::shared_ptr<LoadTask> task, const AssetBundleLoader& loader) {
    ByArrival& tasks = loader.isComplete() ? m_due : m_waitingByLoader[loader.id];
    tasks.emplace_hint(tasks.end(), m_arrivals++, std::move(task));
}

void PendingTasks::OnLoaderEnded(const AssetBundleLoader& loader) {
    if (const auto waiting = m_waitingByLoader.extract(loader.id)) m_due.merge(waiting.mapped());
}

std::shared_ptr<LoadTask> PendingTasks::TakeOldestDue() {
    return m_due.empty() ? nullptr : std::move(m_due.extract(m_due.begin()).mapped());
}
