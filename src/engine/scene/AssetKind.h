#pragma once

#include "engine/meta/Json.h"
#include "engine/scene/Asset.h"

// How files become assets, the same for built-in resources and for bundles. Inside an asset's JSON,
// "@path" refers to another asset and "@path#name" to one of its parts.
namespace vantor {

/// The two halves of "path#name". Without a "#" the part is empty.
struct AssetReference {
    static AssetReference Parse(std::string_view text);

    std::string_view path;
    std::string_view part;
};

/// Where an asset finds the assets it refers to.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset at "path" or "path#name" as a `type` (see LoadedAsset::Pick). Empty when there is none.
    virtual Ref<Object> Find(std::string_view path, const TypeInfo& type) = 0;
    /// Whether Find has already logged that the file which `reference` names is damaged.
    virtual bool IsKnownDamaged(std::string_view /*reference*/) const { return false; }

    /// What a JsonReader needs to follow "@path" references. It must not outlive the source. A missing
    /// asset is logged and leaves its reference empty, so that one lost texture does not cost a scene.
    JsonReader::Resolver Resolver();
};

/// The objects that one file became. They are destroyed together.
struct LoadedAsset {
    /// The main object or the first part that is a `type` and has the name, when one is given. A
    /// template also stands for its root's components.
    Ref<Object> Pick(const TypeInfo& type, std::string_view name = {}) const;
    void Destroy();

    Ref<Object> main;
    std::vector<Ref<Object>> parts;
};

struct AssetFile {
    /// The file's name without folder and last extension.
    std::string Name() const;

    std::string path;  ///< With its extension; for choosing the kind, and for messages.
    Bytes bytes;
};

/// The second half of loading, which makes the objects on the main thread. It is called once.
using AssetMaker = std::function<LoadedAsset(const std::shared_ptr<AssetSource>& source)>;

/// A kind of asset, known by its file extensions. Define one as a constant in a source file.
class AssetKind {
public:
    /// The first half of loading, on any thread. A damaged file is an exception in either half.
    using Decoder = AssetMaker (*)(AssetFile file);

    AssetKind(std::initializer_list<std::string_view> extensions, Decoder decoder);

    /// Decodes by the file's extension; one that no kind has gives TextData. The maker names the main
    /// object after the file, unless it is given a name.
    static AssetMaker Decode(AssetFile file);
    /// With their dots.
    static std::vector<std::string_view> Extensions();
};

/// A kind whose files are JSON objects of the stored members of a described asset class.
AssetMaker DecodeDescribedAsset(const AssetFile& file, const TypeInfo& type);
template <class T>
AssetMaker DecodeDescribed(AssetFile file) {
    return DecodeDescribedAsset(file, TypeOf<T>());
}

}  // namespace vantor
