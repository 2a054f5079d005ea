#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Routine.h"

/// Where content comes from when it is not simply a file in the package. Main thread only.
namespace content_files {

/// Whether a cache folder has been set and holds the file.
bool IsIn(const std::string& folder, const std::string& name);
void LogMissing(std::string_view source);
/// A file of the app package by web request. None, after LogMissing, when that fails.
vantor::RoutineOf<std::optional<vantor::Bytes>> Request(std::string address);
/// Asks the package updater for a file. True when it has come into the updater's folder.
vantor::RoutineOf<bool> DownloadOnDemand(std::string name);

/// Whether this is the editor working on project files rather than bundles.
bool UsesProjectFiles();
/// The project's asset at "Assets/...", which is that path below the app package.
vantor::Ref<vantor::Object> LoadProjectAsset(std::string path, const vantor::TypeInfo* type);
/// The text of the project's file at a path that begins with "/"; none when there is no such file.
std::optional<std::string> ReadProjectText(const std::string& path);

}  // namespace content_files
