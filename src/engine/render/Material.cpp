/*
 * Reads ".material" files and implements what a material adds to its property block: a shader,
 * keywords, tags and a queue. DecodeMaterial parses the JSON and returns a maker, which builds the
 * Material through ReadMaterial and resolves references to other assets. The queue and tags are
 * looked up in the shader when the material has none of its own, whereas the shader's default
 * properties are copied in by SetShader.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/render/PropertyDescription.h"
#include "engine/scene/AssetKind.h"

namespace vantor {
namespace {

const int kMainTexture = PropertyId("_MainTex");
const int kMainColor = PropertyId("_Color");

/// The property "NAME_Offset", named on the stack so that a frame's call makes no text.
int OffsetId(std::string_view textureName) {
    constexpr std::string_view kSuffix = "_Offset";
    char letters[128];
    // The suffix takes 7 of the 128 letters, so names of up to 121 fit; longer ones go through a
    // temporary string.
    if (textureName.size() + kSuffix.size() > sizeof letters)
        return PropertyId(fmt::format("{}{}", textureName, kSuffix));
    const auto end =
        std::copy(kSuffix.begin(), kSuffix.end(), std::copy(textureName.begin(), textureName.end(), letters));
    return PropertyId(std::string_view(letters, end));
}

template <class T>
T ReadAs(JsonReader& reader, const Json& json) {
    T value{};
    reader.Read(json, value);
    return value;
}

/// The form of the value tells its kind.
void ReadProperty(JsonReader& reader, const Json& value, int id, PropertyBlock& properties) {
    if (value.is_number()) {
        properties.SetFloat(id, ReadAs<float>(reader, value));
    } else if (!value.is_string()) {
        // Whatever is neither a number nor a string comes here, so a value of some other form,
        // such as true, is left for the reader to judge as a Vector4.
        properties.SetVector(id, ReadAs<Vector4>(reader, value));
    } else if (value.get_ref<const std::string&>().starts_with('@')) {
        // The '@' marks a reference to an asset. This test must precede the colour case, which
        // takes all other strings.
        properties.SetTexture(id, ReadAs<Ref<Texture>>(reader, value));
    } else {
        properties.SetColor(id, ReadAs<Color>(reader, value));
    }
}

// The shader is set before the properties, so that its defaults are in place first and the file's
// values then replace them.
void ReadMaterial(JsonReader& reader, const Json& json, Material& material) {
    reader.ExpectObject(json, {"shader", "queue", "keywords", "tags", "properties"});
    std::string shader;
    if (!reader.ReadMember(json, "shader", shader)) reader.Fail("a material needs a shader");
    // With a leading '@' the shader is an asset reference that the reader resolves; otherwise it
    // is a name for Shader::Find.
    material.SetShader(shader.starts_with('@') ? ReadAs<Ref<Shader>>(reader, json["shader"])
                                               : Shader::Find(shader));

    // A negative queue in the file has the same effect as none, since RenderQueue() then asks the
    // shader.
    if (int queue = 0; reader.ReadMember(json, "queue", queue)) material.SetRenderQueue(queue);
    std::vector<std::string> keywords;
    reader.ReadMember(json, "keywords", keywords);
    for (const std::string& keyword : keywords) material.SetKeyword(keyword, true);
    std::map<std::string, std::string> tags;
    reader.ReadMember(json, "tags", tags);
    for (const auto& [name, value] : tags) material.SetTag(name, value);

    if (!json.contains("properties")) return;
    const JsonReader::Place inProperties(reader, "properties");
    if (!json["properties"].is_object()) reader.Fail("an object was expected");
    for (const auto& property : json["properties"].items()) {
        const JsonReader::Place place(reader, property.key());
        ReadProperty(reader, property.value(), PropertyId(property.key()), material);
    }
}

AssetMaker DecodeMaterial(AssetFile file) {
    // The JSON is parsed while the lambda is being built, so malformed text fails here, before a
    // Material exists. The maker owns the parsed tree and the path and does not need the file's
    // bytes.
    return [json = ParseJson(text::Decode(file.bytes), file.path), path = file.path](const auto& source) {
        const auto material = Make<Material>();
        try {
            JsonReader reader(path, JsonReader::Unknown::Refuse, source->Resolver());
            ReadMaterial(reader, json, *material);
        } catch (...) {
            // The material has not been handed to anyone yet, so a failed read must destroy it
            // here before the error travels on.
            DestroyNow(material);
            throw;
        }
        return LoadedAsset{material};
    };
}

const AssetKind kMaterial({".material"}, DecodeMaterial);

}  // namespace

Ref<Material> Material::Copy() const {
    const auto copy = Make<Material>();
    copy->CopyFrom(this);
    // CopyFrom leaves the name alone, so it is copied separately.
    copy->SetName(Name());
    return copy;
}

void Material::CopyFrom(Ref<Material> other) {
    // The qualified call assigns just the property block. It replaces the whole block, so
    // properties that `other` lacks do not survive. The shader is then set directly, without
    // SetShader, because the block already holds the values that go with it.
    PropertyBlock::operator=(*other);
    m_shader = other->m_shader;
    m_keywords = other->m_keywords;
    m_tags = other->m_tags;
    m_renderQueue = other->m_renderQueue;
}

void Material::SetShader(Ref<Shader> shader) {
    m_shader = shader;
    // A null shader leaves the properties as they are.
    if (shader) AddMissing(shader->Defaults());
}

int Material::RenderQueue() const {
    // Queue 0 counts as set; the initial -1 does not. Without a shader either, the material sorts
    // as opaque.
    if (m_renderQueue >= 0) return m_renderQueue;
    return m_shader ? m_shader->RenderQueue() : RenderQueues::kOpaque;
}

Ref<Texture> Material::MainTexture() const {
    return GetTexture(kMainTexture);
}

void Material::SetMainTexture(Ref<Texture> texture) {
    SetTexture(kMainTexture, texture);
}

Color Material::MainColor() const {
    return GetColor(kMainColor);
}

void Material::SetMainColor(Color color) {
    SetColor(kMainColor, color);
}

Vector2 Material::TextureOffset(std::string_view textureName) const {
    const Vector4 offset = GetVector(OffsetId(textureName));
    return {offset.x, offset.y};
}

void Material::SetTextureOffset(std::string_view textureName, Vector2 offset) {
    // The property is a four-part vector, of which TextureOffset reads back x and y; the rest is
    // zero.
    SetVector(OffsetId(textureName), {offset.x, offset.y, 0, 0});
}

const std::string& Material::Tag(std::string_view name) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNoTag;
    if (const auto tag = m_tags.find(name); tag != m_tags.end()) return tag->second;
    return m_shader ? m_shader->Tag(name) : kNoTag;
}

void Material::Describe(Type<Material>& type) {
    type.Constructor<Ref<Shader>>("shader");
    type.Property("Shader", &Material::GetShader, &Material::SetShader);
    VANTOR_PROPERTIES(type, RenderQueue, MainTexture, MainColor);
    VANTOR_MEMBERS(type, Copy, CopyFrom, HasKeyword, Tag);
    type.Member("TextureOffset", &Material::TextureOffset, "textureName");
    type.Member("SetTextureOffset", &Material::SetTextureOffset, "textureName, offset");
    type.Member("SetKeyword", &Material::SetKeyword, "keyword, isOn");
    DescribeProperties(type);
}

VANTOR_TYPE(Material);

}  // namespace vantor
