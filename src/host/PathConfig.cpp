#include "host/PathConfig.h"

#include "engine/app/App.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"

using vantor::App;

PathConfig& PathConfig::Instance() {
    return vantor::Forever<PathConfig>();
}

std::string PathConfig::LocalVersionFilePath() const {
    return App::PersistentFolder() + m_VersionFileName;
}

std::string PathConfig::LocalUpdateInfoFilePath() const {
    return App::PersistentFolder() + m_UpdateInfoFileName;
}

std::string PathConfig::PersistenPath() const {
    return App::PersistentFolder() + m_ResourceFolderName;
}

std::string PathConfig::PkgResPath() const {
    return App::PersistentFolder() + "/PkgRes";
}

std::string PathConfig::DownLoadCachePath() const {
    return App::CacheFolder() + m_ResourceFolderName;
}

std::string PathConfig::GetAppDataURL(std::string_view relatedPath) const {
    return App::StreamingFolder().append(relatedPath);
}

VANTOR_TYPE(PathConfig, [](vantor::Type<PathConfig>& type) {
    VANTOR_CONSTANTS(type, m_VersionFileName, m_UpdateInfoFileName, m_ResourceFolderName, m_ABDepFile,
                     BaseResFolder, PatchPath);
    VANTOR_MEMBERS(type, PatchRoute, m_basePatch, m_MultiPatchCfg, GetAppDataURL);
    VANTOR_GETTERS(type, Instance, VersionFileName, UpdateInfoFileName, ResFolderPath, ABDepFile, BatchPatch,
                   MultiPatchCfg, LocalVersionFilePath, LocalUpdateInfoFilePath, PersistenPath, PkgResPath,
                   DownLoadCachePath);
});
