#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "update/filelist/FileListRecords.h"

struct ChannelInfo;
class GfxLogicBrige;

// The small rules of the file-list road's files. docs/filelist.md has the formats. Any thread, except
// where shared state is named.

/// ResDownload::VersionCheck: texts that do not parse are logged and never newer.
bool CompareVersions(const std::string& oldVersion, const std::string& newVersion, int index);
/// The first piece of the persistent version file, cut at either line end.
std::string ReadInstalledVersion(std::string_view text);
/// Line 3 of the CDN's version file: bits 0 to 4, each to its flag.
void ApplyFeatureBits(int bits, GfxLogicBrige& shared);

/// ResDownload::ReadUpdateInfo.
bool ReadFileList(const std::string& path, UpdateFileList& list);
/// The lines of a list, each ended by LF.
std::string WriteFileList(const UpdateFileList& list);
/// The remote entries that the installed list lacks with exactly that MD5, in the remote order.
UpdateFileList ChangedEntries(const UpdateFileList& installed, const UpdateFileList& remote);
/// Puts the downloaded list's entries into the installed list, and replaces that file.
void MergeUpdateInfo(const std::string& downloadedPath, const std::string& installedPath);
/// The failures of the last attempt, in "resdl_" and the local minute ".log" in `folder`.
void WriteFailedDownloadLog(const std::string& folder, const std::string& failures);

std::vector<ChannelInfo> ReadDownloadTable(std::string_view json, std::string_view source);
/// Takes the first entry of the channel and the app's version. Sets the channel's shared fields.
void MatchDownloadTable(const std::vector<ChannelInfo>& table, const std::string& channel,
                        const std::string& appVersion);

/// A tip with its arguments. The tip table is data: a malformed tip is logged and shown as it is.
template <class... Arguments>
std::string FormatTip(const std::optional<std::string>& tip, const Arguments&... arguments) try {
    return vantor::text::Format(tip.value_or(""), arguments...);
} catch (const vantor::Error& error) {
    vantor::Log::Error("the tip \"{}\" cannot be filled: {}", tip.value_or(""), error.what());
    return tip.value_or("");
}
