#include "update/package/PkgStatus.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace Quillo {
namespace {

/// Takes a copy of the handlers, since one may unregister itself.
template <class Handlers, class... Arguments>
void Raise(Handlers handlers, Arguments... arguments) {
    vantor::Guarded("a handler of the package updater", [&] { handlers(arguments...); });
}

}  // namespace

void PkgStatus::SetStep(QL_STEP next) {
    step = next;
    Raise(OnQLStepChangeEvent, next);
}

void PkgStatus::RaiseFraction(float fraction) const {
    Raise(OnProgressChangeEvent, fraction);
}

void PkgStatus::RaiseUpdateProgress(float fraction) const {
    Raise(OnUpdateProgressEvent, fraction, downLoadedSize.load(), needUpdateAllSize.load());
}

VANTOR_ENUM(QL_STEP, None, BeginInit, GetWholePkgInfo, UpgradeNorPkg, DLFirstNorPkg, GetNorResLst,
            CheckPkgResMd5, GetOrderResLst, CheckLocalWithNorPkgInfoVer, CleanUpdateResCache,
            CheckLocalVerWithUpdatePkgInfoVer, GetUpdateResLst, CheckUpdateFinish, InitSuccess, InitFail,
            NeeUpdateRes, DoNotUpdateRes, BeginUpdateResBegin, BeginUpdateLocalResLst,
            UpdateLocalResLstSuccess, ResUpdateResFail, ResUpdateSuccess, StartBgDL, PauseBgDownload,
            BgDownloadFinish);

}  // namespace Quillo
