#pragma once

#include <string>

/// Records the errors that nothing handled, one JSON object a line with the channel and the user, in
/// "crashes.log" in the persistent data folder. A full file moves to "crashes.log.old". Any thread.
class CrashReport {
public:
    static void Start(std::string applicationId);
    static void SetChannel(std::string channel);
    static void SetUser(std::string user);
};
