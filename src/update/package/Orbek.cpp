/*
 * Takes the package update from initialisation to the end of the background download. Init and
 * ReInit start the Initialise routine, which repeats TryToInitialise until it succeeds and then
 * sets isInit. From then on Update pumps PkgDownloads, which reads the step in the shared m_status
 * to choose what to start, so setting a step is enough to steer it. Demands that a start-over
 * interrupts wait in m_carriedCallers for the next plan.
 */
#include "update/package/Orbek.h"

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/StartCoroutineManager.h"
#include "update/format/LogUtil.h"
#include "update/package/Calculagraph.h"
#include "update/package/PkgDownloads.h"

using namespace vantor;

namespace Quillo {
namespace {

template <class Handler>
void Register(Handler& handlers, const Handler& handler, bool isRegister) {
    isRegister ? handlers += handler : handlers -= handler;
}

}  // namespace

Orbek& Orbek::Inst() {
    return Forever<Orbek>();
}

void Orbek::RegProgressChangeEvent(const PkgStatus::FractionHandler& handler, bool isRegister) {
    Register(m_status.OnProgressChangeEvent, handler, isRegister);
}

void Orbek::RegProgressChangeEvent(const PkgStatus::UpdateProgressHandler& handler, bool isRegister) {
    Register(m_status.OnUpdateProgressEvent, handler, isRegister);
}

void Orbek::RegStepChangeEvent(const PkgStatus::StepHandler& handler, bool isRegister) {
    Register(m_status.OnQLStepChangeEvent, handler, isRegister);
}

void Orbek::SetPackAssetAction(Callback<bool(std::string, std::string)> isPackAsset) {
    m_inputs.isShipped = std::move(isPackAsset);
}

void Orbek::Init(std::string updatePkgInfoUrl, std::string updateFolder, std::string pkgInfoUrl,
                 std::string packageFolder) {
    m_inputs.updatePkgInfoUrl = std::move(updatePkgInfoUrl);
    m_inputs.pkgInfoUrl = std::move(pkgInfoUrl);
    m_store = PkgStore(std::move(packageFolder), std::move(updateFolder));
    StartInitialisation();
}

void Orbek::ReInit() {
    // Only noted here; TryToInitialise removes the folder once the earlier downloads and pool work
    // have ended.
    m_removesPackage = true;
    m_status.isInit = false;
    m_status.step = QL_STEP::None;
    StartInitialisation();
}

// Replaces a running initialisation. The count must go up before Stop, because a stopped routine
// compares its own number with it on the way out: when run 1 is stopped for run 2, 1 differs from
// 2 and the callers stay in the list unanswered.
void Orbek::StartInitialisation() {
    // The callers that the stopped one carries wait for the next.
    ++m_initialisations;
    if (m_initialisation) m_initialisation->Stop();
    m_initialisation = StartCoroutineManager::inst->StartRoutine(Initialise());
}

Routine Orbek::Initialise() {
    // A routine that is stopped, as StopAllMyCoroutines does, never comes back from its wait; only a start
    // over hands the callers it carries on.
    bool hasEnded = false;
    const ScopeExit answered([this, &hasEnded, run = m_initialisations] {
        if (!hasEnded && run == m_initialisations) AnswerCarriedCallers(false);
    });
    try {
        // Each false starts afresh with a new plan and new PkgDownloads; an exception ends the
        // tries in InitFail.
        for (bool isDone = false; !isDone;) isDone = co_await TryToInitialise();
    } catch (const std::exception& error) {
        hasEnded = true;
        m_status.SetStep(QL_STEP::InitFail);
        LogUtil::Exception(error);
        AnswerCarriedCallers(false);
        co_return;
    }
    hasEnded = true;
    // Set before the callers and step handlers run, so that RuntimeDL already works for a handler
    // called at InitSuccess.
    m_status.isInit = true;
    // Those who waited for an entry of the plan that a start-over dropped wait for it in this one. One
    // whose answer throws keeps neither the others nor the steps from it.
    for (const auto& caller : std::exchange(m_carriedCallers, {}))
        Guarded(caller.name, [&] { m_downloads->Demand(caller.name, caller.onFinish); });
    m_status.SetStep(QL_STEP::InitSuccess);
    m_status.SetStep(m_downloads->HasUpdate() ? QL_STEP::NeeUpdateRes : QL_STEP::DoNotUpdateRes);
}

void Orbek::AnswerCarriedCallers(bool isThere) {
    // The list is emptied before the first call, so a handler that starts another initialisation
    // cannot disturb the loop.
    for (const auto& caller : std::exchange(m_carriedCallers, {}))
        Guarded(caller.name, [&] { caller.onFinish(isThere); });
}

RoutineOf<bool> Orbek::TryToInitialise() {
    if (IsInit()) {
        // Another start screen: what this run has found out, what it downloads and what it has saved
        // stay as they are.
        m_status.SetStep(QL_STEP::BeginInit);
        files::MakeFolders(m_store.PackageFolder());
        files::MakeFolders(m_store.UpdateFolder());
        co_return true;
    }

    const auto plan = std::make_shared<PkgPlan>();
    const auto earlier = std::exchange(m_downloads, std::make_shared<PkgDownloads>(m_store, m_status, plan));
    // Appended, since callers from a still earlier start-over may be waiting in the list.
    if (earlier) std::ranges::move(earlier->Abandon(), std::back_inserter(m_carriedCallers));
    m_status.SetStep(QL_STEP::BeginInit);
    // What was stopped may still be writing, and a check pass finishes the file it is hashing.
    while ((earlier && earlier->IsBusy()) || !m_earlierPoolWork.expired()) co_await NextFrame();
    // The flag is cleared only after the wait. A routine stopped while waiting thus leaves the
    // removal to the next one, and a second try does not delete what the first has downloaded.
    if (std::exchange(m_removesPackage, false)) files::RemoveFolder(m_store.PackageFolder());
    files::MakeFolders(m_store.PackageFolder());
    files::MakeFolders(m_store.UpdateFolder());

    PkgInitialiser initialiser(m_inputs, m_store, m_status, plan);
    // Noted before the wait on Run, so that if the routine is stopped there, the next attempt
    // still knows of the pool work.
    m_earlierPoolWork = initialiser.PoolWork();
    co_return co_await initialiser.Run();
}

void Orbek::Update() {
    try {
        // A copy, since a handler may start another initialisation.
        if (const auto downloads = m_downloads; IsInit()) downloads->Pump();
    } catch (const std::exception& error) {
        LogUtil::Exception(error);
    }
    // Outside the try and the IsInit test, so time-outs also advance after a failed pump and
    // during initialisation.
    Calculagraph::TimerUpdate();
}

void Orbek::StartTask() {
    StartCoroutineManager::inst->StartRoutine(PumpUntilFinished());
}

Routine Orbek::PumpUntilFinished() {
    // A pause does not end the loop, so demands are still served during it.
    while (!IsFinish()) {
        Update();
        co_await NextFrame();
    }
}

void Orbek::OnDLFinish() {
    // The save runs on the pool and is not waited for, so the step may change before it is done.
    if (IsInit()) m_downloads->SaveBackgroundState();
    m_status.SetStep(QL_STEP::BgDownloadFinish);
}

// Before isInit a demand is not queued but answered with false at once. Later, onFinish may still
// run inside this call, as when the resource is already there.
void Orbek::RuntimeDL(const std::string& name, const Callback<void(bool)>& onFinish) {
    if (IsInit()) return m_downloads->Demand(name, onFinish);
    LogUtil::Warning(name + " was asked for before initialisation had succeeded");
    onFinish(false);
}

// An empty plan has nothing open and would count as 1, so without the test IsDLFinish would be
// true during initialisation.
float Orbek::GetProgress() const {
    return IsInit() ? m_downloads->PackageProgress() : 0;
}

float Orbek::GetUpResProgress() const {
    return IsInit() ? m_downloads->UpdateProgress() : 0;
}

int Orbek::GetNumOfInDL() const {
    return m_downloads ? static_cast<int>(m_downloads->PackageEntriesInFlight().size()) : -1;
}

std::string Orbek::GetInDLABInfo() const {
    // This also covers -1, so m_downloads is set below.
    if (GetNumOfInDL() <= 0) return "";
    std::string lines = "### PrintInDL\n";
    for (const DLResInfo* entry : m_downloads->PackageEntriesInFlight()) {
        lines += fmt::format("{}\t{}\n", entry->size, entry->fn);
    }
    return lines;
}

void Orbek::Describe(Type<Orbek>& type) {
    // Both overloads share one script name; Overload picks each by its handler type.
    type.Member("RegProgressChangeEvent",
                Overload<const PkgStatus::FractionHandler&, bool>(&Orbek::RegProgressChangeEvent),
                "handler, isRegister");
    type.Member("RegProgressChangeEvent",
                Overload<const PkgStatus::UpdateProgressHandler&, bool>(&Orbek::RegProgressChangeEvent),
                "handler, isRegister");
    type.Member("RegStepChangeEvent", &Orbek::RegStepChangeEvent, "handler, isRegister");
    type.Member("Init", &Orbek::Init, "updatePkgInfoUrl, updateFolder, pkgInfoUrl, packageFolder");
    type.Member("RuntimeDL", &Orbek::RuntimeDL, "name, onFinish");
    type.Property("IsTishen", &Orbek::IsTishen, &Orbek::SetIsTishen);
    VANTOR_MEMBERS(type, SetPackAssetAction, ReInit, Update, StartTask, StartUpdateResDL, OnUpdateResSuccess,
                   StartBgDL, PauseDowload, OnDLFinish, GetStep, GetProgress, GetUpResProgress, GetNumOfInDL,
                   GetInDLABInfo);
    VANTOR_GETTERS(type, Inst, IsInit, IsFinish, IsPause, IsInDL, IsInUpdate, IsDLFinish, IsUpDLFinish,
                   CurrentResVersion, NeedUpdateAllSize, downLoadedSize, localVerFile, localReslstFile);
}

VANTOR_TYPE(Orbek);

}  // namespace Quillo
