#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

/// One asset that the game used: its path with "\" as separator, its bundle file name, the role level
/// at its first use ("0" for assets listed by hand), and the frame number then.
struct ERes {
    std::string src;
    std::string ab;
    std::string lv;
    std::string frameCnt;
};

/// The root of "collect_editor_res.txt".
struct EditorResInfo {
    std::vector<ERes> InApkRes;
};

/// One record of "abdetail.info": an asset, its bundle, and the assets that it refers to.
struct AssetInfo {
    std::string debugName;
    std::string abName;
    std::set<std::string> deps;

    void AddDep(const std::string& name) { deps.insert(name); }
};

/// Decides which bundles go into the app package. The editor records the assets that a play-through
/// uses; the commands combine that record with "abdetail.info" and hand-kept lists into the bundles
/// left to the on-demand download (per platform), the bundles kept, and the small bundles.
///
/// Every file name without a folder is relative to the process's working folder. The commands read
/// all their input before they write anything, so a malformed file changes no output. Main thread.
class ResTool {
public:
    static constexpr const char* editor_collect_res = "collect_editor_res.txt";
    static constexpr const char* lb_origin_cfg = "lb_origin_cfg_#platform#_.txt";
    static constexpr const char* lb_inapk_ab = "lb_inapk_ab.txt";
    static constexpr const char* lb_inapkres_level = "lb_inapkres_level.txt";
    static constexpr const char* lb_pkg_res = "lb_pkg_res.txt";
    static constexpr const char* lb_small_res = "lb_in_pkg_small_res.txt";
    static constexpr const char* lb_small_res_ab = "lb_in_pkg_small_ab.txt";
    static constexpr const char* lb_download_missing = "lb_downloadMissing.txt";
    static constexpr const char* lb_download_missing_debug = "lb_downloadMissing_debug.txt";

    /// Bundles smaller than this many bytes are small.
    static constexpr std::uint64_t kSmallBundleSize = 30 * 1024;

    /// Records the first use of an asset, such as "Assets/BundleData/UI/Main.template". Only in the
    /// editor with collection on (IsCollectEditorRes, or the setting resTool.collect).
    static void RecordRes(const std::string& assetPath);
    /// Writes the record file; nothing when collection is off or nothing was recorded.
    static void FlushResToFile();
    static bool IsCollecting();

    /// Writes the bundles left out of the package for each platform, and those kept in it.
    static void GenerateLBCfg(const std::string& dataFolder);
    /// Writes the assets and the bundles of the bundles below kSmallBundleSize.
    static void CollectSmallAB(const std::string& dataFolder);
    /// Turns the bundle names of "lb_downloadMissing.txt" into their assets' names.
    static void PaseABNameToDebugName(const std::string& dataFolder);

    /// "bd_ui_main.ab" of "Assets/BundleData/UI/Main.template".
    static std::string GetAbName(const std::string& srcPath);
    /// Adds the records of a bundle detail file. Keyed by the lower-cased debug name, each record makes
    /// an entry; keyed by bundle name, the records of one bundle share one.
    static void ReadAbdetailInfo(std::map<std::string, AssetInfo>& map, const std::string& path,
                                 bool keyIsdebugName);
    /// Adds a name and, through the map, everything it refers to.
    static void CollectDepRes(const std::string& name, const std::map<std::string, AssetInfo>& map,
                              std::set<std::string>& set);
    /// The names as lines, each with the platform's folder in front.
    static std::string GetString(const std::string& platform, const std::set<std::string>& set);
    /// The total size of these bundle files below "StreamingAssets/AssetBundles"; a missing one counts 0.
    static std::uint64_t CalAbSize(const std::set<std::string>& set);

    /// Reads the record file. A malformed one is an Error that names it.
    static EditorResInfo ReadRecord(const std::string& path);
};
