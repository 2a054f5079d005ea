#pragma once

#include <string>
#include <string_view>

/// Absolute paths in the repository and in the build folder, such as BuildPath("bin/orvalen").
std::string SourcePath(std::string_view name);
std::string BuildPath(std::string_view name);

/// A new empty folder that goes, with all in it, when this does, and else when the process ends, however it
/// ends: a sweeper of its own removes what the process leaves.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }
    /// Writes a file, with its folders, and gives its path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string m_path;
};
