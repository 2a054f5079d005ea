/*
 * Turns files into assets in two halves: a decoder chosen by extension makes a maker from the
 * bytes, and the maker later makes the objects, which get the file's name if they have none. Kinds
 * enter a shared map while constants are constructed, so decoding belongs after that. References
 * inside JSON are followed through the source given to the maker, and Pick chooses among a file's
 * objects by type and name.
 */
#include "engine/scene/AssetKind.h"

#include <nlohmann/json.hpp>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

using Decoders = std::map<std::string_view, AssetKind::Decoder>;

AssetMaker DecodeText(AssetFile file) {
    return [bytes = std::move(file.bytes)](const auto&) mutable {
        return LoadedAsset{Make<TextData>(std::move(bytes))};
    };
}

const AssetKind kText({".txt", ".bytes", ".json"}, DecodeText);

}  // namespace

AssetReference AssetReference::Parse(std::string_view text) {
    const size_t mark = text.find('#');
    // Both views point into `text`, which must outlive them. Only the first mark splits: "a#b#c"
    // gives "a" and "b#c".
    return {text.substr(0, mark), mark == text.npos ? "" : text.substr(mark + 1)};
}

JsonReader::Resolver AssetSource::Resolver() {
    return [this](std::string_view text, const TypeInfo& type) -> Handle {
        if (!text.starts_with('@')) throw Error("\"{}\" is not a reference to an asset", text);
        const Ref<Object> asset = Find(text.substr(1), type);
        // A file known to be damaged has been logged already, so it is not reported as missing
        // too.
        if (!asset && !IsKnownDamaged(text.substr(1)))
            Log::Error("there is no {} at \"{}\"", type.DisplayName(), text.substr(1));
        return asset;
    };
}

Ref<Object> LoadedAsset::Pick(const TypeInfo& type, std::string_view name) const {
    const auto fits = [&](Ref<Object> object) {
        return object && object->GetType().IsA(type) && (name.empty() || object->Name() == name);
    };
    if (fits(main)) return main;
    if (const auto part = std::ranges::find_if(parts, fits); part != parts.end()) return *part;
    const auto root = main.As<SceneObject>();
    // Only without a name, since a component's name is that of its object.
    if (root && name.empty() && type.IsA(TypeOf<Component>())) return root->GetOfType(&type);
    return nullptr;
}

void LoadedAsset::Destroy() {
    DestroyNow(main);
    // The list is emptied before the first part is destroyed, and the loop runs over its own copy.
    for (const Ref<Object> part : std::exchange(parts, {})) DestroyNow(part);
}

std::string AssetFile::Name() const {
    return std::string(files::WithoutExtension(files::NameOf(path)));
}

AssetKind::AssetKind(std::initializer_list<std::string_view> extensions, Decoder decoder) {
    // Constants of different source files are constructed in no fixed order, so the map is reached
    // through a call. It keeps views, so extensions must be literals or live as long; a repeated
    // one replaces the earlier decoder.
    for (const std::string_view extension : extensions) Forever<Decoders>()[extension] = decoder;
}

AssetMaker AssetKind::Decode(AssetFile file) {
    const auto& decoders = Forever<Decoders>();
    // Lowered so that ".PNG" finds ".png"; kinds must therefore register in lower case.
    const auto kind = decoders.find(text::ToLower(files::ExtensionOf(file.path)));
    // Taken now, because the next statement moves the file away.
    std::string name = file.Name();
    AssetMaker make = (kind == decoders.end() ? DecodeText : kind->second)(std::move(file));

    return [name = std::move(name), make = std::move(make)](const std::shared_ptr<AssetSource>& source) {
        LoadedAsset loaded = make(source);
        if (!loaded.main->Name().empty()) return loaded;
        if (const auto asset = loaded.main.As<Asset>()) asset->SetName(name);
        if (const auto root = loaded.main.As<SceneObject>()) root->SetName(name);
        return loaded;
    };
}

std::vector<std::string_view> AssetKind::Extensions() {
    std::vector<std::string_view> extensions;
    for (const auto& [extension, decoder] : Forever<Decoders>()) extensions.push_back(extension);
    return extensions;
}

AssetMaker DecodeDescribedAsset(const AssetFile& file, const TypeInfo& type) {
    // The JSON is parsed in the capture, so malformed text fails in the first half. The type is
    // held by reference and must outlive the maker.
    return
        [json = ParseJson(text::Decode(file.bytes), file.path), path = file.path, &type](const auto& source) {
            const Ref<Object> asset = type.make();
            try {
                JsonReader(path, JsonReader::Unknown::Refuse, source->Resolver())
                    .ReadMembers(json, type, asset.Get());
            } catch (...) {
                // A half-read object must not stay behind when its members cannot be read.
                DestroyNow(asset);
                throw;
            }
            return LoadedAsset{asset};
        };
}

}  // namespace vantor
