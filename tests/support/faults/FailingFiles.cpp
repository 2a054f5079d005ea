// Preloaded into a real client, this fails the Nth operation that changes the storage below one folder,
// as a full disk or a failing card would. Nothing of the client is changed or told.
//
// FAILING_FILES_UNDER   the folder whose operations count (an absolute path)
// FAILING_FILES_AT      the operation to fail, counting from 1; 0 or none only counts
// FAILING_FILES_LASTING 1: that one and every later one fail, as on a full disk
// FAILING_FILES_ERROR   EIO (the default) or ENOSPC
// FAILING_FILES_REPORT  a file that holds, as it goes, the number of operations and the first that failed
//
// The operations are opening a file to write it, writing it, syncing it, closing it, renaming, making
// a folder and removing. Reading is not counted.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Kind : unsigned char { None, Read, Write };

constexpr int kMostDescriptors = 1 << 16;
std::atomic<Kind> g_descriptors[kMostDescriptors];
std::atomic<int> g_operations = 0;
std::atomic<bool> g_hasStruck = false;

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Plan {
    const char* root = nullptr;
    size_t rootLength = 0;
    int at = 0;
    bool isLasting = false;
    int error = EIO;
    Plan() {
        root = std::getenv("FAILING_FILES_UNDER");
        rootLength = root ? std::strlen(root) : 0;
        if (const char* at_ = std::getenv("FAILING_FILES_AT")) at = std::atoi(at_);
        if (const char* lasting = std::getenv("FAILING_FILES_LASTING"))
            isLasting = std::strcmp(lasting, "1") == 0;
        if (const char* error_ = std::getenv("FAILING_FILES_ERROR"))
            error = std::strcmp(error_, "ENOSPC") ? EIO : ENOSPC;
        if (const char* path = std::getenv("FAILING_FILES_REPORT")) {
            static const auto open = Real<int (*)(const char*, int, ...)>("open");
            report = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        }
    }

    /// Kept up to date at every operation, since a client may end without running destructors.
    int report = -1;
};

const Plan& ThePlan() {
    static const Plan plan;
    return plan;
}

/// The programs that the client starts are not counted.
__attribute__((constructor)) void KeepToThisProcess() {
    ThePlan();
    unsetenv("LD_PRELOAD");
}

bool IsUnderRoot(const char* path) {
    const Plan& plan = ThePlan();
    if (!plan.root || !path || std::strncmp(path, plan.root, plan.rootLength) != 0) return false;
    return path[plan.rootLength] == '/' || path[plan.rootLength] == 0;
}

/// The path that a call relative to a folder's descriptor names.
bool IsUnderRoot(int folder, const char* path) {
    if (!path || path[0] == '/' || folder == AT_FDCWD) return IsUnderRoot(path);
    char link[64];
    char name[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
    const ssize_t length = readlink(link, name, sizeof name - 1);
    if (length <= 0) return false;
    name[length] = 0;
    return IsUnderRoot(name);
}

/// Counts one operation; false when it is to fail, with errno set.
bool Proceeds(const char* action, const char* path) {
    const Plan& plan = ThePlan();
    const int nth = ++g_operations;
    const bool fails = plan.at > 0 && (nth == plan.at || (plan.isLasting && nth > plan.at));
    const bool isFirstToFail = fails && !g_hasStruck.exchange(true);
    if (plan.report >= 0) {
        char line[600];
        int length = std::snprintf(line, sizeof line, "%10d\n", nth);
        if (isFirstToFail)
            length += std::snprintf(line + length, sizeof line - length, "%d %s %s\n", nth, action, path);
        static const auto write = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
        write(plan.report, line, length, 0);
    }
    if (!fails) return true;
    errno = plan.error;
    return false;
}

Kind KindOf(int descriptor) {
    return descriptor >= 0 && descriptor < kMostDescriptors ? g_descriptors[descriptor].load() : Kind::None;
}

void Track(int descriptor, int flags) {
    if (descriptor < 0 || descriptor >= kMostDescriptors) return;
    g_descriptors[descriptor] = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) ? Kind::Write : Kind::Read;
}

bool IsWriting(int flags) {
    return flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC);
}

int OpenAt(const char* name, int folder, const char* path, int flags, mode_t mode) {
    static const auto real = Real<int (*)(int, const char*, int, ...)>(name);
    if (!IsUnderRoot(folder, path)) return real(folder, path, flags, mode);
    if (IsWriting(flags) && !Proceeds("open", path)) return -1;
    const int descriptor = real(folder, path, flags, mode);
    Track(descriptor, flags);
    return descriptor;
}

mode_t ModeOf(int flags, va_list& more) {
    return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(more, mode_t) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenAt("openat", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenAt("openat64", AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenAt("openat", folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const mode_t mode = ModeOf(flags, more);
    va_end(more);
    return OpenAt("openat64", folder, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
    return OpenAt("openat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    if (KindOf(descriptor) == Kind::Write && !Proceeds("write", "a file")) return -1;
    return real(descriptor, bytes, count);
}

int fsync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fsync");
    if (KindOf(descriptor) != Kind::None && !Proceeds("fsync", "a file")) return -1;
    return real(descriptor);
}

int fdatasync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    if (KindOf(descriptor) != Kind::None && !Proceeds("fdatasync", "a file")) return -1;
    return real(descriptor);
}

int close(int descriptor) {
    static const auto real = Real<int (*)(int)>("close");
    const Kind kind = KindOf(descriptor);
    if (kind != Kind::None) g_descriptors[descriptor] = Kind::None;
    // The descriptor is gone even when closing reports an error, as on Linux.
    const int result = real(descriptor);
    if (kind == Kind::Write && !Proceeds("close", "a file")) return -1;
    return result;
}

int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    if ((IsUnderRoot(from) || IsUnderRoot(to)) && !Proceeds("rename", to)) return -1;
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    if ((IsUnderRoot(fromFolder, from) || IsUnderRoot(toFolder, to)) && !Proceeds("rename", to)) return -1;
    return real(fromFolder, from, toFolder, to);
}

int mkdir(const char* path, mode_t mode) {
    static const auto real = Real<int (*)(const char*, mode_t)>("mkdir");
    if (IsUnderRoot(path) && !Proceeds("mkdir", path)) return -1;
    return real(path, mode);
}

int unlink(const char* path) {
    static const auto real = Real<int (*)(const char*)>("unlink");
    if (IsUnderRoot(path) && !Proceeds("unlink", path)) return -1;
    return real(path);
}

int unlinkat(int folder, const char* path, int flags) {
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    if (IsUnderRoot(folder, path) && !Proceeds("unlink", path)) return -1;
    return real(folder, path, flags);
}

int rmdir(const char* path) {
    static const auto real = Real<int (*)(const char*)>("rmdir");
    if (IsUnderRoot(path) && !Proceeds("rmdir", path)) return -1;
    return real(path);
}

int remove(const char* path) {
    static const auto real = Real<int (*)(const char*)>("remove");
    if (IsUnderRoot(path) && !Proceeds("remove", path)) return -1;
    return real(path);
}

}  // extern "C"
