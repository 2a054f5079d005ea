#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Bytes.h"

/// One bundle's entry in the dependency file.
struct AssetBundleData {
    std::string fullName;          ///< The bundle's file name.
    std::string debugName;         ///< The name of its main asset.
    std::string fullNameWithHash;  ///< Made by the reader.
    std::string crc;               ///< The hash text; only ever compared.
    std::vector<std::string> dependencies;
};

/// Reads the text form of the dependency file (docs/bundles.md), and holds the entries of either form.
/// A damaged file is a FormatError. One thread at a time.
class AssetBundleDataReader {
public:
    static constexpr std::string_view kTextHeader = "ABDT\r\n";
    static constexpr std::string_view kBinaryHeader = "ABDB";

    /// A reader of the right form that has read the file; none when it is no dependency file at all.
    static std::shared_ptr<AssetBundleDataReader> ReadEitherForm(vantor::ByteView file);

    virtual ~AssetBundleDataReader() = default;

    /// Reads nothing from a file of another form. A later entry replaces an earlier one of its name.
    virtual void Read(vantor::ByteView file);
    std::shared_ptr<AssetBundleData> GetAssetBundleInfo(const std::string& fullName) const;

    std::unordered_map<std::string, std::shared_ptr<AssetBundleData>> infoMap;

protected:
    void Store(AssetBundleData entry);
};

class AssetBundleDataBinaryReader : public AssetBundleDataReader {
public:
    void Read(vantor::ByteView file) override;
};
