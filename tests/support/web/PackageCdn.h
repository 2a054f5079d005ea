#pragma once

#include <string>
#include <vector>

#include "support/core/Paths.h"
#include "support/web/TestServer.h"

/// A CDN with version 1.0.0.1 of a small game for the package road, published by the real tools: the
/// client configuration of Android's default channel, a server list, and the package and the update of
/// a content tree that holds a view and the given script library (none when the path is empty).
class PackageCdn {
public:
    explicit PackageCdn(const std::string& scriptLibrary);

    /// Builds the bundles again, with the view tagged `tagOfView`, and publishes them as the "package" or
    /// the "update" of `version`.
    void Publish(const std::string& name, const std::string& version, const std::string& tagOfView);

    /// A file of the CDN's own folder, such as "cdn/res/pkgs/package.pkg", or of the content tree that
    /// Publish builds, "content/BundleData/...".
    std::string Path(std::string_view name) const { return m_folder / name; }

    TestServer server;

private:
    void Tool(const std::vector<std::string>& line) const;

    TempFolder m_folder;
};
