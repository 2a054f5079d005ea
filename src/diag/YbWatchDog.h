#pragma once

#include <string>

#include "engine/base/DateTime.h"

/// Times a block of work, from its construction to each Dispose. Any thread.
class YbWatchDog {
public:
    explicit YbWatchDog(std::string desc);

    /// Logs the block's start, its end and the whole seconds between them.
    void Dispose() const;
    /// Logs a time stamp. Scripts rely on the spelling.
    static void RecordPorcessTime(const std::string& desc);

private:
    std::string mDesc;
    vantor::DateTime mStartTime;
};
