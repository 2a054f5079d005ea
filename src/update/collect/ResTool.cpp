/*
 * Notes which resources an editor run asks for and writes them to a JSON file. RecordRes fills one
 * dictionary shared by the whole process, and FlushResToFile writes all of it, so nothing reaches
 * the disk before a flush. The first record also takes in the file of an earlier run, which lets
 * the next flush extend that file. Both do nothing unless IsCollecting holds.
 */
#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"
#include "platform/ChanConnector.h"
#include "update/firstpackage/ResTool.h"

using namespace vantor;

namespace {

/// Stands for the build flag IsCollectEditorRes in orvalen-editor, so that one edition serves both.
const Setting<bool> kIsCollecting("resTool.collect", false);

// RecordRes unpacks the members by position, so their order matters.
struct Recording {
    std::map<std::string, ERes> sEditorResDict;
    std::string dl_missing_content;
    bool IsLoadMissingContent = false;
};

}  // namespace

bool ResTool::IsCollecting() {
    return EnvUtils::IsVantor_Editor() && (EnvUtils::IsCollectEditorRes() || *kIsCollecting);
}

void ResTool::RecordRes(const std::string& assetPath) {
    if (!IsCollecting()) return;
    auto& [dictionary, missingContent, isMissingContentLoaded] = Forever<Recording>();
    // The flag is set before the file is read, so the text is tried once even if reading throws.
    if (!std::exchange(isMissingContentLoaded, true) && files::Exists(lb_download_missing)) {
        missingContent = files::ReadText(lb_download_missing);
    }
    // A record of an earlier run goes on; one that cannot be read stops the recording rather than
    // being overwritten.
    if (dictionary.empty() && files::Exists(editor_collect_res)) {
        // The key is copied before the assignment moves the record, since std::move by itself
        // moves nothing.
        for (ERes& record : ReadRecord(editor_collect_res).InApkRes)
            dictionary[record.src] = std::move(record);
    }

    // "ui/a.png" and "ui\a.png" become one key, while the bundle name is taken from the path as
    // given.
    std::string key = assetPath;
    std::ranges::replace(key, '/', '\\');
    // The first sighting stays, including one from an earlier run.
    if (dictionary.contains(key)) return;
    dictionary[key] = {key, GetAbName(assetPath), ChanConnector::CacheRoleLevel.value_or("0"),
                       std::to_string(Clock::Frame())};
}

void ResTool::FlushResToFile() {
    const auto& dictionary = Forever<Recording>().sEditorResDict;
    // An empty dictionary leaves the file on disk as it is.
    if (!IsCollecting() || dictionary.empty()) return;
    Json list = Json::array();
    for (const auto& [src, record] : dictionary) {
        list.push_back(
            {{"src", record.src}, {"ab", record.ab}, {"lv", record.lv}, {"frameCnt", record.frameCnt}});
    }
    files::Replace(editor_collect_res, Json{{"InApkRes", list}}.dump() + "\n");
}

VANTOR_TYPE(ResTool, [](Type<ResTool>& type) { VANTOR_MEMBERS(type, RecordRes, FlushResToFile, GetAbName); });
VANTOR_TYPE(ERes, [](Type<ERes>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, src, ab, lv, frameCnt);
});
