#pragma once

#include "engine/io/File.h"

/// A file that is scrambled on the storage and plain to whoever reads or writes it here.
class MyStream {
public:
    enum class Mode { Open, Create };

    static constexpr std::uint8_t kDefaultKey = 0xA7;
    /// The setting "bundles.key".
    static std::uint8_t KEY();

    MyStream(const std::string& path, Mode mode);

    /// Gives the number of bytes read, and leaves the rest of `array` untouched.
    int Read(vantor::Bytes& array, int offset, int count);
    /// Scrambles the range in place.
    void Write(vantor::Bytes& array, int offset, int count);
    void Close();

private:
    std::unique_ptr<vantor::InputFile> m_input;
    std::unique_ptr<vantor::OutputFile> m_output;
};

/// The one-byte scrambling of bundle files, which keeps casual eyes out and nothing more. The same
/// operation scrambles and unscrambles. File errors reach the caller. Any thread.
class EncryUtil {
public:
    static void Scramble(std::span<std::uint8_t> bytes, std::uint8_t key);

    static void DecryBytes(vantor::Bytes& bytes) { Scramble(bytes, MyStream::KEY()); }
    static std::shared_ptr<MyStream> DecryFile(const std::string& path);
    static void EncryFile(const std::string& sourcePath, const std::string& targetPath);
    /// Replaces the target folder by one with every "*.ab" in or below the source folder, scrambled.
    static void EncryDir(const std::string& sourceFolder, const std::string& targetFolder);
};
