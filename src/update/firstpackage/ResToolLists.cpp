#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/format/HashUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Json.h"
#include "update/firstpackage/ResTool.h"

using namespace vantor;

namespace {

constexpr std::string_view kLineEnd = "\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr double kMebibyte = 1024 * 1024;

/// The lines of a hand-kept list, trimmed, without comments and empty lines.
std::vector<std::string> ListLines(const std::string& path) {
    if (!files::Exists(path)) throw Error("{} is missing", path);
    const std::string content = text::Replace(files::ReadText(path), "\r", "\n");
    std::vector<std::string> lines;
    for (std::string_view line : text::Split(content, '\n')) {
        line = text::Trim(line);
        if (!line.empty() && !line.starts_with("#!")) lines.emplace_back(line);
    }
    return lines;
}

int LevelOf(const ERes& record) {
    if (const auto level = text::TryParse<int>(record.lv)) return *level;
    throw Error("{}:1: the level \"{}\" of {} is not a whole number", ResTool::editor_collect_res, record.lv,
                record.src);
}

int LevelThreshold() {
    if (!files::Exists(ResTool::lb_inapkres_level)) return 0;
    return text::TryParse<int>(files::ReadText(ResTool::lb_inapkres_level)).value_or(0);
}

std::string Lines(const std::set<std::string>& names) {
    std::string lines;
    for (const std::string& name : names) lines.append(name).append(kLineEnd);
    return lines;
}

/// Reads a detail file line by line, and names the line that breaks it.
class DetailReader {
public:
    explicit DetailReader(const std::string& path) : m_path(path) {
        if (!files::Exists(path)) throw Error("{} is missing", path);
        m_content = files::ReadText(path);
        if (m_content.size() < kHeaderSize) throw Error("{}:1: the header is missing", path);
        m_lines = text::Split(std::string_view(m_content).substr(kHeaderSize), '\n');
    }

    /// None at an empty line or the end of the file.
    std::optional<std::string> First() {
        if (m_next == m_lines.size()) return std::nullopt;
        std::string line = Line();
        return line.empty() ? std::nullopt : std::optional(line);
    }

    std::string Line() {
        if (m_next == m_lines.size())
            throw Error("{}:{}: the record ends early", m_path, m_next + kFirstLine);
        std::string_view line = m_lines[m_next++];
        if (line.ends_with('\r')) line.remove_suffix(1);
        return std::string(line);
    }

    std::int64_t Number() {
        const std::string line = Line();
        const auto number = text::TryParse<std::int64_t>(line);
        if (!number || *number < 0)
            throw Error("{}:{}: \"{}\" is not a whole number", m_path, m_next - 1 + kFirstLine, line);
        return *number;
    }

private:
    static constexpr size_t kHeaderSize = 6;  ///< A line of its own, such as "ABDTL" and a line end.
    static constexpr size_t kFirstLine = 2;

    std::string m_path;
    std::string m_content;
    std::vector<std::string_view> m_lines;
    size_t m_next = 0;
};

}  // namespace

std::string ResTool::GetAbName(const std::string& srcPath) {
    std::string name = text::ToLower(files::WithoutExtension(srcPath));
    std::ranges::replace(name, '/', '\\');
    return HashUtil::Get(HashUtil::ConvertToABName(name)) + ".ab";
}

EditorResInfo ResTool::ReadRecord(const std::string& path) {
    const Json root = ParseJson(files::ReadText(path), path);
    const Json* list = root.is_object() && root.contains("InApkRes") ? &root["InApkRes"] : nullptr;
    if (!list || !list->is_array()) throw Error("{}:1: there is no list \"InApkRes\"", path);

    EditorResInfo info;
    for (const Json& entry : *list) {
        const auto field = [&](const char* name) {
            const auto* value = entry.is_object() && entry.contains(name)
                                    ? entry[name].get_ptr<const std::string*>()
                                    : nullptr;
            if (!value)
                throw Error("{}:1: entry {} has no text \"{}\"", path, info.InApkRes.size() + 1, name);
            return *value;
        };
        info.InApkRes.push_back({field("src"), field("ab"), field("lv"), field("frameCnt")});
    }
    return info;
}

void ResTool::ReadAbdetailInfo(std::map<std::string, AssetInfo>& map, const std::string& path,
                               bool keyIsdebugName) {
    DetailReader reader(path);
    while (std::optional<std::string> debugName = reader.First()) {
        if (keyIsdebugName) *debugName = text::ToLower(*debugName);
        const std::string bundleName = reader.Line();
        reader.Line();
        reader.Line();
        reader.Number();
        const std::int64_t count = reader.Number();

        const std::string& key = keyIsdebugName ? *debugName : bundleName;
        if (keyIsdebugName || !map.contains(bundleName)) map[key] = {*debugName, bundleName, {}};
        AssetInfo& entry = map.at(key);
        for (std::int64_t i = 0; i < count; ++i) entry.AddDep(text::ToLower(reader.Line()));
    }
}

void ResTool::CollectDepRes(const std::string& name, const std::map<std::string, AssetInfo>& map,
                            std::set<std::string>& set) {
    if (set.contains(name)) return;
    const auto found = map.find(name);
    if (found == map.end()) {
        Log::Error("<color=yellow>CollectDepRes " + name + " 在abdetail中未找到</color>");
        return;
    }
    set.insert(name);
    for (const std::string& dependency : found->second.deps)
        CollectDepRes(text::ToLower(dependency), map, set);
}

