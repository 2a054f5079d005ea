#pragma once

#include "update/package/PkgDownloads.h"
#include "update/package/PkgInitialiser.h"

namespace Quillo {

/// The package updater: it keeps the device's copy of the resource package and of its update in step
/// with the CDN. Register the handlers, call Init, call Update in every frame, and follow the steps.
///
/// Main thread only, and all handlers are called there. Any thread may ask for the step, IsInit and the
/// two sizes.
class Orbek {
public:
    static void Describe(vantor::Type<Orbek>& type);
    static Orbek& Inst();

    /// `isRegister` adds the handler; false removes it once. The fraction is that of the file check
    /// during initialisation, and of the background download after it.
    void RegProgressChangeEvent(const PkgStatus::FractionHandler& handler, bool isRegister);
    void RegProgressChangeEvent(const PkgStatus::UpdateProgressHandler& handler, bool isRegister);
    void RegStepChangeEvent(const PkgStatus::StepHandler& handler, bool isRegister);
    /// The test, by name and MD5, for resources that ship with the app and need no download.
    void SetPackAssetAction(vantor::Callback<bool(std::string, std::string)> isPackAsset);
    /// A build under store review looks for no update.
    bool IsTishen() const { return m_inputs.skipsUpdate; }
    void SetIsTishen(bool isUnderReview) { m_inputs.skipsUpdate = isUnderReview; }

    /// Starts initialisation on StartCoroutineManager. It ends in InitFail, or in InitSuccess and then
    /// NeeUpdateRes or DoNotUpdateRes. Once initialised, the updater keeps what it has found out and what
    /// it downloads, and only goes through those steps again.
    void Init(std::string updatePkgInfoUrl, std::string updateFolder, std::string pkgInfoUrl,
              std::string packageFolder);
    /// Deletes the package folder and initialises anew, once what the last initialisation and its
    /// downloads still do in it has ended. Those who wait for a resource are answered by the new one.
    void ReInit();
    /// The pump: starts downloads and advances the time-outs.
    void Update();
    /// Pumps in every frame until BgDownloadFinish, for an owner that does not call Update.
    void StartTask();

    void StartUpdateResDL() { m_status.SetStep(QL_STEP::BeginUpdateResBegin); }
    void OnUpdateResSuccess() { m_status.SetStep(QL_STEP::ResUpdateSuccess); }
    void StartBgDL() { m_status.SetStep(QL_STEP::StartBgDL); }
    /// Downloads on demand go on. Scripts rely on the spelling.
    void PauseDowload() { m_status.SetStep(QL_STEP::PauseBgDownload); }
    void OnDLFinish();
    /// Calls back once: with true when the resource is in the package folder, however many tries that
    /// takes, and with false when the package has none of that name.
    void RuntimeDL(const std::string& name, const vantor::Callback<void(bool)>& onFinish);

    QL_STEP GetStep() const { return m_status.step; }
    bool IsInit() const { return m_status.isInit; }
    bool IsFinish() const { return GetStep() == QL_STEP::BgDownloadFinish; }
    bool IsPause() const { return GetStep() == QL_STEP::PauseBgDownload; }
    bool IsInDL() const { return GetStep() == QL_STEP::StartBgDL; }
    bool IsInUpdate() const { return m_status.IsInUpdate(); }
    /// Of the content that this run will use, which may be an update still to download.
    const std::string& CurrentResVersion() const { return m_status.currentResVersion; }
    /// Bytes of the update.
    std::int64_t NeedUpdateAllSize() const { return m_status.needUpdateAllSize; }
    std::int64_t downLoadedSize() const { return m_status.downLoadedSize; }

    float GetProgress() const;
    float GetUpResProgress() const;
    bool IsDLFinish() const { return GetProgress() >= 1; }
    bool IsUpDLFinish() const { return GetUpResProgress() >= 1; }
    /// Package entries in flight; -1 before the first initialisation.
    int GetNumOfInDL() const;
    std::string GetInDLABInfo() const;
    std::string localVerFile() const { return m_store.UpdateFolder() + "/../" + PkgStore::kVersionFile; }
    std::string localReslstFile() const {
        return m_store.UpdateFolder() + "/../" + PkgStore::kInstalledListFile;
    }

private:
    void StartInitialisation();
    vantor::Routine Initialise();
    void AnswerCarriedCallers(bool isThere);
    vantor::RoutineOf<bool> TryToInitialise();
    vantor::Routine PumpUntilFinished();

    PkgStatus m_status;
    PkgStore m_store;
    PkgInitialiser::Inputs m_inputs;
    vantor::RoutineHandle m_initialisation;
    std::shared_ptr<PkgDownloads> m_downloads;           ///< Idle until IsInit.
    std::weak_ptr<const void> m_earlierPoolWork;         ///< Of the last initialisation.
    std::vector<PkgDownloads::Caller> m_carriedCallers;  ///< From downloads that a start-over abandoned.
    int m_initialisations = 0;                           ///< Started so far.
    bool m_removesPackage = false;
};

}  // namespace Quillo
