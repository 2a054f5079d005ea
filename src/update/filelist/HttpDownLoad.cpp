/*
 * Downloads the archives of a list one after another into a folder. The routine looks at the
 * running request once a frame and reports the bytes, the speed and the progress from there. A
 * failed request or a long stall ends it through onComplete, and the archives that follow are not
 * requested.
 */
#include "update/filelist/HttpDownLoad.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/web/WebRequest.h"
#include "update/cdn/URLConfig.h"

using namespace vantor;

namespace {

constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kLongestStall = 30 * kSecond;
constexpr int kStallTip = 413;

std::int64_t Now() {
    return Clock::LocalNow().Ticks();
}

}  // namespace

Routine HttpDownLoad::Start(std::shared_ptr<UpdateScreen> host, std::vector<Patch> patches,
                            std::string saveFolder, Completion onComplete, Progress onProgress, Info onInfo) {
    std::int64_t total = 0, received = 0;
    // A size that the list cannot mean counts as none, as in the question, and so do the bytes of its
    // archive: the bytes shown never pass the total.
    for (const Patch& patch : patches) AddPatchSize(patch, total);

    for (const Patch& patch : patches) {
        const std::string url = URLConfig::Instance().GetPatchURL(patch.name);
        const auto request = WebRequest::GetToFile(url, saveFolder + "/" + patch.name);
        std::int64_t lastBytes = 0, bytesAtInfo = 0, lastChange = Now();
        // The sum as it will stand after this archive, so its distance from `received` is the
        // archive's own size, or 0 when the size is not counted.
        std::int64_t afterThis = received;
        const bool isCounted = AddPatchSize(patch, afterThis);
        while (!request->IsDone()) {
            const std::int64_t now = Now(), arrived = request->DownloadedBytes();
            // With 100 bytes received and a listed size of 50, an arrival of 60 counts as 50 and
            // shows 150.
            const std::int64_t bytes = isCounted ? std::min(arrived, afterThis - received) : 0;
            // Measured from the last change in the byte count, so a slow download may go on as
            // long as bytes keep coming.
            if (now - lastChange >= kLongestStall) {
                request->Abort();
                onComplete(false, host->GetTipByID(kStallTip).value_or(""));
                co_return;
            }
            // Takes the place of the progress report in its frame. The speed uses the uncapped
            // count, so it is also right for an archive whose size does not count.
            if (now - lastSecondTicks >= kSecond) {
                onInfo(bytes + received, total, arrived - bytesAtInfo);
                bytesAtInfo = arrived;
                lastSecondTicks = now;
            } else if (now - lastTicks >= tickSpan) {
                progress = total > 0 ? static_cast<float>(bytes + received) / static_cast<float>(total) : 0;
                onProgress(progress);
                lastTicks = now;
            }
            if (arrived != lastBytes) {
                lastBytes = arrived;
                lastChange = now;
            }
            // Lets the frame go on; without it the loop would hold the thread until the request
            // ended.
            co_await EndOfFrame();
        }
        if (request->HasFailed()) {
            onComplete(false, request->ErrorText());
            co_return;
        }
        // Moves on by the listed size, not by the bytes that arrived, to stay in step with
        // `total`.
        received = afterThis;
    }
}

void HttpDownLoad::Describe(Type<HttpDownLoad>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, progress, lastSecondTicks, lastTicks);
    VANTOR_CONSTANTS(type, tickSpan);
}

VANTOR_TYPE(HttpDownLoad);
