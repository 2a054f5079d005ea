/*
 * Turns the CDN's two JSON documents into records and adds up archive sizes. Both readers parse
 * through ReadDocument and then check every path, so a caller gets a whole document or an
 * exception, never a part. The registrations at the end expose the records' fields under their own
 * names.
 */
#include "update/filelist/FileListRecords.h"

#include <limits>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "update/format/JsonRecord.h"

using namespace vantor;

namespace {

template <class T>
T ReadDocument(std::string_view json, std::string_view source) {
    // Some editors begin a UTF-8 file with a byte-order mark.
    if (json.starts_with("\xEF\xBB\xBF")) json.remove_prefix(3);
    return ReadJsonRecords<T>(ParseJson(json, source), source);
}

constexpr std::int64_t kMostPatchBytes = std::numeric_limits<std::int64_t>::max() / 4;

}  // namespace

bool AddPatchSize(const Patch& patch, std::int64_t& total) {
    const auto size = text::TryParse<std::int64_t>(patch.size);
    // Subtracts from the limit instead of adding first, so the test itself cannot overflow as long
    // as `total` began between 0 and the limit. With 10 bytes left below the limit, a size of 10
    // is taken and 11 is refused.
    if (!size || *size < 0 || *size > kMostPatchBytes - total) return false;
    total += *size;
    return true;
}

PatchPath ReadPatchPath(std::string_view json, std::string_view source) {
    auto document = ReadDocument<PatchPath>(json, source);
    // One bad route refuses the document, even when it belongs to another app version.
    for (const Route& route : document.routes) {
        if (!files::StaysInside(route.route))
            throw FormatError("{}: the route \"{}\" leaves its folder", source, route.route);
    }
    return document;
}

PatchCfg ReadPatchCfg(std::string_view json, std::string_view source) {
    auto document = ReadDocument<PatchCfg>(json, source);
    // The downloader appends these names to its save folder, so "../x" would be written outside
    // it.
    for (const Patch& patch : document.patchs) {
        if (!files::StaysInside(patch.name))
            throw FormatError("{}: the archive \"{}\" leaves its folder", source, patch.name);
    }
    return document;
}

VANTOR_TYPE(UpdateFileInfo, [](Type<UpdateFileInfo>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, FileName, MD5, FileSize);
});

VANTOR_TYPE(Route, [](Type<Route>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, appVer, baseVer, route);
});

VANTOR_TYPE(PatchPath, [](Type<PatchPath>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, routes);
});

VANTOR_TYPE(Patch, [](Type<Patch>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, name, md5, size);
});

VANTOR_TYPE(PatchCfg, [](Type<PatchCfg>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, version, patchs);
});
