#pragma once

#include "bundle/writer/BundleWriter.h"
#include "content/bundles/AssetBundleManager.h"
#include "support/core/TestWorld.h"

/// Source files by their paths below "Assets".
using SourceFiles = std::vector<std::pair<std::string, std::string>>;

/// The bundle folder of a test world's app package.
std::string ShippedFolder(const TestWorld& world);
/// Builds bundles, dep.all and client.txt from source files, as `orvalen-bundle build` does.
void BuildBundles(const std::string& folder, const SourceFiles& files, BundleWriter::Options options = {});

/// A manager object with the routine host and a bundle manager, as start-up makes it. Its cache folders
/// are "cache" and "updater" in the world's folder.
vantor::Ref<AssetBundleManager> AddBundleManager(const TestWorld& world);
/// Runs frames until the manager has read client.txt and the dependency file.
void InitBundleManager(TestWorld& world, vantor::Ref<AssetBundleManager> manager);
/// Runs frames, in which no time passes, until nothing loads and the tasks have delivered.
void FinishLoading(TestWorld& world, vantor::Ref<AssetBundleManager> manager);
