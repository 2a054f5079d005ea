#pragma once

#include "update/filelist/FileListRecords.h"
#include "update/filelist/UpdateScreen.h"

/// Downloads base archives one after the other, each straight into its file, and reports the progress at
/// most every 0.2 seconds and the speed once a second, on the local clock. Main thread only.
class HttpDownLoad {
public:
    using Completion = vantor::Callback<void(bool, std::string)>;
    using Progress = vantor::Callback<void(float)>;
    /// Bytes received, bytes in all, bytes per second.
    using Info = vantor::Callback<void(std::int64_t, std::int64_t, std::int64_t)>;

    static void Describe(vantor::Type<HttpDownLoad>& type);

    /// Ends when the list is done, or with the first failure, which alone it reports: an error, or tip
    /// 413 after 30 seconds without a byte. `host` runs nothing; it gives the tip.
    vantor::Routine Start(std::shared_ptr<UpdateScreen> host, std::vector<Patch> patches,
                          std::string saveFolder, Completion onComplete, Progress onProgress, Info onInfo);

    float progress = 0;  ///< As last reported.

    // Shared by all, since one archive downloads at a time. Ticks of 100 ns.
    static inline std::int64_t lastSecondTicks = 0;
    static inline std::int64_t lastTicks = 0;
    static constexpr std::int64_t tickSpan = 2'000'000;
};
