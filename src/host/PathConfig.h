#pragma once

#include <string>
#include <string_view>

/// The folders and files of the update system on the device. It only builds texts.
class PathConfig {
public:
    static constexpr const char* m_VersionFileName = "/VersionInfo.txt";
    static constexpr const char* m_UpdateInfoFileName = "/UpdateInfo.txt";
    static constexpr const char* m_ResourceFolderName = "/Res";
    static constexpr const char* m_ABDepFile = "/dep.all";
    static constexpr const char* BaseResFolder = "/BaseRes";
    static constexpr const char* PatchPath = "PatchPath.txt";

    static PathConfig& Instance();

    /// The file-list updater reads it from the file PatchPath.
    static inline std::string PatchRoute;

    std::string m_basePatch = "/base_20220225.zip";
    std::string m_MultiPatchCfg = "/PatchCfg.txt";

    std::string VersionFileName() const { return m_VersionFileName; }
    std::string UpdateInfoFileName() const { return m_UpdateInfoFileName; }
    std::string ResFolderPath() const { return m_ResourceFolderName; }
    std::string ABDepFile() const { return m_ABDepFile; }
    std::string BatchPatch() const { return m_basePatch; }
    std::string MultiPatchCfg() const { return m_MultiPatchCfg; }

    std::string LocalVersionFilePath() const;
    std::string LocalUpdateInfoFilePath() const;
    std::string PersistenPath() const;  ///< Scripts rely on the spelling.
    std::string PkgResPath() const;
    std::string DownLoadCachePath() const;
    /// The location of a file that ships with the app; `relatedPath` begins with "/".
    std::string GetAppDataURL(std::string_view relatedPath) const;
};
