#include "update/package/PkgDownloads.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/Clock.h"
#include "update/format/LogUtil.h"
#include "update/package/DWKWebClient.h"

using namespace vantor;

namespace Quillo {
namespace {

// From this many failures in a row on, an entry that fails for a passing reason rests so many seconds
// before each try.
constexpr int kFailuresBeforeRest = 3;
constexpr double kRest = 1;
// After an answer that is not the entry, it rests twice as long as after the one before, from a second
// on, so that a CDN in the middle of a deploy has two minutes before the eighth. That one gives the
// entry up until a new demand or the next start.
constexpr int kMostRefusals = 8;
constexpr double kFirstRefusalRest = 1;

/// The CDN answered, but not with the entry: it may not have it. What passes: the server's own trouble
/// (5xx), its time-out (408), its limit on requests (429), the whole file where a range was asked for
/// (200), the network and the device's storage.
bool IsRefusal(const WebRequest& request) {
    const int status = request.ResponseCode();
    switch (request.Failure()) {
        case WebFailure::Status: return status >= 400 && status < 500 && status != 408 && status != 429;
        case WebFailure::Length: return status == 206;
        case WebFailure::Digest: return true;
        default: return false;
    }
}

/// 1 only when nothing is open, however large `total` is.
float Share(size_t open, size_t total) {
    if (open == 0) return 1;
    const float share = (static_cast<float>(total) - static_cast<float>(open)) / static_cast<float>(total);
    return std::clamp(share, 0.0f, std::nextafter(1.0f, 0.0f));
}

}  // namespace

PkgDownloads::PkgDownloads(PkgStore store, PkgStatus& status, std::shared_ptr<PkgPlan> plan)
    : m_store(std::move(store)), m_status(status), m_plan(std::move(plan)) {}

void PkgDownloads::Pump() {
    for (; !m_resting.empty() && m_resting.front().time <= Clock::RealTime() + 1e-6; m_resting.pop_front()) {
        QueueAgain(m_resting.front());
    }

    if (m_status.IsInUpdate()) {
        PumpUpdate();
    } else if (!m_priorityQueue.empty()) {
        while (!m_priorityQueue.empty() && HasFreeSlot()) StartNext(m_priorityQueue, Source::Package);
    } else if (m_status.step == QL_STEP::StartBgDL) {
        PumpBackground();
    }
}

bool PkgDownloads::HasFreeSlot() const {
    const bool isPlayerWaiting = !m_priorityQueue.empty() || m_status.IsInUpdate();
    const int limit = isPlayerWaiting ? m_plan->package.crazyTask : m_plan->package.slientTask;
    return std::ssize(m_running) < std::max(limit, 1);
}

void PkgDownloads::PumpUpdate() {
    if (m_status.step == QL_STEP::ResUpdateResFail) return;
    while (!m_plan->updateQueue.empty() && HasFreeSlot()) StartNext(m_plan->updateQueue, Source::Update);
    if (m_status.step != QL_STEP::BeginUpdateResBegin || !IsUpdateComplete()) return;

    // After a failure the step stays here, and the next start rebuilds what is installed.
    m_status.SetStep(QL_STEP::BeginUpdateLocalResLst);
    if (HasUpdate()) m_store.InstallUpdate(m_plan->update.resVer, m_downloadedUpdate);
    m_isInstalled = true;
    m_status.SetStep(QL_STEP::UpdateLocalResLstSuccess);
    m_status.SetStep(QL_STEP::ResUpdateSuccess);
}

void PkgDownloads::PumpBackground() {
    if (!m_plan->backgroundQueue.empty() && HasFreeSlot())
        return StartNext(m_plan->backgroundQueue, Source::Package);
    if (!IsPackageComplete()) return;

    SaveBackgroundState();
    if (!m_saving->IsDone()) return;
    try {
        std::exchange(m_saving, std::nullopt)->Take();
    } catch (const std::exception& error) {
        LogUtil::Warning(error.what());  // The next start only has more to check.
    }
    m_status.SetStep(QL_STEP::BgDownloadFinish);
}

void PkgDownloads::SaveBackgroundState() {
    if (m_saving) return;
    // Downloads on demand go on meanwhile, so the pool reads only what never changes in an entry.
    std::vector<DL_FILE_STATUS> statuses;
    for (const DLResInfo& entry : m_plan->entries) statuses.push_back(entry.Status);
    m_saving = OnPool([store = m_store, plan = m_plan, statuses = std::move(statuses)] {
        std::vector<DLResInfo> entries;
        for (const DLResInfo& entry : plan->entries) {
            entries.push_back(
                {static_cast<const ResFileInfo&>(entry), statuses[entries.size()], entry.result});
        }
        store.SaveBackgroundState(plan->package, entries);
    });
}

void PkgDownloads::Demand(const std::string& name, const Callback<void(bool)>& onFinish) {
    DLResInfo* entry = m_plan->Find(name);
    if (!entry) LogUtil::Warning(name + ",not in pkg，" + m_plan->package.pkgUrl);
    if (!entry || entry->IsDLSuccess()) return onFinish(entry != nullptr);
    if (entry->refusals >= kMostRefusals && !Rearm(*entry)) return onFinish(false);

    if (entry->onDLFinishHandler.empty()) m_demanded.push_back(entry);
    entry->onDLFinishHandler.push_back(onFinish);
    if (entry->IsReady()) m_priorityQueue.push_back(entry);
}

bool PkgDownloads::Rearm(DLResInfo& entry) {
    // The CDN may have it by now; past that, a missing entry costs a demand nothing.
    if (std::exchange(entry.isRearmed, true)) return false;
    std::erase(m_givenUp, &entry);
    entry.refusals = 0;
    entry.failuresInARow = 0;
    entry.Status = DL_FILE_STATUS::READY;
    return true;
}

void PkgDownloads::StartNext(PkgPlan::Queue& queue, Source source) {
    DLResInfo& entry = *queue.front();
    queue.pop_front();
    if (!entry.IsReady()) return;

    entry.Status = DL_FILE_STATUS::IN_DL;
    Download& download = m_running.emplace_back(Download{&entry, source, Clock::RealTime()});
    const UpdatePkgInfo& package = DescriptorOf(source);
    const std::string path =
        (source == Source::Update ? m_store.TempFolder() : m_store.PackageFolder()) + "/" + entry.fn;

    const auto client = std::make_shared<DWKWebClient>();
    client->demands.range = ByteRange{entry.offset, entry.offset + entry.size - 1};
    client->demands.expectedSize = entry.size;
    if (NeedsMd5Check(package, entry)) client->demands.expectedMd5 = entry.md;
    client->demands.takesMd5 = source == Source::Update;  // For the installed list.
    download.request = client->DownloadFileTaskAsyncTimeout(package.pkgUrl, path);
    // Not on the client's callback: at a time-out that comes before the request has let go of its file.
    download.request->WhenDone([weak = weak_from_this(), &entry, &done = *download.request] {
        if (const auto self = weak.lock()) self->Finish(entry, done);
    });
}

void PkgDownloads::Finish(DLResInfo& entry, const WebRequest& request) {
    const auto place = std::ranges::find(m_running, &entry, &Download::entry);
    const Download download = {&entry, place->source, place->time};
    m_running.erase(place);
    if (m_isAbandoned) return;

    if (request.HasFailed()) {
        LogFailure(download, request);
        ++entry.failuresInARow;
        if (!IsRefusal(request)) {
            entry.refusals = 0;
            Retry(download);
        } else if (++entry.refusals == kMostRefusals) {
            GiveUp(download);
        } else {
            Rest(download, kFirstRefusalRest * (1 << (entry.refusals - 1)));
        }
    } else {
        entry.failuresInARow = entry.refusals = 0;
        entry.Status = DL_FILE_STATUS::DL_SUCCESS;
        if (download.source == Source::Update) {
            m_downloadedUpdate.push_back({entry.fn, request.Md5(), entry.size});
            m_status.downLoadedSize += entry.size;
        }
        entry.RaiseEvent();
    }

    // To the events this download still counts as running, so they never reach 1.
    if (download.source == Source::Update) {
        m_status.RaiseUpdateProgress(UpdateProgress(1));
    } else {
        m_status.RaiseFraction(PackageProgress(1));
    }
}

void PkgDownloads::LogFailure(const Download& download, const WebRequest& request) const {
    const DLResInfo& entry = *download.entry;
    const std::string& url = DescriptorOf(download.source).pkgUrl;
    const int seconds = static_cast<int>(Clock::RealTime() - download.time);
    if (request.Failure() == WebFailure::Digest) {
        LogUtil::Log(fmt::format("{}  DL_FAILD", entry.fn));
    } else if (download.source == Source::Package) {
        LogUtil::Error(
            fmt::format("DownOneRes UseTime:{} {} {} {} ", seconds, url, entry.fn, request.ErrorText()));
    } else {
        LogUtil::Error(fmt::format("DownUpDateeRes UseTime:{} offset:{} size:{} {} {} {}", seconds,
                                   entry.offset, entry.size, url, entry.fn, request.ErrorText()));
    }
}

void PkgDownloads::Retry(const Download& download) {
    if (download.entry->failuresInARow < kFailuresBeforeRest) return QueueAgain(download);
    Rest(download, kRest);
}

void PkgDownloads::Rest(const Download& download, double seconds) {
    download.entry->Status = DL_FILE_STATUS::DL_FAILD;
    const double time = Clock::RealTime() + seconds;
    const auto place = std::ranges::upper_bound(m_resting, time, {}, &Download::time);
    m_resting.insert(place, {download.entry, download.source, time});
}

void PkgDownloads::GiveUp(const Download& download) {
    // Still missing, so neither the update nor the background download can finish, and the next start
    // queues it again.
    DLResInfo& entry = *download.entry;
    entry.Status = DL_FILE_STATUS::DL_FAILD;
    if (download.source == Source::Update) {
        LogUtil::Warning("Update res Not Found: " + entry.fn);
        if (m_status.step == QL_STEP::BeginUpdateResBegin) m_status.SetStep(QL_STEP::ResUpdateResFail);
        return;
    }
    m_givenUp.push_back(&entry);
    LogUtil::Warning("dl missing " + entry.fn);
    entry.RaiseEvent();
}

void PkgDownloads::QueueAgain(const Download& download) {
    download.entry->Status = DL_FILE_STATUS::READY;
    (download.source == Source::Update ? m_plan->updateQueue : m_priorityQueue).push_back(download.entry);
}

std::vector<PkgDownloads::Caller> PkgDownloads::Abandon() {
    m_isAbandoned = true;
    for (const Download& download : m_running) download.request->Abort();
    std::vector<Caller> callers;
    for (DLResInfo* entry : std::exchange(m_demanded, {})) {
        for (auto& onFinish : std::exchange(entry->onDLFinishHandler, {}))
            callers.push_back({entry->fn, onFinish});
    }
    return callers;
}

bool PkgDownloads::IsBusy() const {
    return !m_running.empty() || (m_saving && !m_saving->IsDone());
}

const UpdatePkgInfo& PkgDownloads::DescriptorOf(Source source) const {
    return source == Source::Update ? m_plan->update : m_plan->package;
}

bool PkgDownloads::IsPackageComplete() const {
    return PackageProgress() >= 1;
}

float PkgDownloads::PackageProgress(size_t moreOpen) const {
    // A running download counts twice, so the figure dips while downloads run.
    const size_t waiting =
        m_plan->backgroundQueue.size() + m_priorityQueue.size() + m_resting.size() + m_givenUp.size();
    return Share(waiting + 2 * m_running.size() + moreOpen, m_plan->entries.size());
}

float PkgDownloads::UpdateProgress(size_t moreOpen) const {
    // What an earlier update installed counts as done.
    const size_t queued = m_plan->updateEntries.size();
    const size_t total = std::max<size_t>(std::max(m_plan->update.resCnt, 0), queued);
    return Share(queued - m_downloadedUpdate.size() + moreOpen, total);
}

std::vector<const DLResInfo*> PkgDownloads::PackageEntriesInFlight() const {
    std::vector<const DLResInfo*> entries;
    for (const Download& download : m_running) {
        if (download.source == Source::Package) entries.push_back(download.entry);
    }
    return entries;
}

}  // namespace Quillo
