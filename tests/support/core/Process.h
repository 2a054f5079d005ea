#pragma once

#include <sys/types.h>

#include <csignal>
#include <vector>

#include "support/core/Paths.h"

/// A child program, started without a shell. It is killed when this goes, or when the test dies.
class Process {
public:
    struct Result {
        int exitCode;        ///< 128 plus the signal when one ended it.
        std::string output;  ///< Standard output and standard error.
    };

    static Result Run(const std::vector<std::string>& command, const std::string& workingFolder = ".") {
        return Process(command, workingFolder).Wait();
    }

    explicit Process(const std::vector<std::string>& command, const std::string& workingFolder = ".");
    ~Process();

    std::string OutputSoFar() const;
    /// False when the program ends, or takes too long, without having printed `text`.
    [[nodiscard]] bool WaitForOutput(std::string_view text) const;
    void Signal(int signal) const;
    Result Wait();

private:
    TempFolder m_folder;
    pid_t m_id;
};
