/*
 * Reads, compares, merges and writes the lists that say which files an update must fetch, and
 * holds the small rules for versions, feature flags and the download table. ReadFileList passes
 * each line to ReadEntry, where EntryReader picks out the three members, and appends the result to
 * a list. NameIndex then finds entries by name, which spares ChangedEntries and MergeUpdateInfo a
 * search through the whole list for each entry.
 */
#include "update/filelist/FileListRules.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/meta/Json.h"
#include "host/GfxLogicBrige.h"
#include "platform/ChanConnector.h"
#include "platform/SdkRecords.h"
#include "update/format/JsonRecord.h"

using namespace vantor;

namespace {

/// Takes the members of one object without building it, since lists run to many thousand lines. "fn" and
/// "md" must be strings; "size" keeps its text, which is empty for what is not a string or a number.
class EntryReader : public nlohmann::json_sax<Json> {
public:
    // Unset means that the member was not seen. A size of null is seen but has an empty text, so
    // its line is kept with a FileSize of 0, while a line without "size" is refused.
    std::optional<std::string> fn, md, size;

    bool null() override { return Value(std::nullopt); }
    bool boolean(bool) override { return Value(std::nullopt); }
    bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Value(text); }
    bool string(string_t& value) override { return Value(std::move(value), true); }
    bool binary(binary_t&) override { return Value(std::nullopt); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    // The comma makes the result true whatever the depth is; a false from a handler would end the
    // parse as failed.
    bool end_object() override { return --m_depth, true; }
    bool end_array() override { return --m_depth, true; }
    bool key(string_t& name) override {
        if (m_depth == 1) m_key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Open(bool isObject) {
        if (m_depth == 0 && !isObject) return false;
        // A nested value counts as one without text: {"fn": {}} refuses the line, {"size": []}
        // leaves the size empty, and under any other name it is passed over.
        if (m_depth == 1 && !Value(std::nullopt)) return false;  // A member of its own members.
        ++m_depth;
        return true;
    }
    bool Value(std::optional<std::string> value, bool isText = false) {
        if (m_depth != 1) return m_depth > 1;  // What lies deeper does not count; a bare value is no entry.
        if (m_key == "size") {
            size = value.value_or("");
        } else if (m_key == "fn" || m_key == "md") {
            // Numbers arrive here with a text as well, so the flag is what refuses {"md": 12}.
            if (!isText) return false;
            (m_key == "fn" ? fn : md) = std::move(value);
        }
        return true;
    }

    std::string m_key;
    int m_depth = 0;
};

/// One line of a list; none when it is not an object with the three members or names a file outside.
std::optional<UpdateFileInfo> ReadEntry(std::string_view line) {
    EntryReader reader;
    if (!Json::sax_parse(line, &reader) || !reader.fn || !reader.md || !reader.size) return std::nullopt;
    UpdateFileInfo info{std::move(*reader.fn), std::move(*reader.md)};
    if (!files::StaysInside(info.FileName)) return std::nullopt;
    info.FileSize = text::TryParse<int>(*reader.size).value_or(0);
    return info;
}

/// The positions of a list's entries by name, in one flat table, since a list may hold many thousand.
class NameIndex {
public:
    // The slots are a power of two, so that a mask can wrap positions, and at least twice the
    // capacity: 100 entries get 256 slots. The table does not grow, so `capacity` must cover every
    // entry added later; the free slots are what ends a search.
    NameIndex(const UpdateFileList& list, size_t capacity) : m_list(list) {
        size_t slots = 16;
        while (slots < 2 * capacity) slots *= 2;
        m_slots.assign(slots, kEmpty);
    }

    /// The position of the entry of that name; none when there is none.
    std::optional<size_t> Find(std::string_view name) const {
        // Walks on from the name's hash until the name or an empty slot turns up. Names are
        // compared in the list itself, so an indexed entry must keep its position and its name.
        for (size_t slot = Start(name);; slot = (slot + 1) & (m_slots.size() - 1)) {
            if (m_slots[slot] == kEmpty) return std::nullopt;
            if (m_list[m_slots[slot]].FileName == name) return m_slots[slot];
        }
    }
    /// Adds the entry at `position`, whose name must not be there yet.
    void Add(size_t position) {
        size_t slot = Start(m_list[position].FileName);
        while (m_slots[slot] != kEmpty) slot = (slot + 1) & (m_slots.size() - 1);
        m_slots[slot] = position;
    }

private:
    static constexpr size_t kEmpty = SIZE_MAX;

    size_t Start(std::string_view name) const {
        return std::hash<std::string_view>()(name) & (m_slots.size() - 1);
    }

    // Kept by reference along with positions, not pointers, so the list may reallocate as it grows
    // but must outlive the index.
    const UpdateFileList& m_list;
    std::vector<size_t> m_slots;
};

}  // namespace

// Compares a single component, as numbers: "1.9.0" against "1.10.0" at index 1 is true, since 10
// is greater than 9. Earlier components are not looked at, so "2.0" against "1.5" at index 1 is
// true as well. An index outside either version gives false without a log entry.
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

// "1.2.3\r\n45" gives "1.2.3"; a text without a line end is returned whole.
std::string ReadInstalledVersion(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// Every flag is assigned, so a missing bit clears its flag: 5 sets IsAutoShowGongGao and IsShowGM
// and clears the other three.
void ApplyFeatureBits(int bits, GfxLogicBrige& shared) {
    shared.IsAutoShowGongGao = bits & 1;
    shared.IsUseThread = bits & 2;
    shared.IsShowGM = bits & 4;
    shared.UseAsemblyRelect = bits & 8;
    shared.IsJITOnDemand = bits & 16;
}

// Appends to what `list` already holds, and those names count as taken too. A missing file gives
// false without a log entry. When a line is refused, the entries before it remain in the list.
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
    // One entry per line is the most that can be added, so this capacity is enough.
    NameIndex names(list, list.size() + lines.size());
    for (size_t i = 0; i < list.size(); ++i) names.Add(i);
    for (const std::string_view line : lines) {
        // The first blank line ends the list. The LF after the last entry leaves such an empty
        // piece, which is why it is no error.
        if (text::Trim(line).empty()) break;
        auto entry = ReadEntry(line);
        if (!entry || names.Find(entry->FileName)) {
            Log::Error("{}: the line {} is unreadable, names a file twice or one outside", path, line);
            return false;
        }
        list.push_back(std::move(*entry));
        names.Add(list.size() - 1);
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

// Only the MD5 decides: an entry that differs just in size is not reported, nor is one that the
// remote list has dropped.
UpdateFileList ChangedEntries(const UpdateFileList& installed, const UpdateFileList& remote) {
    NameIndex names(installed, installed.size());
    for (size_t i = 0; i < installed.size(); ++i) names.Add(i);
    UpdateFileList changed;
    for (const UpdateFileInfo& entry : remote) {
        const auto found = names.Find(entry.FileName);
        if (!found || installed[*found].MD5 != entry.MD5) changed.push_back(entry);
    }
    return changed;
}

void MergeUpdateInfo(const std::string& downloadedPath, const std::string& installedPath) {
    UpdateFileList installed, downloaded;
    ReadFileList(installedPath, installed);
    ReadFileList(downloadedPath, downloaded);
    installed.reserve(installed.size() + downloaded.size());
    // Sized for the case that the two lists have no name in common.
    NameIndex names(installed, installed.size() + downloaded.size());
    for (size_t i = 0; i < installed.size(); ++i) names.Add(i);
    for (const UpdateFileInfo& entry : downloaded) {
        if (const auto found = names.Find(entry.FileName)) {
            // A known name keeps its place in the list, and new ones go to the end in the
            // downloaded order.
            installed[*found] = entry;
        } else {
            installed.push_back(entry);
            names.Add(installed.size() - 1);
        }
    }
    files::Replace(installedPath, WriteFileList(installed));
}

// The name goes down to the minute, so a second log within the same minute replaces the first.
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

// Both texts must match exactly. Without a match the shared fields keep their earlier values.
void MatchDownloadTable(const std::vector<ChannelInfo>& table, const std::string& channel,
                        const std::string& appVersion) {
    for (const ChannelInfo& entry : table) {
        if (entry.id != channel || entry.appVer != appVersion) continue;
        ChanConnector::AppDownloadUrl = entry.url;
        // Only the exact text "true" forces the update; "True" or "1" does not.
        ChanConnector::IsForceUpdateApp = entry.force == "true";
        return;
    }
}
