#pragma once

#include <atomic>

#include "engine/meta/Callback.h"

namespace Quillo {

/// The package updater's steps. Scripts rely on the numbers and the spellings.
enum class QL_STEP {
    None,
    // Initialisation.
    BeginInit,
    GetWholePkgInfo,
    UpgradeNorPkg,
    DLFirstNorPkg,
    GetNorResLst,
    CheckPkgResMd5,
    GetOrderResLst,
    CheckLocalWithNorPkgInfoVer,
    CleanUpdateResCache,
    CheckLocalVerWithUpdatePkgInfoVer,
    GetUpdateResLst,
    CheckUpdateFinish,
    InitSuccess,
    InitFail,
    NeeUpdateRes,
    DoNotUpdateRes,
    // The update.
    BeginUpdateResBegin,
    BeginUpdateLocalResLst,
    UpdateLocalResLstSuccess,
    ResUpdateResFail,  ///< The CDN keeps answering without an entry of the update.
    ResUpdateSuccess,
    // The background download.
    StartBgDL,
    PauseBgDownload,
    BgDownloadFinish,
};

/// What the parts of the package updater tell the outside. Events are raised on the main thread, and
/// an error in a handler is logged without disturbing the updater.
struct PkgStatus {
    using StepHandler = vantor::Callback<void(QL_STEP)>;
    using FractionHandler = vantor::Callback<void(float)>;
    /// The fraction, the bytes downloaded and the bytes in all.
    using UpdateProgressHandler = vantor::Callback<void(float, std::int64_t, std::int64_t)>;

    void SetStep(QL_STEP next);
    bool IsInUpdate() const {
        return step >= QL_STEP::BeginUpdateResBegin && step <= QL_STEP::ResUpdateSuccess;
    }
    void RaiseFraction(float fraction) const;
    void RaiseUpdateProgress(float fraction) const;

    std::atomic<QL_STEP> step = QL_STEP::None;
    std::atomic<bool> isInit = false;
    std::atomic<std::int64_t> needUpdateAllSize = 0;
    std::atomic<std::int64_t> downLoadedSize = 0;
    std::string currentResVersion;

    StepHandler OnQLStepChangeEvent;
    FractionHandler OnProgressChangeEvent;
    UpdateProgressHandler OnUpdateProgressEvent;
};

}  // namespace Quillo
