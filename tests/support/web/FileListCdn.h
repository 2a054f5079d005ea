#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/core/TestWorld.h"
#include "support/web/TestServer.h"

/// The MD5 of a file in upper case, or empty when there is no such file.
std::string Md5OfFile(const std::string& path);

/// A CDN for the file-list road, published by the real tools: the app ships version 1.0.0.0 of a small
/// game whose view is tagged "old", and the CDN serves what each test publishes. The game is the
/// compiled script `scriptLibrary`.
class FileListCdn {
public:
    static constexpr const char* kPlatform = "cdn/Formal/android";
    static constexpr const char* kBase = "cdn/Formal/BaseRes/android";

    explicit FileListCdn(const std::string& scriptLibrary = BuildPath("tests/startup/FileListGame.dll"));

    /// The bundles and the dependency file of a version whose view carries `tag`, and `more` files.
    std::string Build(const std::string& tag, const std::map<std::string, std::string>& more = {}) const;
    /// The file list of a folder's files, as the tools of a studio would write it.
    static std::string FileList(const std::string& bundles);
    /// Serves a version: its version file, its file list and its files.
    void Publish(const std::string& version, const std::string& bundles, int featureBits = 0) const;
    /// Puts the base resources of version 1.0.0.0, as a full app package holds them, into archives made
    /// by the zip program: the version file and the list in the first, the bundles spread over all.
    void PublishBase(const std::string& bundles, int archives) const;

    std::string Path(std::string_view name) const { return folder / name; }

    TempFolder folder;
    TestServer server;
};

/// A device with an app package of version 1.0.0.0, and the real file-list edition of the client.
class FileListClient {
public:
    FileListClient(const FileListCdn& cdn, bool isMinimal);

    /// The client, which presses OK in every third of a second when `agrees`, for at most `frames`.
    std::vector<std::string> Line(const std::string& device, bool agrees, int frames = 6000,
                                  const std::vector<std::string>& more = {}) const;
    std::string Start(const std::string& device, bool agrees, int frames = 6000,
                      const std::vector<std::string>& more = {}) const;

    std::string Stored(const std::string& name) const;
    bool IsStored(const std::string& name) const;

    /// The first file of a list that the client does not read as listed, from the resource folder or
    /// else from the app, by MD5; empty when it reads them all.
    std::string FirstNotAsListed(const std::string& list) const;

    TestWorld world;

private:
    const FileListCdn& m_cdn;
};
