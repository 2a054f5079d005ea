#pragma once

#include "engine/base/Log.h"
#include "engine/render/Overlay.h"

struct LogEntry {
    int level = 0;
    std::string text;
};

/// The developers' on-screen log. The lines belong to the process, and any thread may add one; a
/// component only shows them.
class OutLog : public vantor::Overlay {
public:
    static constexpr int kShownLevel = 123;
    static constexpr size_t kMostLines = 18;

    static void Describe(vantor::Type<OutLog>& type);

    /// Adds the objects' texts as one numbered line. It is dropped unless the log is on, the app is
    /// playing and the level is kShownLevel.
    static void Log(int level, const std::vector<vantor::Any>& objs);
    static bool IsEnable();
    static void SetIsEnable(bool isEnabled);
    /// Oldest first.
    static std::vector<LogEntry> Lines();

    /// Does nothing, so the log file is deleted at the start and never written.
    void HandleLog(const std::string& /*logString*/, const std::string& /*stackTrace*/, vantor::LogLevel) {}

private:
    void OnFirstFrame() override;
    void OnOverlay() override;
};