std::string ResTool::GetString(const std::string& platform, const std::set<std::string>& set) {
    const std::string_view prefix = platform == "android" ? "assets/AssetBundles/"
                                    : platform == "ios"   ? "Data/Raw/AssetBundles/"
                                                          : "";
    std::string lines;
    for (const std::string& name : set) lines.append(prefix).append(name).append(kLineEnd);
    return lines;
}

std::uint64_t ResTool::CalAbSize(const std::set<std::string>& set) {
    std::uint64_t total = 0;
    for (const std::string& name : set) {
        const std::string path = files::JoinInside("StreamingAssets/AssetBundles", name);
        if (const auto size = files::SizeOf(path)) {
            total += *size;
        } else {
            Log::Error("<color=blue>" + path + " 找不到</color>");
        }
    }
    return total;
}

void ResTool::GenerateLBCfg(const std::string& dataFolder) {
    if (!files::Exists(editor_collect_res)) {
        Log::Warning("{} is missing: nothing was recorded", editor_collect_res);
        return;
    }
    EditorResInfo info = ReadRecord(editor_collect_res);
    const int threshold = LevelThreshold();
    std::map<std::string, AssetInfo> map;
    ReadAbdetailInfo(map, dataFolder + "/abdetail.info", true);
    for (const std::string& line : ListLines(lb_pkg_res)) info.InApkRes.push_back({line, "", "0", ""});
    const std::vector<std::string> smallAssets = ListLines(lb_small_res);
    for (const ERes& record : info.InApkRes) LevelOf(record);
    std::ranges::stable_sort(info.InApkRes, {}, LevelOf);

    std::set<std::string> inPackage, leftOut;
    for (const ERes& record : info.InApkRes) {
        const std::string name = text::ToLower(record.src);
        if (LevelOf(record) > threshold) {
            CollectDepRes(name, map, leftOut);
        } else {
            inPackage.insert(name);
        }
    }
    inPackage.insert(smallAssets.begin(), smallAssets.end());

    std::set<std::string> keptBundles;
    for (const std::string& name : inPackage) {
        if (const auto found = map.find(name); found != map.end()) {
            keptBundles.insert(found->second.abName);
            leftOut.erase(name);
        } else {
            Log::Error(name + " 在abdetail中未找到");
        }
    }

    // Whatever no kept asset names stays out, with whatever it refers to.
    std::set<std::string> leftOutBundles;
    for (const std::string& name : leftOut) {
        if (const auto found = map.find(name); found != map.end())
            leftOutBundles.insert(found->second.abName);
    }
    for (const auto& [key, entry] : map) {
        if (keptBundles.contains(entry.abName)) continue;
        leftOutBundles.insert(entry.abName);
        for (const std::string& dependency : entry.deps) {
            const auto found = map.find(dependency);
            if (found == map.end()) {
                Log::Error(dependency + " 在abdetail中未找到");
            } else if (!keptBundles.contains(found->second.abName)) {
                leftOutBundles.insert(found->second.abName);
            }
        }
    }

    const double keptSize = CalAbSize(keptBundles) / kMebibyte;
    const double leftOutSize = CalAbSize(leftOutBundles) / kMebibyte;
    for (const std::string platform : {"android", "ios"}) {
        files::Replace(text::Replace(lb_origin_cfg, "#platform#", platform),
                       GetString(platform, leftOutBundles));
        files::Replace(lb_inapk_ab, Lines(keptBundles));
        Log::Info("<color=green>orgin配置文件生成完毕! paltform:{0} Lv:{1} InApk:{2}M LB_CDN:{3}M</color>",
                  platform, threshold, keptSize, leftOutSize);
    }
}

void ResTool::CollectSmallAB(const std::string& dataFolder) {
    std::map<std::string, AssetInfo> map;
    ReadAbdetailInfo(map, dataFolder + "/abdetail.info", true);

    std::string assets(kByteOrderMark);
    std::set<std::string> bundles;
    std::uint64_t total = 0;
    int taken = 0;
    for (const auto& [key, entry] : map) {
        const auto size = files::SizeOf(files::JoinInside("StreamingAssets/AssetBundles", entry.abName));
        if (!size || *size >= kSmallBundleSize) continue;
        assets.append(key).append(kLineEnd);
        if (bundles.insert(entry.abName).second) total += *size;
        ++taken;
    }
    files::Replace(lb_small_res, assets);
    files::Replace(lb_small_res_ab, std::string(kByteOrderMark) + Lines(bundles));
    Log::Error("CollectSmallAB： {0}M {1}", total / kMebibyte, taken);
}

void ResTool::PaseABNameToDebugName(const std::string& dataFolder) {
    std::map<std::string, AssetInfo> map;
    ReadAbdetailInfo(map, dataFolder + "/abdetail.info", false);
    std::set<std::string> names;
    for (const std::string& line : ListLines(lb_download_missing)) {
        if (const auto found = map.find(line); found != map.end()) {
            names.insert(found->second.debugName);
        } else {
            Log::Error(line + " 在abdetail中找不到");
        }
    }
    files::Replace(lb_download_missing_debug, Lines(names));
}
