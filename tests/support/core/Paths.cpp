#include "support/core/Paths.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"

namespace {

/// Removes, once every end of its input has closed, each folder that a line "+PATH" announced and no line
/// "-PATH" took back.
constexpr const char* kSweep = R"sh(
awk '/^[+]/ { left[substr($0, 2)] = 1 } /^-/ { delete left[substr($0, 2)] } END { for (path in left) print path }' |
while IFS= read -r path; do rm -rf -- "$path"; done
)sh";

/// Starts the sweeper as a process of its own session that init adopts, so that neither a signal to this
/// process's group nor a kill of this process and its children ends it first. Only this process and its
/// forks hold its input, so it sweeps when they end, however they end. Gives -1 when it cannot start.
int StartSweeper() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        if (fork() != 0) _exit(0);
        setsid();
        dup2(ends[1], STDIN_FILENO);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        close_range(3, ~0U, 0);  // Nothing of the test stays open in it: no socket, no output pipe.
        execl("/bin/sh", "sh", "-c", kSweep, nullptr);
        _exit(127);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return -1;
    }
    waitpid(child, nullptr, 0);
    return ends[0];
}

int Sweeper() {
    static const int sweeper = StartSweeper();
    return sweeper;
}

/// Tells the sweeper of a folder made ('+') or removed ('-').
void Tell(char change, const std::string& path) {
    const std::string line = change + path + '\n';
    if (Sweeper() < 0) return;
    [[maybe_unused]] const auto sent = send(Sweeper(), line.data(), line.size(), MSG_NOSIGNAL);
}

}  // namespace

std::string SourcePath(std::string_view name) {
    return SOURCE_FOLDER "/" + std::string(name);
}

std::string BuildPath(std::string_view name) {
    return BUILD_FOLDER "/" + std::string(name);
}

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "orvalen-XXXXXX") {
    Sweeper();  // Started first, so that the folder is told of as soon as it is made.
    if (!mkdtemp(m_path.data())) throw vantor::FileError("make the folder", m_path, errno);
    // The destructor may never run: the test may abort or be killed, or an app that lives as long as the
    // process may hold the folder.
    Tell('+', m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
    Tell('-', m_path);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    // Not through the engine, whose syncing is slow and whose faults a test may have armed.
    const std::string path = *this / name;
    std::filesystem::create_directories(vantor::files::FolderOf(path));
    if (!(std::ofstream(path, std::ios::binary) << content)) throw vantor::FileError("write", path, errno);
    return path;
}
