#include "update/filelist/FileListRules.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <unordered_set>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/meta/Json.h"
#include "host/GfxLogicBrige.h"
#include "platform/ChanConnector.h"
#include "platform/SdkRecords.h"
#include "update/format/JsonRecord.h"

using namespace vantor;

namespace {

/// One line of a list; none when it is not an object with the three members or names a file outside.
std::optional<UpdateFileInfo> ReadEntry(std::string_view line) {
    const Json entry = Json::parse(line, nullptr, false);
    if (!entry.is_object()) return std::nullopt;
    const auto name = entry.find("fn"), md5 = entry.find("md"), size = entry.find("size");
    if (name == entry.end() || md5 == entry.end() || size == entry.end()) return std::nullopt;
    if (!name->is_string() || !md5->is_string()) return std::nullopt;
    UpdateFileInfo info{name->get<std::string>(), md5->get<std::string>()};
    if (!files::StaysInside(info.FileName)) return std::nullopt;
    const std::string sizeText = size->is_string() ? size->get<std::string>() : size->dump();
    info.FileSize = text::TryParse<int>(sizeText).value_or(0);
    return info;
}

}  // namespace

bool CompareVersions(const std::string& oldVersion, const std::string& newVersion, int index) {
    const auto olds = text::Split(oldVersion, '.'), news = text::Split(newVersion, '.');
    if (index < 0 || static_cast<size_t>(index) >= std::min(olds.size(), news.size())) return false;
    const auto oldValue = text::TryParse<int>(olds[index]), newValue = text::TryParse<int>(news[index]);
    if (!oldValue || !newValue) {
        Log::Error("a version component is not a number: oldVer:{}, newVer:{}, idx:{}", oldVersion,
                   newVersion, index);
        return false;
    }
    return *newValue > *oldValue;
}

std::string ReadInstalledVersion(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

void ApplyFeatureBits(int bits, GfxLogicBrige& shared) {
    shared.IsAutoShowGongGao = bits & 1;
    shared.IsUseThread = bits & 2;
    shared.IsShowGM = bits & 4;
    shared.UseAsemblyRelect = bits & 8;
    shared.IsJITOnDemand = bits & 16;
}

bool ReadFileList(const std::string& path, UpdateFileList& list) {
    if (!files::Exists(path)) return false;
    std::string content;
    try {
        content = files::ReadText(path);
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        return false;
    }
    const auto lines = text::Split(content, '\n');
    // The names point into the list, which therefore must not grow after this.
    list.reserve(list.size() + lines.size());
    std::unordered_set<std::string_view> names(list.size() + lines.size());
    for (const UpdateFileInfo& entry : list) names.insert(entry.FileName);
    for (const std::string_view line : lines) {
        if (text::Trim(line).empty()) break;
        auto entry = ReadEntry(line);
        if (!entry || names.contains(entry->FileName)) {
            Log::Error("{}: the line {} is unreadable, names a file twice or one outside", path, line);
            return false;
        }
        names.insert(list.emplace_back(std::move(*entry)).FileName);
    }
    return true;
}

std::string WriteFileList(const UpdateFileList& list) {
    std::string lines;
    for (const UpdateFileInfo& entry : list) {
        const Json line = {{"fn", entry.FileName}, {"md", entry.MD5}, {"size", entry.FileSize}};
        lines += line.dump() + "\n";  // Keys in that order: the library keeps an object's order.
    }
    return lines;
}

UpdateFileList ChangedEntries(const UpdateFileList& installed, const UpdateFileList& remote) {
    std::unordered_map<std::string_view, std::string_view> md5s;
    md5s.reserve(installed.size());
    for (const UpdateFileInfo& entry : installed) md5s.emplace(entry.FileName, entry.MD5);
    UpdateFileList changed;
    for (const UpdateFileInfo& entry : remote) {
        const auto found = md5s.find(entry.FileName);
        if (found == md5s.end() || found->second != entry.MD5) changed.push_back(entry);
    }
    return changed;
}

void MergeUpdateInfo(const std::string& downloadedPath, const std::string& installedPath) {
    UpdateFileList installed, downloaded;
    ReadFileList(installedPath, installed);
    ReadFileList(downloadedPath, downloaded);
    std::unordered_map<std::string, size_t> positions;
    for (size_t i = 0; i < installed.size(); ++i) positions.emplace(installed[i].FileName, i);
    for (const UpdateFileInfo& entry : downloaded) {
        if (const auto found = positions.find(entry.FileName); found != positions.end()) {
            installed[found->second] = entry;
        } else {
            positions.emplace(entry.FileName, installed.size());
            installed.push_back(entry);
        }
    }
    files::Replace(installedPath, WriteFileList(installed));
}

void WriteFailedDownloadLog(const std::string& folder, const std::string& failures) {
    files::Replace(fmt::format("{}/resdl_{}.log", folder, Clock::LocalNow().ToText("yyyyMMddHHmm")),
                   failures);
}

std::vector<ChannelInfo> ReadDownloadTable(std::string_view json, std::string_view source) {
    if (json.starts_with("\xEF\xBB\xBF")) json.remove_prefix(3);
    Json document = ParseJson(json, source);
    if (!document.is_object() || !document.contains("channelInfo")) {
        throw FormatError("{} has no \"channelInfo\"", source);
    }
    return ReadJsonRecords<std::vector<ChannelInfo>>(std::move(document["channelInfo"]), source);
}

void MatchDownloadTable(const std::vector<ChannelInfo>& table, const std::string& channel,
                        const std::string& appVersion) {
    for (const ChannelInfo& entry : table) {
        if (entry.id != channel || entry.appVer != appVersion) continue;
        ChanConnector::AppDownloadUrl = entry.url;
        ChanConnector::IsForceUpdateApp = entry.force == "true";
        return;
    }
}
