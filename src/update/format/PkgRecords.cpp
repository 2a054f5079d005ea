#include "update/format/PkgRecords.h"

#include <limits>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/web/WebOptions.h"
#include "update/format/JsonRecord.h"

using namespace vantor;

namespace Quillo {
namespace {

/// Far beyond any package, and safe to add to.
constexpr std::int64_t kLargestPackage = std::numeric_limits<std::int64_t>::max() / 2;

bool LiesWithin(std::int64_t offset, std::int64_t size, std::int64_t length) {
    return offset >= 0 && size >= 0 && offset <= length && size <= length - offset;
}

std::vector<DLResInfo> ReadEntries(std::string_view json, std::int64_t packageSize, std::string_view source) {
    auto entries = ReadJsonRecords<std::vector<DLResInfo>>(ParseJson(json, source), source);
    std::unordered_set<std::string_view> drafts;
    for (const DLResInfo& entry : entries) {
        if (!IsPlainFileName(entry.fn))
            throw FormatError("{}: \"{}\" is no plain file name", source, entry.fn);
        if (!LiesWithin(entry.offset, entry.size, packageSize)) {
            throw FormatError("{}: {} lies outside the package", source, entry.fn);
        }
        if (entry.fn.ends_with(WebOptions::kDraftSuffix)) drafts.insert(files::WithoutExtension(entry.fn));
    }
    for (const DLResInfo& entry : entries) {
        if (!drafts.contains(entry.fn)) continue;
        throw FormatError("{}: the download of {} would overwrite another entry", source, entry.fn);
    }
    return entries;
}

}  // namespace

void DLResInfo::RaiseEvent() {
    for (const auto& handler : std::exchange(onDLFinishHandler, {}))
        Guarded(fn, [&] { handler(IsDLSuccess()); });
}

bool IsPlainFileName(std::string_view name) {
    return name.find_first_of("/\\") == name.npos && files::StaysInside(name);
}

bool NeedsMd5Check(const UpdatePkgInfo& package, const BaseFileInfo& entry) {
    // The bundle of "dll/hotfix.dll", with or without its hash in the name.
    return package.useMd5 || text::ToLower(entry.fn).starts_with("bd_dll_hotfix");
}

PkgInfo ReadDescriptor(std::string_view json, std::string_view source) {
    auto package = ReadJsonRecords<PkgInfo>(ParseJson(json, source), source);
    if (!LiesWithin(package.offset, package.size, kLargestPackage)) {
        throw FormatError("{}: the index lies outside the package", source);
    }
    return package;
}

std::vector<DLResInfo> ReadIndex(std::string_view json, const UpdatePkgInfo& package,
                                 std::string_view source) {
    // The index is the last part of the file.
    return ReadEntries(json.substr(0, package.size), package.offset + package.size, source);
}

std::vector<DLResInfo> ReadSavedEntries(std::string_view json, std::string_view source) {
    return ReadEntries(json, kLargestPackage, source);
}

std::vector<BaseFileInfo> ReadFileRecords(std::string_view json, std::string_view source) {
    return ReadJsonRecords<std::vector<BaseFileInfo>>(ParseJson(json, source), source);
}

std::string WriteJson(const TypeInfo& type, const void* value) {
    return ToJson(type, value).dump(-1, ' ', /*ensure_ascii=*/true);
}

VANTOR_ENUM(DL_FILE_STATUS, NONE, READY, IN_DL, DL_SUCCESS, DL_FAILD, EXISTS);

VANTOR_TYPE(BaseFileInfo, [](Type<BaseFileInfo>& type) { VANTOR_MEMBERS(type, fn, md, size); });

VANTOR_TYPE(ResFileInfo, [](Type<ResFileInfo>& type) {
    type.Base<BaseFileInfo>();
    VANTOR_MEMBERS(type, offset);
});

VANTOR_TYPE(DLResInfo, [](Type<DLResInfo>& type) {
    type.Base<ResFileInfo>();
    VANTOR_MEMBERS(type, Status, result, RaiseEvent);
    VANTOR_GETTERS(type, IsReady, IsDLSuccess);
});

VANTOR_TYPE(UpdatePkgInfo, [](Type<UpdatePkgInfo>& type) {
    VANTOR_MEMBERS(type, offset, size, pkgSize, resCnt, pkgUrl, crazyTask, useMd5, resVer);
});

VANTOR_TYPE(PkgInfo, [](Type<PkgInfo>& type) {
    type.Base<UpdatePkgInfo>();
    VANTOR_MEMBERS(type, dlOrderUrl, slientTask);
});

}  // namespace Quillo
