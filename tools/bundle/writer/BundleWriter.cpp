/*
 * Packs asset files into bundles and writes the two listings that describe them. Each Add stores
 * one bundle and records its names, MD5 and size, and Finish turns these records into dep.all and
 * client.txt. The entries and the sizes grow together, so one index means the same bundle in both.
 * Finish belongs after the last Add, because the listings hold only what was added before it ran.
 */
#include "bundle/writer/BundleWriter.h"

#include <nlohmann/json.hpp>

#include "content/format/EncryUtil.h"
#include "engine/bundle/BundleFile.h"
#include "engine/io/ByteReader.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

using namespace vantor;

namespace {

// The name table stands before the records in the file but is complete only when the last record
// is built, so the records go to a writer of their own and are appended at the end. Full names and
// dependencies share the table: for a bundle a that needs b, followed by b, it holds a and b, and
// the records refer to 0, 1 and then 1.
Bytes BinaryForm(const std::vector<AssetBundleData>& entries) {
    // The views point into the strings of the entries, which must stay unchanged during the call.
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, size_t> indexes;
    const auto indexOf = [&](std::string_view name) {
        // The size of the table is the index that a new name will get; for a known name
        // try_emplace keeps the old index.
        const auto [known, isNew] = indexes.try_emplace(name, names.size());
        if (isNew) names.push_back(name);
        return known->second;
    };

    ByteWriter records;
    for (const AssetBundleData& entry : entries) {
        records.AddText(entry.debugName);
        records.AddNumber(indexOf(entry.fullName));
        records.AddText(entry.crc);
        records.AddNumber(entry.dependencies.size());
        for (const std::string& dependency : entry.dependencies) records.AddNumber(indexOf(dependency));
    }

    ByteWriter file{ToBytes(AssetBundleDataReader::kBinaryHeader)};
    file.AddNumber(names.size());
    for (const std::string_view name : names) file.AddText(name);
    file.Add(records.bytes);
    return std::move(file.bytes);
}

Bytes TextForm(const std::vector<AssetBundleData>& entries) {
    std::string file(AssetBundleDataReader::kTextHeader);
    const auto addLine = [&](const std::string& line) {
        // The text form has one value per line, so a line break within a name, or an empty value,
        // would shift the meaning of the lines after it.
        if (line.empty() || line.find_first_of("\r\n") != line.npos) {
            throw Error("the name \"{}\" does not fit the text form of dep.all", line);
        }
        file.append(line).append("\r\n");
    };
    for (const AssetBundleData& entry : entries) {
        addLine(entry.debugName);
        addLine(entry.fullName);
        addLine(entry.crc);
        addLine(std::to_string(entry.dependencies.size()));
        std::ranges::for_each(entry.dependencies, addLine);
    }
    return ToBytes(file);
}

}  // namespace

Bytes BundleWriter::Pack(const std::vector<AssetFile>& files, std::optional<std::uint8_t> key) {
    Bytes bytes = bundle_file::Pack(files);
    // The key is tested for being there, not for its value, so a key of 0 still reaches Scramble.
    if (key) EncryUtil::Scramble(bytes, *key);
    return bytes;
}

Bytes BundleWriter::DependencyFile(const std::vector<AssetBundleData>& entries, Form form) {
    return form == Form::Binary ? BinaryForm(entries) : TextForm(entries);
}

void BundleWriter::Add(const std::string& name, const std::vector<AssetFile>& files,
                       std::vector<std::string> dependencies) {
    if (files.empty()) throw Error("the bundle {} has no files", name);
    // The MD5 and the size below are taken from these bytes, after any scrambling, so they
    // describe the file as it is stored.
    const Bytes bytes = Pack(files, m_options.key);
    // The file is stored before its entry is recorded, so a bundle that fails to be written is in
    // neither listing.
    files::Replace(files::JoinInside(m_folder, name), bytes);
    m_entries.push_back({.fullName = name,
                         .debugName = files.front().Name(),
                         .crc = Digest::Of(Digest::Kind::Md5, bytes),
                         .dependencies = std::move(dependencies)});
    m_sizes.push_back(bytes.size());
}

void BundleWriter::Finish() const {
    files::Replace(m_folder + "/dep.all", DependencyFile(m_entries, m_options.form));
    files::Replace(m_folder + "/client.txt", ShippedList());
}

std::string BundleWriter::ShippedList() const {
    // Starting from an array makes the list "[]" instead of "null" when no bundle was added.
    Json list = Json::array();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        list.push_back({{"fn", m_entries[i].fullName}, {"md", m_entries[i].crc}, {"size", m_sizes[i]}});
    }
    return list.dump();
}
