#include "content/format/AssetBundleData.h"

#include "engine/base/Text.h"
#include "engine/io/ByteReader.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace {

/// Four bytes of the binary form stand for a whole name, so a name's length must have a limit.
constexpr size_t kLongestName = 1024;

class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}

    bool IsAtEnd() const { return m_rest.empty(); }
    std::string_view Take() {
        if (IsAtEnd()) throw FormatError("it ends too early");
        std::string_view line = m_rest.substr(0, m_rest.find('\n'));
        m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_rest;
};

}  // namespace

std::shared_ptr<AssetBundleDataReader> AssetBundleDataReader::ReadEitherForm(ByteView file) {
    if (file.size() <= 4 || !AsText(file).starts_with("ABD")) return nullptr;
    const std::shared_ptr<AssetBundleDataReader> reader =
        file[3] == 'T' ? std::make_shared<AssetBundleDataReader>()
                       : std::make_shared<AssetBundleDataBinaryReader>();
    reader->Read(file);
    return reader;
}

void AssetBundleDataReader::Read(ByteView file) {
    if (file.size() < kTextHeader.size() || !AsText(file).starts_with("ABDT")) return;
    for (LineReader lines(AsText(file).substr(kTextHeader.size())); !lines.IsAtEnd();) {
        AssetBundleData entry;
        entry.debugName = lines.Take();
        if (entry.debugName.empty()) return;
        entry.fullName = lines.Take();
        entry.crc = lines.Take();
        for (auto left = text::Parse<std::uint32_t>(lines.Take()); left > 0; --left) {
            entry.dependencies.emplace_back(lines.Take());
        }
        Store(std::move(entry));
    }
}

void AssetBundleDataBinaryReader::Read(ByteView file) {
    if (!AsText(file).starts_with(kBinaryHeader)) return;
    ByteReader reader(file.subspan(kBinaryHeader.size()));

    std::vector<std::string_view> names(reader.TakeCount(1));
    for (std::string_view& name : names) {
        name = reader.TakeText();
        if (name.size() > kLongestName) throw FormatError("a name is {} bytes long", name.size());
    }
    const auto takeName = [&] {
        const std::uint32_t index = reader.TakeNumber();
        if (index >= names.size()) throw FormatError("it has no name {}", index);
        return names[index];
    };

    infoMap.reserve(names.size());
    while (!reader.IsAtEnd()) {
        AssetBundleData entry;
        entry.debugName = reader.TakeText();
        entry.fullName = takeName();
        entry.crc = reader.TakeText();
        entry.dependencies.resize(reader.TakeCount(4));
        for (std::string& dependency : entry.dependencies) dependency = takeName();
        Store(std::move(entry));
    }
}

void AssetBundleDataReader::Store(AssetBundleData entry) {
    const std::string_view stem = std::string_view(entry.fullName).substr(0, entry.fullName.find('.'));
    entry.fullNameWithHash = fmt::format("{}_{}.ab", stem, entry.crc);
    auto& stored = infoMap[entry.fullName];
    stored = std::make_shared<AssetBundleData>(std::move(entry));
}

std::shared_ptr<AssetBundleData> AssetBundleDataReader::GetAssetBundleInfo(
    const std::string& fullName) const {
    const auto found = infoMap.find(fullName);
    return found == infoMap.end() ? nullptr : found->second;
}

VANTOR_TYPE(AssetBundleData, [](Type<AssetBundleData>& type) {
    VANTOR_MEMBERS(type, fullName, debugName, fullNameWithHash, crc, dependencies);
});
VANTOR_TYPE(AssetBundleDataReader, [](Type<AssetBundleDataReader>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, infoMap, GetAssetBundleInfo);
    type.Extension(
        "Read", +[](AssetBundleDataReader& self, const Bytes& file) { self.Read(file); }, "file");
});
VANTOR_TYPE(AssetBundleDataBinaryReader, [](Type<AssetBundleDataBinaryReader>& type) {
    type.Base<AssetBundleDataReader>();
    type.Constructor<>();
});
