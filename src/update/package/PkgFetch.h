#pragma once

#include "engine/scene/Routine.h"
#include "update/format/PkgRecords.h"

/// The small fetches of the package updater's initialisation. Each makes up to four tries, about ten
/// seconds apart, and then throws. They need the pump to run.
namespace Quillo::fetch {

vantor::RoutineOf<PkgInfo> GetWholePkgInfo(std::string url);
vantor::RoutineOf<PkgInfo> GetUpdatePkgInfo(std::string url);
/// Of entries with one name only the last is kept.
vantor::RoutineOf<std::vector<DLResInfo>> GetPkgResInfo(UpdatePkgInfo package);
vantor::RoutineOf<std::vector<std::string>> GetDLResOrder(std::string url);

}  // namespace Quillo::fetch
