/*
 * Runs a child program whose output goes to a file, so that a test can read it during the run and
 * after. Wait reaps the child and clears its id; the destructor kills and reaps one that was never
 * waited for.
 */
#include "support/core/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/io/Files.h"

Process::Process(const std::vector<std::string>& command, const std::string& workingFolder) {
    // Made before the fork, since allocating in the child of a threaded process can deadlock.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int output = open(m_folder.Write("output", "").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);

    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (chdir(workingFolder.c_str()) == 0) execvp(arguments[0], arguments.data());
        // Reached when the folder or the program cannot be used.
        _exit(127);
    }
    close(output);
    if (m_id < 0) throw vantor::Error("cannot start {}", command.front());
}

Process::~Process() {
    Signal(SIGKILL);
    if (m_id > 0) waitpid(m_id, nullptr, 0);
}

std::string Process::OutputSoFar() const {
    return vantor::files::ReadText(m_folder / "output");
}

bool Process::WaitForOutput(std::string_view text) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (true) {
        siginfo_t state{};
        // Asked before reading, so that text printed just before the end is not missed. WNOWAIT
        // leaves the exit status for Wait.
        const bool hasEnded =
            waitid(P_PID, m_id, &state, WEXITED | WNOHANG | WNOWAIT) != 0 || state.si_pid != 0;
        if (OutputSoFar().find(text) != std::string::npos) return true;
        if (hasEnded || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Process::Signal(int signal) const {
    if (m_id > 0) kill(m_id, signal);
}

Process::Result Process::Wait() {
    if (m_id <= 0) throw vantor::Error("the program has been waited for already");
    int status = 0;
    // With the id at 0, nothing later signals a reused process id.
    waitpid(std::exchange(m_id, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), OutputSoFar()};
}
