#pragma once

#include "engine/scene/PoolWork.h"
#include "engine/web/WebRequest.h"
#include "update/package/PkgPlan.h"
#include "update/package/PkgStatus.h"
#include "update/package/PkgStore.h"

namespace Quillo {

/// Carries out a plan: the update, the background download and the downloads on demand. An entry that
/// fails is tried again, without limit unless the CDN keeps answering without it: then it is given up
/// until a new demand or the next start, and its callers are told, or the update fails. It is held by
/// std::shared_ptr. Main thread only.
class PkgDownloads : public std::enable_shared_from_this<PkgDownloads> {
public:
    /// One who waits for an entry.
    struct Caller {
        std::string name;
        vantor::Callback<void(bool)> onFinish;
    };

    PkgDownloads(PkgStore store, PkgStatus& status, std::shared_ptr<PkgPlan> plan);

    /// Starts what the step and the limits allow. Its cost does not depend on the size of the plan.
    void Pump();
    /// Calls back once, as Orbek::RuntimeDL promises. A given-up entry is tried again for the first demand
    /// that comes after.
    void Demand(const std::string& name, const vantor::Callback<void(bool)>& onFinish);
    /// Cancels what runs, and gives the callers that still wait, none of whom it will answer.
    std::vector<Caller> Abandon();
    /// Whether it is still writing to the folders.
    bool IsBusy() const;
    /// Starts saving on the pool, unless that is under way.
    void SaveBackgroundState();

    /// An update is still to download or install.
    bool HasUpdate() const { return !m_plan->updateEntries.empty() && !m_isInstalled; }
    bool IsPackageComplete() const;
    bool IsUpdateComplete() const { return m_downloadedUpdate.size() == m_plan->updateEntries.size(); }
    float PackageProgress(size_t moreOpen = 0) const;
    float UpdateProgress(size_t moreOpen = 0) const;
    std::vector<const DLResInfo*> PackageEntriesInFlight() const;

private:
    enum class Source { Package, Update };

    struct Download {
        DLResInfo* entry;
        Source source;
        double time;  ///< Clock::RealTime of its start or, while it rests, of its next try.
        std::shared_ptr<vantor::WebRequest> request;
    };

    bool HasFreeSlot() const;
    void PumpUpdate();
    void PumpBackground();
    void StartNext(PkgPlan::Queue& queue, Source source);
    void Finish(DLResInfo& entry, const vantor::WebRequest& request);
    void LogFailure(const Download& download, const vantor::WebRequest& request) const;
    void Retry(const Download& download);
    void Rest(const Download& download, double seconds);
    bool Rearm(DLResInfo& entry);
    void QueueAgain(const Download& download);
    void GiveUp(const Download& download);
    const UpdatePkgInfo& DescriptorOf(Source source) const;

    const PkgStore m_store;
    PkgStatus& m_status;
    const std::shared_ptr<PkgPlan> m_plan;
    PkgPlan::Queue m_priorityQueue;  ///< Package entries that were demanded or have failed.
    std::vector<Download> m_running;
    std::deque<Download> m_resting;  ///< Those that keep failing, by the time of their next try.
    std::vector<const DLResInfo*> m_givenUp;
    std::vector<DLResInfo*> m_demanded;  ///< Those that may have callers.
    std::vector<BaseFileInfo> m_downloadedUpdate;
    std::optional<vantor::PoolWork<void>> m_saving;
    bool m_isInstalled = false;
    bool m_isAbandoned = false;
};

}  // namespace Quillo
