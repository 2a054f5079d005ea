#pragma once

#include <optional>

#include "content/format/AssetBundleData.h"
#include "engine/scene/AssetKind.h"

/// Writes a folder of bundles and the two files that describe them (docs/bundles.md). The same input
/// gives the same bytes.
class BundleWriter {
public:
    enum class Form { Binary, Text };

    struct Options {
        Form form = Form::Binary;         ///< Of dep.all.
        std::optional<std::uint8_t> key;  ///< Scrambles the bundles.
    };

    /// One bundle as it is stored.
    static vantor::Bytes Pack(const std::vector<vantor::AssetFile>& files, std::optional<std::uint8_t> key);
    static vantor::Bytes DependencyFile(const std::vector<AssetBundleData>& entries, Form form);

    explicit BundleWriter(std::string folder) : m_folder(std::move(folder)) {}
    BundleWriter(std::string folder, Options options) : m_folder(std::move(folder)), m_options(options) {}

    /// Writes one bundle, whose first file is its main asset. All names are bundle file names.
    void Add(const std::string& name, const std::vector<vantor::AssetFile>& files,
             std::vector<std::string> dependencies = {});
    /// Writes dep.all and client.txt for the bundles added.
    void Finish() const;

    const std::vector<AssetBundleData>& Entries() const { return m_entries; }

private:
    std::string ShippedList() const;

    std::string m_folder;
    Options m_options;
    std::vector<AssetBundleData> m_entries;
    std::vector<size_t> m_sizes;
};
