#include "update/package/PkgInitialiser.h"

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/PoolWork.h"
#include "update/format/HashUtil.h"
#include "update/format/LogUtil.h"
#include "update/package/PkgFetch.h"

using namespace vantor;

namespace Quillo {
namespace {

/// The shipped-resource test belongs to the main thread, so a long list is spread over frames.
constexpr size_t kShippedTestsPerFrame = 4000;

bool IsNewer(std::string_view version, std::string_view than) {
    return VersionCheck(than, version, 3);
}

using Md5ByName = std::unordered_map<std::string, std::string>;

template <class Records>
Md5ByName TableOf(Records records) {
    Md5ByName table(records.size());
    for (auto& record : records) table[std::move(record.fn)] = std::move(record.md);
    return table;
}

bool Lists(const Md5ByName& table, const DLResInfo& entry) {
    const auto found = table.find(entry.fn);
    return found != table.end() && found->second == entry.md;
}

void KeepOrRemove(bool isGood, DLResInfo& entry, const std::string& path) {
    if (isGood) {
        entry.Status = DL_FILE_STATUS::EXISTS;
    } else {
        files::Remove(path);
    }
}

std::vector<DLResInfo*> MissingInOrder(PkgPlan& plan, const std::vector<std::string>& order) {
    std::vector<DLResInfo*> missing;
    std::vector<bool> isOrdered(plan.entries.size());
    for (const std::string& name : order) {
        DLResInfo* entry = plan.Find(name);
        if (!entry || !entry->IsReady()) continue;
        missing.push_back(entry);
        isOrdered[entry - plan.entries.data()] = true;
    }
    for (size_t i = 0; i < plan.entries.size(); ++i) {
        if (!isOrdered[i] && plan.entries[i].IsReady()) missing.push_back(&plan.entries[i]);
    }
    return missing;
}

/// Gives the bytes to download.
std::int64_t QueueChanged(PkgPlan& plan, std::vector<DLResInfo> index, const Md5ByName& installed) {
    std::erase_if(index, [&](const DLResInfo& entry) { return Lists(installed, entry); });
    plan.updateEntries = std::move(index);
    std::uint64_t size = 0;
    for (DLResInfo& entry : plan.updateEntries) {
        entry.Status = DL_FILE_STATUS::READY;
        plan.updateQueue.push_back(&entry);
        size += entry.size;
    }
    return static_cast<std::int64_t>(size);
}

}  // namespace

template <class Work>
auto PkgInitialiser::Pool(Work work) const {
    // The copy of the token goes when the work has run, however the routine that awaits it ends.
    return OnPool([work = std::move(work), token = m_poolToken]() mutable { return work(); });
}

bool VersionCheck(std::string_view oldVersion, std::string_view newVersion, size_t index) {
    const auto oldParts = text::Split(oldVersion, '.');
    const auto newParts = text::Split(newVersion, '.');
    if (index >= oldParts.size() || index >= newParts.size()) return false;

    const auto oldPart = text::TryParse<int>(oldParts[index]);
    const auto newPart = text::TryParse<int>(newParts[index]);
    if (oldPart && newPart) return *newPart > *oldPart;
    LogUtil::Error(fmt::format("oldVer:{}, newVer:{}, idx:{}", oldVersion, newVersion, index));
    return false;
}

PkgInitialiser::PkgInitialiser(const Inputs& inputs, PkgStore store, PkgStatus& status,
                               std::shared_ptr<PkgPlan> plan)
    : m_inputs(inputs), m_store(std::move(store)), m_status(status), m_plan(std::move(plan)) {}

RoutineOf<bool> PkgInitialiser::Run() {
    m_status.SetStep(QL_STEP::GetWholePkgInfo);
    m_plan->package = co_await fetch::GetWholePkgInfo(m_inputs.pkgInfoUrl);

    std::optional<PkgInfo> saved;
    try {
        if (m_store.HasBackgroundState()) saved = m_store.ReadBackgroundDescriptor();
    } catch (const Error& error) {
        LogUtil::Error(fmt::format("ERROR:GetLocalBgDlPkgInfo {}", error.what()));
        m_store.ForgetBackgroundState();
        co_return false;
    }

    if (!saved) {
        co_await DownloadFirst();
    } else if (IsNewer(m_plan->package.resVer, saved->resVer)) {
        co_await Upgrade();
    } else {
        const bool isRestored = co_await Restore();
        if (!isRestored) co_return false;
    }

    co_await CheckInstalledVersion();
    m_status.SetStep(QL_STEP::CheckLocalVerWithUpdatePkgInfoVer);
    if (!m_inputs.skipsUpdate) co_await CheckForUpdate();
    m_status.SetStep(QL_STEP::CheckUpdateFinish);
    co_return true;
}

Routine PkgInitialiser::DownloadFirst() {
    m_status.SetStep(QL_STEP::DLFirstNorPkg);
    co_await FetchEntries();

    m_status.SetStep(QL_STEP::CheckPkgResMd5);
    const bool isSameVersion = m_store.IsFirstDownloadOf(m_plan->package.resVer);
    if (!isSameVersion) m_store.ForgetFirstDownload();
    const EntryCheck check = [isSameVersion](DLResInfo& entry, const std::string& path) {
        KeepOrRemove(isSameVersion || HashUtil::GetMD5Hash(path) == entry.md, entry, path);
    };
    co_await CheckFiles(check, !isSameVersion);

    m_status.SetStep(QL_STEP::GetOrderResLst);
    std::vector<std::string> order = co_await fetch::GetDLResOrder(m_plan->package.dlOrderUrl);
    co_await QueueMissing(std::move(order));
    if (m_plan->backgroundQueue.empty()) co_return;

    const auto marking =
        Pool([store = m_store, plan = m_plan] { store.BeginFirstDownload(plan->package.resVer); });
    co_await marking;
}

Routine PkgInitialiser::Upgrade() {
    m_status.SetStep(QL_STEP::UpgradeNorPkg);
    co_await FetchEntries();

    m_status.SetStep(QL_STEP::CheckPkgResMd5);
    const auto reading = Pool([store = m_store] {
        try {
            store.ForgetFirstDownload();
            return std::make_shared<Md5ByName>(TableOf(store.ReadBackgroundEntries()));
        } catch (const Error&) {
            store.ForgetBackgroundState();  // Or every later start would fail here too.
            throw;
        }
    });
    const std::shared_ptr<Md5ByName> old = co_await reading;

    const EntryCheck check = [old, store = m_store](DLResInfo& entry, const std::string& path) {
        // An upgrade that was cut short may have put a file of a version in between in its place.
        const auto isUnchanged = [&] {
            return !store.IsNewerThanBackgroundState(path) || HashUtil::GetMD5Hash(path) == entry.md;
        };
        KeepOrRemove(Lists(*old, entry) && isUnchanged(), entry, path);
    };
    co_await CheckFiles(check, true);
    const std::vector<std::string> noOrder;
    co_await QueueMissing(noOrder);
}

RoutineOf<bool> PkgInitialiser::Restore() {
    const auto reading =
        Pool([store = m_store, plan = m_plan] { plan->SetEntries(store.ReadBackgroundEntries()); });
    try {
        co_await reading;
    } catch (const Error& error) {
        LogUtil::Error(fmt::format("ERROR: GetLocalBgDlRes=>{}", error.what()));
    }
    if (m_plan->entries.empty()) m_store.ForgetBackgroundState();
    co_return !m_plan->entries.empty();
}

Routine PkgInitialiser::CheckInstalledVersion() {
    m_status.SetStep(QL_STEP::CheckLocalWithNorPkgInfoVer);
    m_status.currentResVersion = m_store.InstalledVersion();
    if (!IsNewer(m_plan->package.resVer, m_status.currentResVersion) && m_store.HasInstalledList()) co_return;

    m_status.SetStep(QL_STEP::CleanUpdateResCache);
    Entries fetched;
    if (!m_hasIndex) fetched = co_await FetchIndex(m_plan->package);
    const auto wiping = Pool([store = m_store] {
        store.ForgetInstalled();
        HashUtil::DelAndCreateDir(store.UpdateFolder());
    });
    co_await wiping;

    const auto recording =
        Pool([store = m_store, plan = m_plan, hasIndex = m_hasIndex, fetched = std::move(fetched)] {
            store.RecordInstalled(plan->package.resVer, WriteJson(hasIndex ? plan->entries : fetched));
        });
    co_await recording;
    m_status.currentResVersion = m_plan->package.resVer;
}

Routine PkgInitialiser::CheckForUpdate() {
    m_plan->update = co_await fetch::GetUpdatePkgInfo(m_inputs.updatePkgInfoUrl);
    if (!IsNewer(m_plan->update.resVer, m_status.currentResVersion)) co_return;

    m_status.currentResVersion = m_plan->update.resVer;
    m_status.needUpdateAllSize = 0;
    m_status.downLoadedSize = 0;
    const auto wiping = Pool([store = m_store] { HashUtil::DelAndCreateDir(store.TempFolder()); });
    co_await wiping;

    m_status.SetStep(QL_STEP::GetUpdateResLst);
    Entries index = co_await FetchIndex(m_plan->update);
    const auto comparing = Pool([store = m_store, plan = m_plan, index = std::move(index)]() mutable {
        return QueueChanged(*plan, std::move(index), TableOf(store.ReadInstalledList()));
    });
    m_status.needUpdateAllSize = co_await comparing;
}

RoutineOf<PkgInitialiser::Entries> PkgInitialiser::FetchIndex(UpdatePkgInfo package) {
    m_status.SetStep(QL_STEP::GetNorResLst);
    return fetch::GetPkgResInfo(std::move(package));
}

Routine PkgInitialiser::FetchEntries() {
    Entries index = co_await FetchIndex(m_plan->package);
    const auto listing =
        Pool([plan = m_plan, index = std::move(index)]() mutable { plan->SetEntries(std::move(index)); });
    co_await listing;
    m_hasIndex = true;
}

Routine PkgInitialiser::CheckFiles(EntryCheck check, bool showsProgress) {
    // The pass stops once nobody holds its counter, so that a quit need not wait for the hashing.
    const auto checked = std::make_shared<std::atomic<size_t>>(0);
    const auto checking = Pool([check = std::move(check), plan = m_plan, folder = m_store.PackageFolder(),
                                counter = std::weak_ptr(checked)] {
        for (DLResInfo& entry : plan->entries) {
            if (const std::string path = folder + "/" + entry.fn; files::SizeOf(path)) check(entry, path);
            const auto count = counter.lock();
            if (!count) return;
            ++*count;
        }
    });

    const auto total = static_cast<float>(m_plan->entries.size() + 1);
    size_t shown = 0;
    for (bool isDone = !showsProgress; !isDone;) {
        co_await NextFrame();
        isDone = checking.IsDone();
        while (shown < *checked) m_status.RaiseFraction(static_cast<float>(++shown) / total);
    }
    co_await checking;
}

Routine PkgInitialiser::QueueMissing(std::vector<std::string> order) {
    const auto ordering =
        Pool([plan = m_plan, order = std::move(order)] { return MissingInOrder(*plan, order); });
    const std::vector<DLResInfo*> missing = co_await ordering;
    size_t tests = 0;
    for (DLResInfo* entry : missing) {
        if (!m_inputs.isShipped(entry->fn, entry->md)) m_plan->backgroundQueue.push_back(entry);
        if (++tests % kShippedTestsPerFrame == 0) co_await NextFrame();
    }
}

}  // namespace Quillo
