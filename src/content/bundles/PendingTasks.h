#pragma once

#include <map>

#include "content/bundles/AssetBundleLoader.h"

class LoadTask;

/// The load tasks that wait for their bundles. It gives out those whose loader has ended in their order
/// of arrival, without looking at the others. Main thread only.
class PendingTasks {
public:
    void Add(std::shared_ptr<LoadTask> task, const AssetBundleLoader& loader);
    void OnLoaderEnded(const AssetBundleLoader& loader);
    /// None when no task is due.
    std::shared_ptr<LoadTask> TakeOldestDue();

private:
    using ByArrival = std::map<std::uint64_t, std::shared_ptr<LoadTask>>;

    std::unordered_map<int, ByArrival> m_waitingByLoader;
    ByArrival m_due;
    std::uint64_t m_arrivals = 0;
};
