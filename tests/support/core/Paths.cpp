#include "support/core/Paths.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"

std::string SourcePath(std::string_view name) {
    return SOURCE_FOLDER "/" + std::string(name);
}

std::string BuildPath(std::string_view name) {
    return BUILD_FOLDER "/" + std::string(name);
}

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "orvalen-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw vantor::FileError("make the folder", m_path, errno);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    // Not through the engine, whose syncing is slow and whose faults a test may have armed.
    const std::string path = *this / name;
    std::filesystem::create_directories(vantor::files::FolderOf(path));
    if (!(std::ofstream(path, std::ios::binary) << content)) throw vantor::FileError("write", path, errno);
    return path;
}
