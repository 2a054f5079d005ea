#include "content/format/HashUtil.h"

#include "engine/base/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"
#include "engine/meta/Type.h"

using namespace vantor;

std::string HashUtil::ConvertToABName(std::string_view assetPath) {
    // In this order, each on the result of the one before, and anywhere in the name.
    constexpr std::pair<std::string_view, std::string_view> kAbbreviations[] = {
        {"assets_bundledata_packs_", "bdp_"},
        {"assets_bundledata_", "bd_"},
        {"assets_scene_scene_", "ss_"},
        {"assets_scene_", "s_"},
        {"assets_resms_", "rs_"},
        {"assets_resources_", "rs2_"},
        {"assets_(temporary)_", "tp_"},
        {"assets_", "ua_"},
    };
    std::string name = text::ToLower(assetPath);
    std::ranges::replace_if(
        name, [](char c) { return c == '\\' || c == '/' || c == ' '; }, '_');
    for (const auto& [whole, abbreviated] : kAbbreviations) name = text::Replace(name, whole, abbreviated);
    return name;
}

std::string HashUtil::Get(const Bytes& bytes) {
    return text::ToLower(Digest::Of(Digest::Kind::Sha1, bytes));
}

std::string HashUtil::Get(InputFile& file) {
    Digest digest(Digest::Kind::Sha1);
    Bytes piece(64 << 10);
    while (const size_t count = file.Read(piece)) digest.Add(std::span(piece).first(count));
    return text::ToLower(digest.Finish());
}

std::string HashUtil::ToHexString(const Bytes& bytes) {
    return text::ToLower(text::ToHex(bytes));
}

VANTOR_TYPE(HashUtil, [](Type<HashUtil>& type) {
    VANTOR_MEMBERS(type, ConvertToABName, ToHexString);
    type.Member("Get", Overload<const std::string&>(&HashUtil::Get), "name");
    type.Member("Get", Overload<const Bytes&>(&HashUtil::Get), "bytes");
});
