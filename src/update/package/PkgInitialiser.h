#pragma once

#include "engine/scene/Routine.h"
#include "update/package/PkgPlan.h"
#include "update/package/PkgStatus.h"
#include "update/package/PkgStore.h"

namespace Quillo {

/// One run of the package updater's initialisation: it compares the device with the CDN and fills a plan.
/// It runs on the main thread, and hands what reads or writes much to the pool.
class PkgInitialiser {
public:
    /// What the updater's owner has set. It is read as initialisation comes to it.
    struct Inputs {
        std::string pkgInfoUrl;
        std::string updatePkgInfoUrl;
        vantor::Callback<bool(std::string, std::string)> isShipped;  ///< By name and MD5.
        bool skipsUpdate = false;
    };

    PkgInitialiser(const Inputs& inputs, PkgStore store, PkgStatus& status, std::shared_ptr<PkgPlan> plan);

    /// From fetching the descriptor to CheckUpdateFinish. False when it has dropped a saved state that was
    /// no use, and must be run anew. Any other failure is an exception.
    vantor::RoutineOf<bool> Run();
    /// Expires once this run is gone and none of its work on the pool is left; until then that work may
    /// still hash, delete and write files in the folders.
    std::weak_ptr<const void> PoolWork() const { return m_poolToken; }

private:
    using Entries = std::vector<DLResInfo>;
    using EntryCheck = std::function<void(DLResInfo&, const std::string& path)>;

    vantor::Routine DownloadFirst();
    vantor::Routine Upgrade();
    vantor::RoutineOf<bool> Restore();
    vantor::Routine CheckInstalledVersion();
    vantor::Routine CheckForUpdate();

    vantor::RoutineOf<Entries> FetchIndex(UpdatePkgInfo package);
    vantor::Routine FetchEntries();
    /// Runs `check` on the pool for each entry that has a file.
    vantor::Routine CheckFiles(EntryCheck check, bool showsProgress);
    /// Queues the entries that are neither present nor shipped; those named in `order` come first.
    vantor::Routine QueueMissing(std::vector<std::string> order);
    /// OnPool, with work that PoolWork counts.
    template <class Work>
    auto Pool(Work work) const;

    const Inputs& m_inputs;
    const PkgStore m_store;
    PkgStatus& m_status;
    const std::shared_ptr<PkgPlan> m_plan;  ///< Shared with pool work, which may outlive the routine.
    bool m_hasIndex = false;
    const std::shared_ptr<const bool> m_poolToken = std::make_shared<const bool>();
};

/// Whether a part of the new version is greater than that part of the old. One that is missing or no
/// number is not.
bool VersionCheck(std::string_view oldVersion, std::string_view newVersion, size_t index);

}  // namespace Quillo
