#include "platform/CrashReport.h"

#include <cstdlib>
#include <mutex>

#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "platform/SdkRecords.h"

using namespace vantor;

namespace {

constexpr std::uint64_t kLargestFile = 512 << 10;

struct Reporter {
    std::mutex mutex;
    std::string applicationId, channel, user;
    std::string lastError;
};

void Record(std::string_view error) try {
    auto& reporter = Forever<Reporter>();
    std::lock_guard lock(reporter.mutex);
    // An error in a step comes again every frame.
    if (std::exchange(reporter.lastError, error) == error) return;

    const std::string path = App::PersistentFolder() + "/crashes.log";
    if (files::SizeOf(path) > kLargestFile) files::Move(path, path + ".old");
    const JsonData entry{{"time", Clock::UniversalNow().ToText("yyyy-MM-ddTHH:mm:ssZ")},
                         {"app", reporter.applicationId},
                         {"version", App::Version()},
                         {"channel", reporter.channel},
                         {"user", reporter.user},
                         {"error", error}};
    OutputFile(path, OutputFile::Mode::Append).Write(entry.ToJson() + "\n");
} catch (const std::exception& failure) {
    Log::Warning("cannot record an error: {}", failure.what());
}

void Set(std::string Reporter::*field, std::string value) {
    auto& reporter = Forever<Reporter>();
    std::lock_guard lock(reporter.mutex);
    reporter.*field = std::move(value);
}

}  // namespace

void CrashReport::Start(std::string applicationId) {
    Set(&Reporter::applicationId, std::move(applicationId));
    Log::SetCaughtHandler(Record);
    std::set_terminate([] {
        if (std::current_exception()) Log::Caught("the app is ending");
        std::abort();
    });
}

void CrashReport::SetChannel(std::string channel) {
    Set(&Reporter::channel, std::move(channel));
}

void CrashReport::SetUser(std::string user) {
    Set(&Reporter::user, std::move(user));
}
