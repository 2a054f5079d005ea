#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"

namespace vantor {

/// A file operation failed. The text names the file.
class FileError : public Error {
public:
    FileError(std::string_view action, std::string_view path, int code);

    int Code() const { return m_code; }  ///< As errno.

private:
    int m_code;
};

/// A file open for reading. One thread at a time may use it.
///
/// A location is a path, a "file://" address, or an entry of a ZIP app package in one of the forms
/// "PACKAGE!/entry", "PACKAGE!assets/entry" and "jar:file://PACKAGE!/entry".
class InputFile {
public:
    static std::unique_ptr<InputFile> Open(std::string_view location);
    virtual ~InputFile() = default;

    virtual std::uint64_t Size() const = 0;
    /// Reads on from the last read. It fills less than `buffer` only at the end of the file.
    virtual size_t Read(std::span<std::uint8_t> buffer) = 0;
};

/// A file open for writing. One thread at a time may use it.
class OutputFile {
public:
    enum class Mode { Truncate, Append };

    explicit OutputFile(std::string path, Mode mode = Mode::Truncate);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::string& Path() const { return m_path; }
    void Write(ByteView bytes);
    void Write(std::string_view text) { Write(AsBytes(text)); }
    /// Waits until the bytes written are on the storage.
    void Sync();
    /// Sets them on their way there, so that a later Sync has less to wait for.
    void BeginSync();

private:
    std::string m_path;
    int m_descriptor;
};

/// The safe way to write a file: the bytes go beside it and take its name only on Commit, so that
/// a kill at any instant leaves the old file or the new one. Without Commit nothing changes.
class FileReplacement {
public:
    /// Makes the file's folder when it is missing.
    explicit FileReplacement(std::string path);
    ~FileReplacement();

    void Write(ByteView bytes) { m_draft.Write(bytes); }
    void Write(std::string_view text) { m_draft.Write(text); }
    void Commit();

private:
    std::string m_path;
    OutputFile m_draft;
    bool m_isCommitted = false;
};

/// Lets a test make a file operation fail as on a full disk. Everything in File.h and Files.h that
/// changes the storage counts as an operation.
class FileFaults {
public:
    enum class Lasting { Once, ForGood };

    /// The `nth` operation from now fails, counting from 1.
    static void FailAt(int nth, Lasting lasting = Lasting::Once);
    /// Ends the faults. True when one had struck.
    static bool Clear();
    /// Counts one operation, and throws when it is to fail.
    static void Count(std::string_view action, std::string_view path);
};

}  // namespace vantor
