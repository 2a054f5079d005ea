#include "update/filelist/HttpDownLoad.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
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

std::int64_t SizeOf(const Patch& patch) {
    return text::TryParse<std::int64_t>(patch.size).value_or(0);
}

}  // namespace

Routine HttpDownLoad::Start(std::shared_ptr<UpdateScreen> host, std::vector<Patch> patches,
                            std::string saveFolder, Completion onComplete, Progress onProgress, Info onInfo) {
    std::int64_t total = 0, received = 0;
    for (const Patch& patch : patches) total += SizeOf(patch);

    for (const Patch& patch : patches) {
        const std::string url = URLConfig::Instance().GetPatchURL(patch.name);
        const auto request = WebRequest::GetToFile(url, saveFolder + "/" + patch.name);
        std::int64_t lastBytes = 0, bytesAtInfo = 0, lastChange = Now();
        while (!request->IsDone()) {
            const std::int64_t bytes = request->DownloadedBytes(), now = Now();
            if (now - lastChange >= kLongestStall) {
                request->Abort();
                onComplete(false, host->GetTipByID(kStallTip).value_or(""));
                co_return;
            }
            if (now - lastSecondTicks >= kSecond) {
                onInfo(bytes + received, total, bytes - bytesAtInfo);
                bytesAtInfo = bytes;
                lastSecondTicks = now;
            } else if (now - lastTicks >= tickSpan) {
                progress = total > 0 ? static_cast<float>(bytes + received) / static_cast<float>(total) : 0;
                onProgress(progress);
                lastTicks = now;
            }
            if (bytes != lastBytes) {
                lastBytes = bytes;
                lastChange = now;
            }
            co_await EndOfFrame();
        }
        if (request->HasFailed()) {
            onComplete(false, request->ErrorText());
            co_return;
        }
        received += SizeOf(patch);
    }
}

void HttpDownLoad::Describe(Type<HttpDownLoad>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, progress, lastSecondTicks, lastTicks);
    VANTOR_CONSTANTS(type, tickSpan);
}

VANTOR_TYPE(HttpDownLoad);
